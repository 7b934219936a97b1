/*
 * Writes a 16-bit word as a line of binary digits, highest bit first. The conversion fills the
 * shared Binario and the writer then reads it, so each call overwrites the previous digits.
 */
#include "bits/bits.h"
#include "console/consola.h"

int16_t Binario[Bits] = {};

void ConvertirDecimalABinario(uint16_t Decimal) {
    int16_t i = 0;
    for (int16_t Veces = Bits - 1; Veces >= 0; --Veces) {
        uint16_t Aux = static_cast<uint16_t>(Decimal >> Veces);
        Aux &= 1u;
        Binario[i] = static_cast<int16_t>(Aux);
        ++i;
    }
}

void EscribirBitsDeEntero(uint16_t Decimal) {
    ConvertirDecimalABinario(Decimal);
    // Cada elemento es 0 o 1: un número de una cifra.
    ApartarSalida(Bits);
    for (int16_t i = 0; i < Bits; ++i)
        EscribirCifraApartada(Binario[i]);
    TerminarLinea();
}
