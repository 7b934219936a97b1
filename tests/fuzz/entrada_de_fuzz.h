// La consola sobre la plataforma falsa con los bytes de cada prueba, con
// cada anotación leída por sus nombres y el contrato de plataforma.h
// comprobado como en las pruebas de unidad.
#pragma once

#include <cstddef>
#include <cstdint>

// La entrada entera, redirigida y de una vez.
void AbrirConsolaSobre(const uint8_t* bytes, std::size_t cuantos);
// Un teclado: los bytes llegan en ráfagas, cortadas donde hay un 0xff.
void AbrirTecladoSobre(const uint8_t* bytes, std::size_t cuantos);

// Al acabar cada prueba: si el núcleo pidió algo que el contrato no deja (o
// anotó lo que no debe), el objetivo para, y el fuzzer guarda la entrada.
void ComprobarElContrato();
