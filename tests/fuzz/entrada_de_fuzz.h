// La consola sobre un fichero en memoria con los bytes de cada prueba y la
// salida tirada a /dev/null.
#pragma once

#include <cstddef>
#include <cstdint>

void AbrirConsolaSobre(const uint8_t* bytes, std::size_t cuantos);
