// La salida a una consola de Windows: el texto en UTF-16 y la pantalla
// limpia con secuencias de escape, si la consola las entiende, o con su API.
#pragma once

#include <windows.h>

#include <cstddef>

// Pide a la consola que entienda las secuencias de escape y comprueba que lo
// hace; modo es el que tenía la salida al empezar.
void PrepararPantalla(HANDLE salida, DWORD modo);

// Escribe en la consola preparada; falso si no se pudo.
bool EscribirEnPantalla(const char* bytes, std::size_t cuantos);
