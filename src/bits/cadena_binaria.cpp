#include "bits/bits.h"

int16_t LongitudCadena(const char* c) {
    int16_t l = 0;
    while (*c != '\0') {
        ++l;
        ++c;
    }
    return l;
}

namespace {
// Cualquier carácter cuenta: su código con signo menos el de '0'.
int ValorDelCaracter(char c) {
    return static_cast<signed char>(c) - '0';
}
}  // namespace

uint16_t ValorDeCadenaBinaria(const char* CadenaBinaria) {
    uint16_t suma = 0;
    const int16_t longitud = LongitudCadena(CadenaBinaria);
    for (int16_t i = 0; i <= longitud - 1; ++i) {
        const int digito = ValorDelCaracter(CadenaBinaria[i]);
        const int k = longitud - i - 1;
        // Con k de 18 como mucho, |digito * 2^k| < 2^26 cabe en un int; de
        // la suma quedan los 16 bits de abajo, como en la suma módulo 65536.
        suma = static_cast<uint16_t>(suma + digito * (1 << k));
    }
    return suma;
}

int16_t CaracteresNoBinarios(const char* CadenaBinaria) {
    const int16_t longitud = LongitudCadena(CadenaBinaria);
    int16_t otros = 0;
    // Solo los 16 últimos: los de antes pesan 65536 o más y no suman nada.
    const int16_t desde = longitud > 16 ? static_cast<int16_t>(longitud - 16) : int16_t{0};
    for (int16_t i = desde; i < longitud; ++i) {
        if (CadenaBinaria[i] != '0' && CadenaBinaria[i] != '1') ++otros;
    }
    return otros;
}

ValoresDeCaracteres ValorDeCadaCaracter(const char* CadenaBinaria) {
    ValoresDeCaracteres valores{};
    const int16_t longitud = LongitudCadena(CadenaBinaria);
    for (int16_t k = 0; k < Bits && k < longitud; ++k)
        valores.de[k] = static_cast<int16_t>(ValorDelCaracter(CadenaBinaria[longitud - 1 - k]));
    return valores;
}
