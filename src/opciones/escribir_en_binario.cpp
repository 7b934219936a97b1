#include "bits/bits.h"
#include "console/consola.h"
#include "opciones/opciones.h"

void EscribirBitsDeEntero(uint16_t Decimal) {
    ConvertirDecimalABinario(Decimal);
    // Cada elemento es 0 o 1: un número de una cifra.
    ApartarSalida(Bits);
    for (int16_t i = 0; i < Bits; ++i)
        EscribirCifraApartada(Binario[i]);
    TerminarLinea();
}
