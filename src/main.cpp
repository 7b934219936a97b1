/*
 * Keeps the console open around the menu loop, which a non-option key ends.
 */
#include "console/consola.h"
#include "menu.h"

int main() {
    AbrirConsola();
    EjecutarMenu();
    CerrarConsola();
    return 0;
}
