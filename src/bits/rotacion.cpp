#include "bits/bits.h"
#include "console/consola.h"

uint16_t RotarUnBitHaciaLaIzq(uint16_t Valor) {
    const uint16_t Aux = static_cast<uint16_t>(Valor >> 15);
    Valor = static_cast<uint16_t>(Valor << 1);
    return Valor | Aux;
}

uint16_t RotarUnBitHaciaLaDer(uint16_t Valor) {
    uint16_t Aux = Valor & 1u;
    Aux = static_cast<uint16_t>(Aux << 15);
    Valor = static_cast<uint16_t>(Valor >> 1);
    return Valor | Aux;
}

uint16_t RotarBits(uint16_t Valor, int16_t N) {
    uint16_t i = 0;
    if (N > 0) {
        for (; i < static_cast<uint16_t>(N); ++i)
            Valor = RotarUnBitHaciaLaIzq(Valor);
    } else if (N < 0) {
        // -(-32768) sigue siendo -32768, que sin signo son 32768 pasos.
        N = static_cast<int16_t>(-N);
        for (; i < static_cast<uint16_t>(N); ++i)
            Valor = RotarUnBitHaciaLaDer(Valor);
    }
    return Valor;
}

void RotarIzquierdaYDerecha(uint16_t Decimal, uint16_t& N) {
    EscribirBitsDeEntero(Decimal);
    EscribirTexto("\nSe rota un bit hacia la izquierda:\n");
    EscribirBitsDeEntero(RotarUnBitHaciaLaIzq(Decimal));
    EscribirTexto("\nSe rota un bit hacia la Derecha:\n");
    EscribirBitsDeEntero(RotarUnBitHaciaLaDer(Decimal));
    EscribirTexto("\nDigite el número de veces que quiere rotar los bits. ");
    EscribirTexto("\nNegativo para la derecha y positivo para la izquierda:");
    LeerNumero(N);
    EscribirBitsDeEntero(RotarBits(Decimal, static_cast<int16_t>(N)));
}
