// La tabla de las secuencias de escape y la de Alt con una tecla.
#include <algorithm>
#include <string_view>

#include "console/teclas.h"

namespace {

struct TeclaDeTabla {
    std::string_view secuencia;  // lo que sigue al ESC
    int codigo;
};

// Las formas de xterm, de la consola de Linux y de rxvt.
constexpr TeclaDeTabla TablaDeEscapes[] = {
    {"[A", 72},   {"[B", 80},   {"[C", 77},   {"[D", 75},    {"[H", 71},    {"[F", 79},
    {"OA", 72},   {"OB", 80},   {"OC", 77},   {"OD", 75},    {"OH", 71},    {"OF", 79},
    {"OP", 59},   {"OQ", 60},   {"OR", 61},   {"OS", 62},    {"[[A", 59},   {"[[B", 60},
    {"[[C", 61},  {"[[D", 62},  {"[[E", 63},  {"[1~", 71},   {"[2~", 82},   {"[3~", 83},
    {"[4~", 79},  {"[5~", 73},  {"[6~", 81},  {"[7~", 71},   {"[8~", 79},   {"[11~", 59},
    {"[12~", 60}, {"[13~", 61}, {"[14~", 62}, {"[15~", 63},  {"[17~", 64},  {"[18~", 65},
    {"[19~", 66}, {"[20~", 67}, {"[21~", 68}, {"[23~", 133}, {"[24~", 134},
};

bool EsFinal(unsigned char c) {
    return c >= 0x40 && c <= 0x7e;
}
bool EsParametro(unsigned char c) {
    return c >= 0x20 && c <= 0x3f;
}

// Los segundos códigos del teclado del PC para Alt: las letras por su lugar
// en el teclado, las cifras de 120 a 129.
constexpr std::string_view FilasDeLetras[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
constexpr int PrimerCodigoDeFila[] = {16, 30, 44};
constexpr std::string_view Cifras = "1234567890-=";

}  // namespace

Secuencia DecodificarEscape(const unsigned char* bytes, std::size_t cuantos, bool completa) {
    if (cuantos < 2) return {completa ? 1u : 0u, CodigoEsc};
    const unsigned char tipo = bytes[1];
    if (tipo != '[' && tipo != 'O') return {1, CodigoEsc};
    // ESC O y un byte final; ESC [ [ y un byte final (consola de Linux);
    // ESC [, parámetros y un byte final.
    std::size_t i = 2;
    if (tipo == '[' && cuantos > 2 && bytes[2] == '[') i = 3;
    const bool conParametros = tipo == '[' && i == 2;
    std::size_t longitud = 0;
    for (; i < cuantos && i < LongitudMaximaDeEscape; ++i) {
        if (EsFinal(bytes[i])) {
            longitud = i + 1;
            break;
        }
        if (!conParametros || !EsParametro(bytes[i])) {
            longitud = i;  // una secuencia rota: se toma lo que iba de ella
            break;
        }
    }
    if (longitud == 0) {
        if (!completa && cuantos < LongitudMaximaDeEscape) return {0, 0};
        longitud = std::min(cuantos, LongitudMaximaDeEscape);
    }
    const std::string_view leida(reinterpret_cast<const char*>(bytes) + 1, longitud - 1);
    for (const TeclaDeTabla& tecla : TablaDeEscapes) {
        if (tecla.secuencia == leida) return {longitud, tecla.codigo};
    }
    return {longitud, TeclaDesconocida};
}

int CodigoDeAlt(unsigned char tecla) {
    if (tecla < 0x20 || tecla > 0x7e) return -1;
    const char c = static_cast<char>(tecla >= 'A' && tecla <= 'Z' ? tecla - 'A' + 'a' : tecla);
    for (std::size_t fila = 0; fila < std::size(FilasDeLetras); ++fila) {
        const std::size_t lugar = FilasDeLetras[fila].find(c);
        if (lugar != std::string_view::npos) {
            return PrimerCodigoDeFila[fila] + static_cast<int>(lugar);
        }
    }
    const std::size_t cifra = Cifras.find(c);
    return cifra != std::string_view::npos ? 120 + static_cast<int>(cifra) : TeclaDesconocida;
}
