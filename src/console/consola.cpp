// Abrir y cerrar la consola, y el final por un fallo: lo que ata el núcleo a
// la plataforma.
#include "console/consola.h"

#include "console/nucleo.h"
#include "console/plataforma.h"

void AbrirConsola(int entrada, int salida) {
    const Terminales terminales = AbrirPlataforma(entrada, salida);
    ReiniciarEntrada(terminales.entrada);
    ReiniciarSalida(terminales.salida);
    TomarUltimaLectura();  // nada de la sesión anterior
}

void CerrarConsola() {
    VaciarSalida();
    CerrarPlataforma();
}

// Lo que sabe la entrada lo pone la consola, no quien anota.
void Anotar(const Anotacion& anotacion) {
    if (!AnotacionesQueSirven()) return;
    Anotacion completa = anotacion;
    completa.entradaFallida = EstadoDeLaEntrada() == EstadoEntrada::Fallida;
    completa.entradaTerminada = EstadoDeLaEntrada() == EstadoEntrada::Terminada;
    const UltimaLectura lectura = TomarUltimaLectura();
    completa.base = static_cast<int>(lectura.base);
    completa.numeroLeido = lectura.numeroLeido;
    completa.sinCifra = lectura.sinCifra;
    completa.nadaTrasElPrefijo = lectura.nadaTrasElPrefijo;
    completa.sinEntrada = lectura.sinEntrada;
    completa.deLoDeAntes = lectura.deLoDeAntes;
    completa.negativo = lectura.negativo;
    completa.noCabia = lectura.noCabia;
    completa.tecleados = lectura.tecleados;
    completa.noAscii = lectura.noAscii;
    // Con la entrada fallida o acabada, nada contestará ya a ninguna lectura.
    completa.quedaEnLaLinea = EstadoDeLaEntrada() == EstadoEntrada::Buena && QuedaAlgoEnLaLinea();
    AnotarEnLaPlataforma(completa);
}

void AcabarConFallo() {
    CerrarPlataforma();
    TerminarProceso(1);
}
