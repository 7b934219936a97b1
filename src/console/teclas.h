// Cómo se reconocen las teclas que llegan en varios bytes: las secuencias de
// escape de las teclas de cursor y de función, Alt con una tecla y los
// caracteres UTF-8 de un teclado. Funciones puras sobre los bytes llegados.
#pragma once

#include <cstddef>

// Lo que se sabe de los bytes del principio: cuántos forman la tecla (0:
// faltan bytes para saberlo) y su código.
struct Secuencia {
    std::size_t longitud;
    int codigo;
};

constexpr int CodigoEsc = 27;
// Una secuencia más larga no es de ninguna tecla: se toma hasta aquí y basta.
// Quien guarda una a medias necesita este sitio.
constexpr std::size_t LongitudMaximaDeEscape = 32;
// Segundo código de una secuencia que no es de ninguna tecla conocida.
constexpr int TeclaDesconocida = 0;

// Bytes que empiezan por ESC. El código es 27 para un Esc solo o el segundo
// código de la tecla extendida. completa: no llegarán más bytes a tiempo, así
// que hay que decidir ya.
Secuencia DecodificarEscape(const unsigned char* bytes, std::size_t cuantos, bool completa);

// El segundo código de Alt con esta tecla, lo que un terminal manda como ESC
// y la tecla; -1 si no es un carácter imprimible.
int CodigoDeAlt(unsigned char tecla);

// Un carácter UTF-8 de un teclado, que empieza en un byte de 128 o más: su
// código en la página 437, donde la tiene (ñ 164, á 160), o
// CodigoSinEquivalente. Un byte que no empieza un carácter válido es él
// solo una tecla, con su propio código.
Secuencia DecodificarCaracter(const unsigned char* bytes, std::size_t cuantos, bool completa);
constexpr int CodigoSinEquivalente = 255;
