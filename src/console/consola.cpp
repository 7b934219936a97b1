// Abrir y cerrar la consola, y el final por un fallo: lo que ata el núcleo a
// la plataforma.
#include "console/consola.h"

#include <algorithm>

#include "console/nucleo.h"
#include "console/plataforma.h"

void AbrirConsola(int entrada, int salida) {
    const Terminales terminales = AbrirPlataforma(entrada, salida);
    ReiniciarEntrada(terminales.entrada);
    ReiniciarSalida(terminales.salida);
    ReiniciarLectura(AnotacionesQueSirven());  // nada de la sesión anterior
}

void CerrarConsola() {
    VaciarSalida();
    CerrarPlataforma();
}

bool HayQuienAnote() {
    return AnotacionesQueSirven();
}

// Lo que sabe la entrada lo pone la consola, no quien anota.
void AnotarHechos(const Hecho* hechos, std::size_t cuantos) {
    if (!AnotacionesQueSirven()) return;
    const UltimaLectura lectura = TomarUltimaLectura();
    struct {
#define BITS16_MIEMBRO(tipo, nombre) tipo nombre;
        BITS16_HECHOS_DE_LA_ENTRADA(BITS16_MIEMBRO)
#undef BITS16_MIEMBRO
    } const entrada{
        .entradaFallida = EstadoDeLaEntrada() == EstadoEntrada::Fallida,
        .entradaTerminada = EstadoDeLaEntrada() == EstadoEntrada::Terminada,
        // Con la entrada fallida o acabada, nada contestará ya a ninguna lectura.
        .quedaEnLaLinea = EstadoDeLaEntrada() == EstadoEntrada::Buena && QuedaAlgoEnLaLinea(),
    };
    const Hecho suyos[] = {
#define BITS16_DE_LA_ENTRADA(tipo, nombre) BITS16_HECHO(tipo, nombre, entrada),
        BITS16_HECHOS_DE_LA_ENTRADA(BITS16_DE_LA_ENTRADA)
#undef BITS16_DE_LA_ENTRADA
#define BITS16_DE_LA_LECTURA(tipo, nombre) BITS16_HECHO(tipo, nombre, lectura),
            BITS16_HECHOS_DE_LA_LECTURA(BITS16_DE_LA_LECTURA)
#undef BITS16_DE_LA_LECTURA
    };
    constexpr std::size_t Suyos = sizeof suyos / sizeof suyos[0];
    if (cuantos > MaximoDeHechos - Suyos) AcabarConFallo();
    Hecho todos[MaximoDeHechos];
    std::copy(hechos, hechos + cuantos, todos);
    std::copy(suyos, suyos + Suyos, todos + cuantos);
    AnotarEnLaPlataforma(todos, cuantos + Suyos);
}

void AcabarConFallo() {
    CerrarPlataforma();
    TerminarProceso(1);
}

void AcabarSinMemoria() {
    CerrarPlataforma();
    EscribirAviso("bits16: no queda memoria para seguir.\n");
    TerminarProceso(1);
}
