#include "bits/bits.h"
#include "console/consola.h"
#include "opciones/opciones.h"

void ExtraerBits(uint16_t Decimal, uint16_t& N, int16_t& Pos) {
    EscribirBitsDeEntero(Decimal);
    EscribirTexto("\nSe extraerán N bits de los 16, desde una posición: ");
    EscribirTexto("\nDigite el número de bits a extraer N(1 a 16): ");
    LeerNumero(N);
    // Entre las dos lecturas, N ya es el que se tecleó.
    Anotar({.opcion = 3, .valor = Decimal, .N = N, .Pos = Pos, .ancho = static_cast<int16_t>(N)});
    EscribirTexto("\nDigite desde que posición de bit quiere extraer(");
    EscribirNumero(N);
    EscribirTexto(" a 16): ");
    LeerNumero(Pos);
    const auto ancho = static_cast<int16_t>(N);
    const uint16_t campo = ObtenerNBitsDesdePos(Decimal, ancho, Pos);
    EscribirBitsDeEntero(campo);
    // En el resultado, el campo bajado: lo mismo que sale de extraerlo de 16 unos.
    Anotar({.opcion = 3,
            .hecha = true,
            .valor = Decimal,
            .resultado = campo,
            .marcadosEnValor = MascaraDelCampo(ancho, Pos),
            .marcadosEnResultado = ObtenerNBitsDesdePos(0xFFFF, ancho, Pos),
            .N = N,
            .Pos = Pos,
            .ancho = ancho,
            .mascara = MascaraSinDesplazar(ancho),
            .bajada = static_cast<int16_t>(Pos - ancho),
            .diferencia = Pos - ancho});
}
