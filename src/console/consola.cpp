// Abrir y cerrar la consola, y el final por un fallo: lo que ata el núcleo a
// la plataforma.
#include "console/consola.h"

#include "console/nucleo.h"
#include "console/plataforma.h"

void AbrirConsola(int entrada, int salida) {
    const Terminales terminales = AbrirPlataforma(entrada, salida);
    ReiniciarEntrada(terminales.entrada);
    ReiniciarSalida(terminales.salida);
}

void CerrarConsola() {
    VaciarSalida();
    CerrarPlataforma();
}

// El estado de la entrada lo sabe la consola, no quien anota.
void Anotar(const Anotacion& anotacion) {
    Anotacion completa = anotacion;
    completa.entradaFallida = EstadoDeLaEntrada() == EstadoEntrada::Fallida;
    AnotarEnLaPlataforma(completa);
}

void AcabarConFallo() {
    CerrarPlataforma();
    TerminarProceso(1);
}
