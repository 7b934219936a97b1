// Lo que la página pide al programa además de ejecutarlo: qué da cada error
// de siempre al predecir, con las mismas operaciones que las opciones, para
// que la página no calcule ninguna por su cuenta. Solo en la web.
#include <emscripten/emscripten.h>

#include <cstdint>

#include "bits/bits.h"

namespace {
uint16_t Palabra(int v) {
    return static_cast<uint16_t>(v);
}
int16_t Entero(int v) {
    return static_cast<int16_t>(v);
}
}  // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE int bits16ConSignoYMagnitud(int valor) {
    return ConSignoYMagnitud(Palabra(valor));
}
EMSCRIPTEN_KEEPALIVE int bits16CampoSinBajar(int valor, int n, int pos) {
    return CampoSinBajar(Palabra(valor), Entero(n), Entero(pos));
}
EMSCRIPTEN_KEEPALIVE int bits16DesplazarBits(int valor, int n) {
    return DesplazarBits(Palabra(valor), Entero(n));
}
EMSCRIPTEN_KEEPALIVE int bits16ComplementarBits(int valor) {
    return ComplementarBits(Palabra(valor));
}
EMSCRIPTEN_KEEPALIVE int bits16EspejoDeCadaByte(int valor) {
    return EspejoDeCadaByte(Palabra(valor));
}
EMSCRIPTEN_KEEPALIVE int bits16IntercambiarNibbles(int valor) {
    return IntercambiarNibbles(Palabra(valor));
}
EMSCRIPTEN_KEEPALIVE int bits16InvertirBits(int valor) {
    return InvertirBits(Palabra(valor));
}
EMSCRIPTEN_KEEPALIVE int bits16IntercambiarBytes(int valor) {
    return IntercambiarBytesIzquierdoyDerec(Palabra(valor));
}
}
