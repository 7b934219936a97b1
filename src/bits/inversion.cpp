/*
 * Reverses the order of the 16 bits: one loop splits the word into Vector, the other rebuilds it
 * from the top bit down with weights growing from 1, so bit 15 lands in bit 0.
 */
#include "bits/bits.h"

uint16_t InvertirBits(uint16_t Valor) {
    uint16_t Vector[Bits];  // Vector[b] es el bit b: al revés que Binario
    uint16_t Bit = 0;
    uint16_t Mascara = 1;
    uint16_t PotenciaDeDos = 1;
    while (Bit < Bits) {
        Vector[Bit] = Valor & Mascara;
        Vector[Bit] = static_cast<uint16_t>(Vector[Bit] >> Bit);
        ++Bit;
        Mascara = static_cast<uint16_t>(Mascara * 2u);
    }
    Bit = Bits;
    Valor = 0;
    while (Bit > 0) {
        --Bit;
        Valor = static_cast<uint16_t>(Valor + Vector[Bit] * PotenciaDeDos);
        PotenciaDeDos = static_cast<uint16_t>(PotenciaDeDos * 2u);
    }
    return Valor;
}
