/*
 * Shows the high byte, the low byte and the swapped word of a value, then records those same
 * numbers. For 4660, which is 0x1234, they are 0x12, 0x34 and 0x3412.
 */
#include "bits/bits.h"
#include "console/consola.h"
#include "opciones/opciones.h"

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
    Anotacion anotacion{.opcion = 6,
                        .hecha = true,
                        .valor = Decimal,
                        .resultado = intercambio,
                        .byteAlto = alto,
                        .byteBajo = bajo};
    // The origin tables are only useful to whoever reads the record. Without a reader they keep
    // their defaults, and Anotar returns at once.
    if (HayQuienAnote()) {
        anotacion.origenAlto = OrigenesDelByteAlto();
        anotacion.origenBajo = OrigenesDelByteBajo();
        anotacion.origenDelResultado = OrigenesDelIntercambio();
    }
    Anotar(anotacion);
}
