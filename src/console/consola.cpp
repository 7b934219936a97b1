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

void AcabarConFallo() {
    CerrarPlataforma();
    TerminarProceso(1);
}
