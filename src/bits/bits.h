// Las operaciones sobre un valor de 16 bits: cálculos puros, una palabra
// entra y una palabra sale, sin leer ni escribir nada. Los diálogos que las
// muestran están en opciones/.
#pragma once

#include <cstdint>

// ---- Vector de bits ----
constexpr int16_t Bits = 16;
// Los bits del último valor convertido, el más significativo en el elemento 0.
extern int16_t Binario[Bits];
void ConvertirDecimalABinario(uint16_t Decimal);

// ---- Cadena de dígitos binarios (opción 2) ----
int16_t LongitudCadena(const char* c);
// La suma de cada carácter (su código menos el de '0') por su peso, 1 el
// último, 2 el anterior, módulo 65536: de una cadena larga solo cuentan los
// 16 últimos.
uint16_t ValorDeCadenaBinaria(const char* CadenaBinaria);
// Cuántos de los caracteres que cuentan (los 16 últimos) no son '0' ni '1'.
int16_t CaracteresNoBinarios(const char* CadenaBinaria);
// Lo que vale cada carácter que cuenta, como lo suma ValorDeCadenaBinaria
// (cada byte, con su código con signo menos el de '0'): de[k], el del
// carácter que pesa 2 elevado a k (de[0], el último); 0 donde no hay.
struct ValoresDeCaracteres {
    int16_t de[Bits];
};
ValoresDeCaracteres ValorDeCadaCaracter(const char* CadenaBinaria);

// ---- Extracción de un campo de bits (opción 3) ----
// Los N bits cuyo bit más alto está en la posición Pos (1 a 16), bajados al bit 0.
uint16_t ObtenerNBitsDesdePos(uint16_t Valor, int16_t N, int16_t Pos);
// Los bits de ese campo en su sitio, los que ObtenerNBitsDesdePos toma; 0 si
// el campo queda fuera de la palabra.
uint16_t MascaraDelCampo(int16_t N, int16_t Pos);
// La máscara de N antes de desplazarla Pos - N posiciones: un bit, y otro
// por cada vuelta de un bucle que da N - 1 vueltas (en 16 bits con signo:
// ninguna con N de 1 o menos, salvo -32768, cuyo N - 1 es 32767); lo que
// pasa de 16 bits se pierde.
uint16_t MascaraSinDesplazar(int16_t N);

// ---- Rotación (opción 4) ----
uint16_t RotarUnBitHaciaLaIzq(uint16_t Valor);
uint16_t RotarUnBitHaciaLaDer(uint16_t Valor);
// N > 0 hacia la izquierda, N < 0 hacia la derecha, un lugar cada vez.
uint16_t RotarBits(uint16_t Valor, int16_t N);
// Los bits que, en la rotación por N, pasan de un extremo al otro: con k =
// lugares módulo 16 (16 lugares son una vuelta entera), los k de arriba a la
// izquierda y los k de abajo a la derecha.
uint16_t BitsQueDanLaVuelta(int16_t N);
// La rotación a la izquierda, de 0 a 15 lugares, que da lo mismo que RotarBits
// por N: 16 lugares son una vuelta entera, y k a la derecha son 16 - k a la
// izquierda.
uint16_t GiroALaIzquierda(int16_t N);

// ---- Inversión del orden de los bits (opción 5) ----
// El bit b pasa al bit 15 - b; ningún bit se complementa.
uint16_t InvertirBits(uint16_t Valor);

// ---- Bytes (opción 6) ----
uint16_t ByteMasSignificativo(uint16_t DosBytes);
uint16_t ByteMenosSignificativo(uint16_t DosBytes);
uint16_t IntercambiarBytesIzquierdoyDerec(uint16_t DosBytes);

// ---- Lo que da cada error de siempre al predecir ----
// Un número negativo, guardado en complemento a dos, escrito en cambio como
// signo (el bit 16) y magnitud (los otros 15): -5 da 1000000000000101.
uint16_t ConSignoYMagnitud(uint16_t ComplementoADos);
// El campo de la opción 3 sin bajarlo a la posición 1: los bits de la máscara.
uint16_t CampoSinBajar(uint16_t Valor, int16_t N, int16_t Pos);
// Un desplazamiento en lugar de una rotación: N > 0 a la izquierda, N < 0 a
// la derecha, y entran ceros.
uint16_t DesplazarBits(uint16_t Valor, int16_t N);
// Cada bit complementado en lugar del orden invertido.
uint16_t ComplementarBits(uint16_t Valor);
// Cada byte en espejo, cada uno en su sitio.
uint16_t EspejoDeCadaByte(uint16_t Valor);
// Las dos mitades de cada byte intercambiadas, en lugar de los bytes.
uint16_t IntercambiarNibbles(uint16_t Valor);

// ---- De dónde viene cada bit (opciones 4 a 6) ----
// En el resultado de una operación que solo cambia bits de sitio, de qué
// posición (1 a 16) viene el bit de cada posición p: de[p - 1]; 0 donde no
// viene ninguno y entra un 0. Se sacan de la operación misma.
struct Origenes {
    int8_t de[Bits];
};
Origenes OrigenesDeLaRotacion(int16_t N);
Origenes OrigenesDelEspejo();
Origenes OrigenesDelByteAlto();
Origenes OrigenesDelByteBajo();
Origenes OrigenesDelIntercambio();
