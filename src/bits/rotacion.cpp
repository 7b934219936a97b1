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

uint16_t BitsQueDanLaVuelta(int16_t N) {
    // -32768 son 32768 lugares a la derecha, como en RotarBits.
    const auto lugares = static_cast<uint16_t>(N < 0 ? -static_cast<int32_t>(N) : N);
    const unsigned k = lugares % 16u;
    const auto abajo = static_cast<uint16_t>((1u << k) - 1u);
    return N > 0 ? static_cast<uint16_t>(~(0xFFFFu >> k)) : abajo;
}

void RotarIzquierdaYDerecha(uint16_t Decimal, uint16_t& N) {
    const uint16_t izquierda = RotarUnBitHaciaLaIzq(Decimal);
    const uint16_t derecha = RotarUnBitHaciaLaDer(Decimal);
    EscribirBitsDeEntero(Decimal);
    EscribirTexto("\nSe rota un bit hacia la izquierda:\n");
    EscribirBitsDeEntero(izquierda);
    EscribirTexto("\nSe rota un bit hacia la Derecha:\n");
    EscribirBitsDeEntero(derecha);
    EscribirTexto("\nDigite el número de veces que quiere rotar los bits. ");
    EscribirTexto("\nNegativo para la derecha y positivo para la izquierda:");
    LeerNumero(N);
    const auto cuenta = static_cast<int16_t>(N);
    const uint16_t rotado = RotarBits(Decimal, cuenta);
    EscribirBitsDeEntero(rotado);
    // Los que dieron la vuelta, y dónde quedan tras la misma rotación.
    const uint16_t vuelta = BitsQueDanLaVuelta(cuenta);
    Anotar({.opcion = 4,
            .hecha = true,
            .valor = Decimal,
            .resultado = rotado,
            .marcadosEnValor = vuelta,
            .marcadosEnResultado = RotarBits(vuelta, cuenta),
            .primero = izquierda,
            .segundo = derecha,
            .N = N});
}
