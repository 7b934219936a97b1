#include "bits/bits.h"

// El bucle de la máscara, N − 1 pasadas de «| 1, << 1» y un «| 1» al
// final, pone a 1 los bits 0 a N − 1: con 15 pasadas o más, todos. Lo mismo
// sin pasadas (eran hasta 32767). La cota da la vuelta en 16 bits: N =
// -32768 daría 32767 pasadas.
uint16_t MascaraSinDesplazar(int16_t N) {
    const int16_t cota = static_cast<int16_t>(N - 1);
    if (cota >= Bits - 1) return 0xFFFF;
    if (cota <= 0) return 1;
    return static_cast<uint16_t>((1u << (cota + 1)) - 1u);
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
