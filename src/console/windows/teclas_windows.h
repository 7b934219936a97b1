// Las pulsaciones de la consola de Windows, convertidas en los bytes que un
// terminal manda por esas mismas teclas. Así el núcleo tiene una sola tabla
// de teclas especiales, la de las secuencias de escape.
#pragma once

#include <windows.h>

#include <cstddef>

// Lo más que da una pulsación: una secuencia de escape o Alt y un carácter.
constexpr std::size_t MaximoPorPulsacion = 8;

// Convierte un evento de teclado en bytes, en destino, y dice cuántos: 0 si
// no da ninguno (una tecla que se suelta, Mayúsculas, Ctrl o Alt solos, una
// tecla sin carácter ni secuencia). Un carácter da sus bytes UTF-8 (U+FFFD si
// está roto), con un Esc delante si va con Alt (no con AltGr, que escribe
// caracteres); una tecla de cursor o de función, su secuencia de xterm. Alt
// y el teclado numérico dan su carácter al soltar Alt, y así llega.
// altoPendiente guarda la primera mitad de un carácter que llega en dos
// eventos (fuera del plano básico).
std::size_t BytesDePulsacion(const KEY_EVENT_RECORD& evento, wchar_t& altoPendiente,
                             char (&destino)[MaximoPorPulsacion]);

// Cuántas veces cuenta la pulsación: las que dice la consola al repetirse una
// tecla mantenida, y una si dice 0 (así llegan algunos eventos escritos por
// otros programas), que la tecla se pulsó.
unsigned VecesDePulsacion(const KEY_EVENT_RECORD& evento);

// UTF-16 a UTF-8, en destino (que tiene sitio para 3 bytes por unidad, y 4
// con la mitad pendiente), y cuántos bytes. Una primera mitad de carácter
// al final espera en altoPendiente a la unidad que llegue después, en otro
// trozo de texto o en otro evento.
std::size_t Utf8DeUtf16(const wchar_t* unidades, std::size_t cuantas, wchar_t& altoPendiente,
                        char* destino, std::size_t capacidad);
