// Lo que la plataforma de la web pide a la página que la aloja: en el
// navegador, pagina.cpp lo pasa al JavaScript de la página (web/fuente); en
// las pruebas, una página grabadora en C++ cumple las mismas reglas.
#pragma once

#include <cstddef>
#include <cstdint>

// El próximo byte de la cola de teclas; espera a que llegue alguno.
int EsperarByte();

// Si en la cola ya hay bytes que tomar: la página pone juntos los de una tecla.
bool HayBytesEnLaCola();

// Lo que se muestra en el terminal; la página lo copia antes de volver.
void EscribirEnLaPagina(const char* bytes, std::size_t cuantos);

// El programa ha acabado.
void AvisarFin();

// Una anotación: nombres dice «nombre,» de cada hecho, y valores y tipos, en
// el mismo orden, el valor y el tipo de cada uno (0, un número; 1, un sí o
// no; 2, 16 posiciones con signo, y el valor es su dirección; 3, un texto en
// UTF-8 acabado en 0, y el valor es su dirección, o 0 para un texto vacío;
// 4, 16 números con signo de 16 bits, y el valor es su dirección).
// Solo vale lo que dura la llamada.
void AnotarEnLaPagina(const char* nombres, const std::intptr_t* valores, const char* tipos);

// No vuelve nunca: la página crea otro programa para empezar.
[[noreturn]] void NoVolverNunca();
