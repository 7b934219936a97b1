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
        BITS16_HECHOS_DE_LA_CONSOLA(BITS16_MIEMBRO)
#undef BITS16_MIEMBRO
    } const consola{
        .entradaFallida = EstadoDeLaEntrada() == EstadoEntrada::Fallida,
        .entradaTerminada = EstadoDeLaEntrada() == EstadoEntrada::Terminada,
        .base = static_cast<int>(lectura.base),
        // Con la entrada fallida o acabada, nada contestará ya a ninguna lectura.
        .quedaEnLaLinea = EstadoDeLaEntrada() == EstadoEntrada::Buena && QuedaAlgoEnLaLinea(),
        .numeroLeido = lectura.numeroLeido,
        .sinCifra = lectura.sinCifra,
        .nadaTrasElPrefijo = lectura.nadaTrasElPrefijo,
        .sinEntrada = lectura.sinEntrada,
        .deLoDeAntes = lectura.deLoDeAntes,
        .negativo = lectura.negativo,
        .noCabia = lectura.noCabia,
        .numeroTecleado = lectura.numeroTecleado,
        .numeroEnorme = lectura.numeroEnorme,
        .tecleados = lectura.tecleados,
        .noAscii = lectura.noAscii,
    };
    const Hecho suyos[] = {
#define BITS16_DE_LA_CONSOLA(tipo, nombre) BITS16_HECHO(tipo, nombre, consola),
        BITS16_HECHOS_DE_LA_CONSOLA(BITS16_DE_LA_CONSOLA)
#undef BITS16_DE_LA_CONSOLA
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
