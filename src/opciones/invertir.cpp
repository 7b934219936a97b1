/*
 * Shows the value and its 16 bits in reverse order, so 5 gives 1010000000000000; the caller's
 * value stays as it was.
 */
#include "bits/bits.h"
#include "console/consola.h"
#include "opciones/opciones.h"

void InvertirTodosLosBits(uint16_t Decimal) {
    const uint16_t espejo = InvertirBits(Decimal);
    EscribirBitsDeEntero(Decimal);
    EscribirTexto("\nSe invierten todos los bits:\n");
    EscribirBitsDeEntero(espejo);
    Anotacion anotacion{.opcion = 5, .hecha = true, .valor = Decimal, .resultado = espejo};
    if (HayQuienAnote()) anotacion.origenDelResultado = OrigenesDelEspejo();
    Anotar(anotacion);
}
