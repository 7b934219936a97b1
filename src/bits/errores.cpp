#include "bits/bits.h"

// Lo que da cada error de siempre al predecir: otras operaciones sobre la
// misma palabra, hechas como las de las opciones, para que la página no
// calcule nada por su cuenta.

uint16_t ConSignoYMagnitud(uint16_t ComplementoADos) {
    // La magnitud es el opuesto en complemento a dos; el bit 16, el signo.
    const uint16_t Magnitud = static_cast<uint16_t>(~ComplementoADos + 1u);
    return static_cast<uint16_t>((Magnitud & 0x7fffu) | 0x8000u);
}

uint16_t CampoSinBajar(uint16_t Valor, int16_t N, int16_t Pos) {
    return Valor & MascaraDelCampo(N, Pos);
}

uint16_t DesplazarBits(uint16_t Valor, int16_t N) {
    // Como la rotación, un lugar cada vez; lo que sale por un extremo se pierde.
    for (int16_t i = 0; N > i; ++i)
        Valor = static_cast<uint16_t>(Valor << 1);
    for (int16_t i = 0; N < i; --i)
        Valor = static_cast<uint16_t>(Valor >> 1);
    return Valor;
}

uint16_t ComplementarBits(uint16_t Valor) {
    return static_cast<uint16_t>(~Valor);
}

uint16_t EspejoDeCadaByte(uint16_t Valor) {
    // El espejo de los 16 bits deja cada byte en el sitio del otro: el
    // intercambio los devuelve a su sitio.
    return IntercambiarBytesIzquierdoyDerec(InvertirBits(Valor));
}

uint16_t IntercambiarNibbles(uint16_t Valor) {
    return static_cast<uint16_t>(((Valor & 0x0f0fu) << 4) | ((Valor & 0xf0f0u) >> 4));
}
