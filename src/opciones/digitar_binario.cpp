#include "bits/bits.h"
#include "console/consola.h"
#include "opciones/anotacion.h"
#include "opciones/opciones.h"

int16_t LeerEnBinarioValor() {
    // 19 caracteres: de una palabra más larga solo cuentan los últimos 16.
    char CadenaBinaria[20];
    EscribirTexto("Digite un numero en Binario (maximo 16 Digitos).");
    EscribirTexto("\nA continuación se mostrara su representación como Entero: ");
    LeerCadena(CadenaBinaria, sizeof CadenaBinaria);
    const uint16_t suma = ValorDeCadenaBinaria(CadenaBinaria);
    EscribirTexto("Como entero = ");
    EscribirNumero(suma);
    // Lo que se anota es el valor actual que va a quedar: el de la suma.
    Anotacion anotacion{.opcion = 2,
                        .hecha = true,
                        .valor = suma,
                        .resultado = suma,
                        .caracteres = LongitudCadena(CadenaBinaria),
                        // Solo sirve para anotar: sin nadie que lo lea, no se cuenta.
                        .noBinarios = HayQuienAnote() ? CaracteresNoBinarios(CadenaBinaria) : 0,
                        .cadena = CadenaBinaria};
    if (HayQuienAnote()) anotacion.valorDeCadaCaracter = ValorDeCadaCaracter(CadenaBinaria);
    Anotar(anotacion);
    return static_cast<int16_t>(suma);
}

void DigitarBinario(uint16_t& Decimal) {
    Decimal = static_cast<uint16_t>(LeerEnBinarioValor());
}
