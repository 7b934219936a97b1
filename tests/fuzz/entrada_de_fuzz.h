// La consola sobre la plataforma falsa con los bytes de cada prueba; las
// anotaciones solo se cuentan (el contrato lo comprueban las pruebas de
// unidad), para que cada prueba cueste lo que con una plataforma de verdad.
#pragma once

#include <cstddef>
#include <cstdint>

// La entrada entera, redirigida y de una vez.
void AbrirConsolaSobre(const uint8_t* bytes, std::size_t cuantos);
// Un teclado: los bytes llegan en ráfagas, cortadas donde hay un 0xff.
void AbrirTecladoSobre(const uint8_t* bytes, std::size_t cuantos);
