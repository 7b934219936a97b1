/*
 * Reads a number into the caller's current value, shows its 16 bits and records both.
 */
#include "console/consola.h"
#include "opciones/opciones.h"

void DigitarDecimal(uint16_t& Decimal) {
    EscribirTexto("Digite un número entero en base decimal(0 al 65536): ");
    LeerNumero(Decimal);
    EscribirBitsDeEntero(Decimal);
    Anotar({.opcion = 1, .hecha = true, .valor = Decimal, .resultado = Decimal});
}
