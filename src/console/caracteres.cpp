// Los caracteres UTF-8 de un teclado, como teclas de un solo código.
#include <cstdint>

#include "console/teclas.h"
#include "console/utf8.h"

namespace {

// Los caracteres de los códigos 128 a 255 de la página 437, por orden.
constexpr char16_t Pagina437[128] = {
    u'Ç', u'ü', u'é', u'â', u'ä', u'à', u'å', u'ç',      u'ê', u'ë', u'è', u'ï', u'î', u'ì', u'Ä',
    u'Å', u'É', u'æ', u'Æ', u'ô', u'ö', u'ò', u'û',      u'ù', u'ÿ', u'Ö', u'Ü', u'¢', u'£', u'¥',
    u'₧', u'ƒ', u'á', u'í', u'ó', u'ú', u'ñ', u'Ñ',      u'ª', u'º', u'¿', u'⌐', u'¬', u'½', u'¼',
    u'¡', u'«', u'»', u'░', u'▒', u'▓', u'│', u'┤',      u'╡', u'╢', u'╖', u'╕', u'╣', u'║', u'╗',
    u'╝', u'╜', u'╛', u'┐', u'└', u'┴', u'┬', u'├',      u'─', u'┼', u'╞', u'╟', u'╚', u'╔', u'╩',
    u'╦', u'╠', u'═', u'╬', u'╧', u'╨', u'╤', u'╥',      u'╙', u'╘', u'╒', u'╓', u'╫', u'╪', u'┘',
    u'┌', u'█', u'▄', u'▌', u'▐', u'▀', u'α', u'ß',      u'Γ', u'π', u'Σ', u'σ', u'µ', u'τ', u'Φ',
    u'Θ', u'Ω', u'δ', u'∞', u'φ', u'ε', u'∩', u'≡',      u'±', u'≥', u'≤', u'⌠', u'⌡', u'÷', u'≈',
    u'°', u'∙', u'·', u'√', u'ⁿ', u'²', u'■', u'\u00a0',
};

// The code is 128 plus the index in the table, so the table's order must not change. A character
// that is not in it gives CodigoSinEquivalente.
int CodigoEnLaPagina437(char32_t caracter) {
    for (int i = 0; i < 128; ++i) {
        if (Pagina437[i] == caracter) return 128 + i;
    }
    return CodigoSinEquivalente;
}

}  // namespace

// Reads bytes[0] at once, so cuantos must be at least 1. A length of 0 in the result asks the
// caller for more bytes; with completa set, a cut character gives its first byte as a single key
// instead.
Secuencia DecodificarCaracter(const unsigned char* bytes, std::size_t cuantos, bool completa) {
    const Secuencia suelto{1, bytes[0]};
    const std::size_t largo = PuedeEmpezarUnCaracter(bytes[0]) ? LargoAnunciado(bytes[0]) : 1;
    if (largo == 1) return suelto;
    // Drops the length marker from the first byte. For ñ, bytes C3 B1, 0xC3 & 0x1F is 3, and
    // adding the low six bits of B1 gives 0xF1.
    char32_t caracter = bytes[0] & (0x7fu >> largo);
    for (std::size_t i = 1; i < largo; ++i) {
        if (i == cuantos) return completa ? suelto : Secuencia{0, 0};
        if (!EsContinuacion(bytes[i])) return suelto;
        caracter = (caracter << 6) | (bytes[i] & 0x3fu);
    }
    // Las formas largas de un carácter corto y los sustitutos no son UTF-8.
    const bool corto = (largo == 3 && caracter < 0x800) || (largo == 4 && caracter < 0x10000);
    const bool sustituto = caracter >= 0xd800 && caracter <= 0xdfff;
    if (corto || sustituto || caracter > 0x10ffff) return suelto;
    // All the bytes are consumed even when the character has no code in the table; ñ is at index
    // 36, so it gives 164.
    return {largo, CodigoEnLaPagina437(caracter)};
}
