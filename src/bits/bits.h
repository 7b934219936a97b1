// Las operaciones sobre un valor de 16 bits y los diálogos de las opciones
// del menú que las usan. Las operaciones son cálculos puros: una palabra
// entra, una palabra sale, y no leen ni escriben nada. Solo los diálogos
// escriben en la consola.
#pragma once

#include <cstdint>

// ---- Vector de bits y presentación en binario ----
constexpr int16_t Bits = 16;
// Los bits del último valor convertido, el más significativo en el elemento 0.
extern int16_t Binario[Bits];
void ConvertirDecimalABinario(uint16_t Decimal);
// Los 16 dígitos binarios del valor y un fin de línea.
void EscribirBitsDeEntero(uint16_t Decimal);

// ---- Entrada en binario (opción 2) ----
int16_t LongitudCadena(const char* c);
// Pide una cadena de dígitos binarios, muestra su valor y lo devuelve.
int16_t LeerEnBinarioValor();
void DigitarBinario(uint16_t& Decimal);

// ---- Extracción de un campo de bits (opción 3) ----
// Los N bits cuyo bit más alto está en la posición Pos (1 a 16), bajados al bit 0.
uint16_t ObtenerNBitsDesdePos(uint16_t Valor, int16_t N, int16_t Pos);
// Los bits de ese campo en su sitio, los que ObtenerNBitsDesdePos toma; 0 si
// el campo queda fuera de la palabra.
uint16_t MascaraDelCampo(int16_t N, int16_t Pos);
void ExtraerBits(uint16_t Decimal, uint16_t& N, int16_t& Pos);

// ---- Rotación (opción 4) ----
uint16_t RotarUnBitHaciaLaIzq(uint16_t Valor);
uint16_t RotarUnBitHaciaLaDer(uint16_t Valor);
// N > 0 hacia la izquierda, N < 0 hacia la derecha, un lugar cada vez.
uint16_t RotarBits(uint16_t Valor, int16_t N);
// Los bits que, en la rotación por N, pasan de un extremo al otro: con k =
// lugares módulo 16 (16 lugares son una vuelta entera), los k de arriba a la
// izquierda y los k de abajo a la derecha.
uint16_t BitsQueDanLaVuelta(int16_t N);
void RotarIzquierdaYDerecha(uint16_t Decimal, uint16_t& N);

// ---- Inversión del orden de los bits (opción 5) ----
// El bit b pasa al bit 15 - b; ningún bit se complementa.
uint16_t InvertirBits(uint16_t Valor);
void InvertirTodosLosBits(uint16_t Decimal);

// ---- Bytes (opción 6) ----
uint16_t ByteMasSignificativo(uint16_t DosBytes);
uint16_t ByteMenosSignificativo(uint16_t DosBytes);
uint16_t IntercambiarBytesIzquierdoyDerec(uint16_t DosBytes);
void MostrarBytes(uint16_t Decimal);
