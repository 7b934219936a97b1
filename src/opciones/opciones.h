// Los diálogos de las opciones del menú: cada uno escribe sus textos, lee lo
// que pide, calcula con las operaciones puras de bits/ y muestra el
// resultado. Son lo único del programa que escribe en la consola, además del
// menú. Cada uno recibe por referencia solo lo que puede cambiar.
#pragma once

#include <cstdint>

#include "opciones/anotacion.h"

// Los 16 dígitos binarios del valor y un fin de línea.
void EscribirBitsDeEntero(uint16_t Decimal);

// Opción 1.
void DigitarDecimal(uint16_t& Decimal);
// Opción 2. LeerEnBinarioValor pide una cadena de dígitos binarios, muestra
// su valor y lo devuelve.
int16_t LeerEnBinarioValor();
void DigitarBinario(uint16_t& Decimal);
// Opción 3.
void ExtraerBits(uint16_t Decimal, uint16_t& N, int16_t& Pos);
// Opción 4.
void RotarIzquierdaYDerecha(uint16_t Decimal, uint16_t& N);
// Opción 5.
void InvertirTodosLosBits(uint16_t Decimal);
// Opción 6.
void MostrarBytes(uint16_t Decimal);
