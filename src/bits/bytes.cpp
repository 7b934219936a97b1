#include "bits/bits.h"
#include "console/consola.h"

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

void MostrarBytes(uint16_t Decimal) {
    // Las tres etiquetas miden 26: los tres valores empiezan en la columna 27.
    const uint16_t alto = ByteMasSignificativo(Decimal);
    const uint16_t bajo = ByteMenosSignificativo(Decimal);
    const uint16_t intercambio = IntercambiarBytesIzquierdoyDerec(Decimal);
    EscribirBitsDeEntero(Decimal);
    EscribirTexto("\nByte más significativo  : ");
    EscribirBitsDeEntero(alto);
    EscribirTexto("\nByte menos significativo: ");
    EscribirBitsDeEntero(bajo);
    EscribirTexto("\nIntercambio de bytes    : ");
    EscribirBitsDeEntero(intercambio);
    Anotar({.opcion = 6,
            .hecha = true,
            .valor = Decimal,
            .resultado = intercambio,
            .primero = alto,
            .segundo = bajo});
}
