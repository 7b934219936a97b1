#include "bits/bits.h"
#include "console/consola.h"
#include "opciones/opciones.h"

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
    Anotacion anotacion{.opcion = 4,
                        .hecha = true,
                        .valor = Decimal,
                        .resultado = rotado,
                        .marcadosEnValor = vuelta,
                        .marcadosEnResultado = RotarBits(vuelta, cuenta),
                        .izquierda = izquierda,
                        .derecha = derecha,
                        .N = N,
                        .cuenta = cuenta,
                        .giroALaIzquierda = GiroALaIzquierda(cuenta),
                        // −cuenta da la vuelta en 16 bits como toda cuenta.
                        .giroALaDerecha = GiroALaIzquierda(static_cast<int16_t>(-cuenta))};
    // De dónde viene cada bit de las tres filas rotadas, solo para quien lo lea.
    if (HayQuienAnote()) {
        anotacion.origenIzquierda = OrigenesDeLaRotacion(1);
        anotacion.origenDerecha = OrigenesDeLaRotacion(-1);
        anotacion.origenDelResultado = OrigenesDeLaRotacion(cuenta);
    }
    Anotar(anotacion);
}
