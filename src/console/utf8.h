// Cómo se cuentan los bytes de un carácter UTF-8: una sola regla para el
// núcleo (las teclas, el editor de línea) y las plataformas (la pantalla de
// Windows).
#pragma once

#include <cstddef>

constexpr bool EsContinuacion(unsigned char c) {
    return (c & 0xc0) == 0x80;
}

// Los bytes que anuncia el primero de un carácter, por sus bits de arriba:
// 110xxxxx dos, 1110xxxx tres, 11110xxx cuatro; cualquier otro, uno. Si lo
// anunciado es UTF-8 válido lo decide quien lo decodifica.
constexpr std::size_t LargoAnunciado(unsigned char primero) {
    if ((primero & 0xe0) == 0xc0) return 2;
    if ((primero & 0xf0) == 0xe0) return 3;
    if ((primero & 0xf8) == 0xf0) return 4;
    return 1;
}

// Si puede empezar un carácter válido: C0 y C1 solo empiezan formas largas,
// y F5 a FF, algo más allá de U+10FFFF. Quien decodifica lo que llega de un
// teclado (que nunca los manda) decide en el acto con ellos, sin esperar lo
// que anuncian.
constexpr bool PuedeEmpezarUnCaracter(unsigned char primero) {
    return !EsContinuacion(primero) && primero != 0xc0 && primero != 0xc1 && primero <= 0xf4;
}
