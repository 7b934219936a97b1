/*
 * Rotates 16-bit words one place at a time, and describes a rotation without doing it: which bits
 * wrap around, and which left turn of 0 to 15 places is equivalent. Both descriptions reduce the
 * count modulo 16, while RotarBits takes every step.
 */
#include "bits/bits.h"

uint16_t RotarUnBitHaciaLaIzq(uint16_t Valor) {
    const uint16_t Aux = static_cast<uint16_t>(Valor >> 15);
    Valor = static_cast<uint16_t>(Valor << 1);
    return Valor | Aux;
}

uint16_t RotarUnBitHaciaLaDer(uint16_t Valor) {
    uint16_t Aux = Valor & 1u;
    Aux = static_cast<uint16_t>(Aux << 15);
    Valor = static_cast<uint16_t>(Valor >> 1);
    return Valor | Aux;
}

uint16_t RotarBits(uint16_t Valor, int16_t N) {
    uint16_t i = 0;
    if (N > 0) {
        for (; i < static_cast<uint16_t>(N); ++i)
            Valor = RotarUnBitHaciaLaIzq(Valor);
    } else if (N < 0) {
        // -(-32768) sigue siendo -32768, que sin signo son 32768 pasos.
        N = static_cast<int16_t>(-N);
        for (; i < static_cast<uint16_t>(N); ++i)
            Valor = RotarUnBitHaciaLaDer(Valor);
    }
    return Valor;
}

uint16_t BitsQueDanLaVuelta(int16_t N) {
    // -32768 son 32768 lugares a la derecha, como en RotarBits.
    const auto lugares = static_cast<uint16_t>(N < 0 ? -static_cast<int32_t>(N) : N);
    const unsigned k = lugares % 16u;
    const auto abajo = static_cast<uint16_t>((1u << k) - 1u);
    // N = 3 gives 0xE000 and N = -3 gives 0x0007; a multiple of 16 gives 0 either way.
    return N > 0 ? static_cast<uint16_t>(~(0xFFFFu >> k)) : abajo;
}

uint16_t GiroALaIzquierda(int16_t N) {
    // Como en RotarBits, -32768 son 32768 lugares a la derecha.
    const auto lugares = static_cast<uint16_t>(N < 0 ? -static_cast<int32_t>(N) : N);
    const auto k = static_cast<uint16_t>(lugares % 16u);
    if (N >= 0 || k == 0) return k;
    // N = -3 gives 13: three places right equal thirteen left.
    return static_cast<uint16_t>(16u - k);
}
