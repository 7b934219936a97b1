// Lo que una tecla deja de una línea a medio tomar, apartado hasta la próxima
// lectura de número o cadena (entrada.cpp). Se guarda comprimido, y da lo
// mismo que daría la línea, byte a byte, a quien lo lee (lectura.cpp): un
// tramo de un mismo byte repetido ocupa unos pocos bytes, se repita lo que
// se repita, y los blancos son todos el mismo, porque ninguna lectura los
// distingue (los salta, o se para en ellos). Así una línea enorme de un solo
// carácter, o de blancos, no ocupa memoria; una sin repeticiones, lo que ella.
#pragma once

#include <cstddef>

// Olvida lo apartado.
void VaciarApartado();
// Añade bytes al final de lo apartado. Sin memoria, el programa acaba.
void Apartar(const unsigned char* bytes, std::size_t cuantos);
// Si queda algo por tomar.
bool QuedaApartado();
// El siguiente byte por tomar, y pasar al siguiente: solo con QuedaApartado().
int VerApartado();
void AvanzarApartado();
// Si lo que queda por tomar es solo blancos (o nada).
bool ApartadoEnBlanco();
