/*
 * Splits a word into the shared Binario, one 0 or 1 per element, highest bit first.
 */
#include "bits/bits.h"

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
