#include "bits/bits.h"

uint16_t MascaraSinDesplazar(int16_t N) {
    uint16_t Mascara = 0;
    // La cota da la vuelta en 16 bits: N = -32768 da 32767 pasadas.
    const int16_t cota = static_cast<int16_t>(N - 1);
    for (int16_t i = 0; cota > i; ++i)
        Mascara = static_cast<uint16_t>((Mascara | 1u) << 1);
    Mascara |= 1u;
    return Mascara;
}

uint16_t MascaraDelCampo(int16_t N, int16_t Pos) {
    const uint16_t Mascara = MascaraSinDesplazar(N);
    const int16_t d = static_cast<int16_t>(Pos - N);
    // Más allá de la palabra por cualquiera de los dos lados no hay campo.
    if (d < 0 || d >= Bits) return 0;
    return static_cast<uint16_t>(Mascara << d);
}

uint16_t ObtenerNBitsDesdePos(uint16_t Valor, int16_t N, int16_t Pos) {
    const uint16_t Mascara = MascaraDelCampo(N, Pos);
    // Una máscara dentro de la palabra tiene al menos un bit: sin ninguno, el
    // campo está fuera y no hay nada que bajar (ni desplazamiento válido).
    if (Mascara == 0) return 0;
    Valor &= Mascara;
    // La distancia da la vuelta en 16 bits, como en MascaraDelCampo.
    return static_cast<uint16_t>(Valor >> static_cast<int16_t>(Pos - N));
}
