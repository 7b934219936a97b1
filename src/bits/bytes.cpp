#include "bits/bits.h"

uint16_t ByteMasSignificativo(uint16_t DosBytes) {
    uint16_t aux = DosBytes;
    aux = static_cast<uint16_t>(aux >> 8);
    return aux;
}

uint16_t ByteMenosSignificativo(uint16_t DosBytes) {
    uint16_t aux = DosBytes;
    // El byte alto sale de la palabra aquí, antes de volver a bajar.
    aux = static_cast<uint16_t>(aux << 8);
    aux = static_cast<uint16_t>(aux >> 8);
    return aux;
}

uint16_t IntercambiarBytesIzquierdoyDerec(uint16_t DosBytes) {
    const uint16_t alto = static_cast<uint16_t>(ByteMenosSignificativo(DosBytes) << 8);
    return alto | ByteMasSignificativo(DosBytes);
}
