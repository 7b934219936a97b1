#include "bits/bits.h"

namespace {

// Cada bit, solo, pasado por la operación: donde queda dice de dónde viene
// el de esa posición. Las posiciones a las que no llega ninguno se quedan a 0.
template <typename Operacion>
Origenes OrigenesDe(Operacion operacion) {
    Origenes origenes{};
    for (int16_t q = 1; q <= Bits; ++q) {
        const uint16_t movido = operacion(static_cast<uint16_t>(1u << (q - 1)));
        for (int16_t p = 1; p <= Bits; ++p) {
            if (((movido >> (p - 1)) & 1u) != 0) origenes.de[p - 1] = static_cast<int8_t>(q);
        }
    }
    return origenes;
}

}  // namespace

Origenes OrigenesDeLaRotacion(int16_t N) {
    // La rotación de RotarBits por N es la de GiroALaIzquierda, de 0 a 15.
    const auto giro = static_cast<int16_t>(GiroALaIzquierda(N));
    return OrigenesDe([giro](uint16_t bit) { return RotarBits(bit, giro); });
}

Origenes OrigenesDelEspejo() {
    return OrigenesDe(InvertirBits);
}

Origenes OrigenesDelByteAlto() {
    return OrigenesDe(ByteMasSignificativo);
}

Origenes OrigenesDelByteBajo() {
    return OrigenesDe(ByteMenosSignificativo);
}

Origenes OrigenesDelIntercambio() {
    return OrigenesDe(IntercambiarBytesIzquierdoyDerec);
}
