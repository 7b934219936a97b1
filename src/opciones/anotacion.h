// Lo que una pantalla del programa muestra, dicho con números para quien lo
// explica al lado: la página dibuja con ello los bits y su explicación. Los
// valores son los que el programa calculó y mostró, nunca otros.
//
// Los campos se escriben una sola vez, aquí: de esta lista salen la
// estructura y los hechos con nombre que se dan a la consola (la página los
// recibe como un objeto con esos nombres, con los de la entrada que pone la
// consola, console/hechos.h). Cada campo es un número, un sí o no, una
// lista de posiciones o un texto; lo que no usa una pantalla queda a 0.
#pragma once

#include <cstdint>

#include "bits/bits.h"
#include "console/hechos.h"

// CAMPO(tipo, nombre), en el orden de la estructura:
// - opcion: 0, el menú; 1 a 6, la opción en pantalla.
// - hecha: false, la opción empieza; true, ya mostró su resultado.
// - valor: el valor actual, tal como se muestra; resultado: lo último que
//   muestra la opción.
// - marcadosEnValor: los bits que la opción señala en el valor (el campo de
//   la 3, los que dan la vuelta en la 4); marcadosEnResultado: esos mismos
//   bits, donde quedan en el resultado.
// - izquierda y derecha: en la opción 4, el valor rotado un lugar a cada lado.
// - byteAlto y byteBajo: en la opción 6, los dos bytes, bajados a las
//   posiciones 8 a 1.
// - N: el ancho de la opción 3 o la cuenta de la 4, sin signo; Pos: la
//   posición de la opción 3.
// - mascara: en la opción 3, la máscara que hace el programa con N, antes
//   de desplazarla Pos - N posiciones.
// - ancho y bajada: en la opción 3, N tomado con signo, como ancho, y Pos - N
//   en 16 bits, lo que baja el campo (fuera de 0 a 15 no hay campo);
//   diferencia: Pos - N sin límite, que no es bajada si no cabe en 16 bits.
// - cuenta y giroALaIzquierda: en la opción 4, N tomado con signo, como
//   cuenta, y la rotación a la izquierda, de 0 a 15, a la que equivale.
// - origenIzquierda, origenDerecha (opción 4), origenAlto, origenBajo
//   (opción 6) y origenDelResultado (opciones 4 a 6): de qué posición viene
//   el bit de cada posición de esas filas, sacado de la operación misma.
// - caracteres: en la opción 2, los caracteres de la cadena que se guardó;
//   noBinarios: cuántos de los que cuentan (los 16 últimos) no son ni «0» ni
//   «1»; cadena: esa cadena, un texto (nada en las demás pantallas);
//   valorDeCadaCaracter: lo que vale cada uno de los que cuentan, como los
//   suma el programa (cada byte, con su código con signo menos el de «0»),
//   el de peso 1 en la posición 1.
// - giroALaDerecha: en la opción 4, la rotación a la derecha, de 0 a 15, a
//   la que equivale la cuenta (la de giroALaIzquierda, vista del otro lado).
#define BITS16_CAMPOS_DE_ANOTACION(CAMPO)           \
    CAMPO(int, opcion)                              \
    CAMPO(bool, hecha)                              \
    CAMPO(uint16_t, valor)                          \
    CAMPO(uint16_t, resultado)                      \
    CAMPO(uint16_t, marcadosEnValor)                \
    CAMPO(uint16_t, marcadosEnResultado)            \
    CAMPO(uint16_t, izquierda)                      \
    CAMPO(uint16_t, derecha)                        \
    CAMPO(uint16_t, byteAlto)                       \
    CAMPO(uint16_t, byteBajo)                       \
    CAMPO(uint16_t, N)                              \
    CAMPO(int16_t, Pos)                             \
    CAMPO(int16_t, ancho)                           \
    CAMPO(uint16_t, mascara)                        \
    CAMPO(int16_t, bajada)                          \
    CAMPO(int, diferencia)                          \
    CAMPO(int16_t, cuenta)                          \
    CAMPO(uint16_t, giroALaIzquierda)               \
    CAMPO(uint16_t, giroALaDerecha)                 \
    CAMPO(int16_t, caracteres)                      \
    CAMPO(int, noBinarios)                          \
    CAMPO(const char*, cadena)                      \
    CAMPO(ValoresDeCaracteres, valorDeCadaCaracter) \
    CAMPO(Origenes, origenIzquierda)                \
    CAMPO(Origenes, origenDerecha)                  \
    CAMPO(Origenes, origenAlto)                     \
    CAMPO(Origenes, origenBajo)                     \
    CAMPO(Origenes, origenDelResultado)

struct Anotacion {
#define BITS16_MIEMBRO(tipo, nombre) tipo nombre{};
    BITS16_CAMPOS_DE_ANOTACION(BITS16_MIEMBRO)
#undef BITS16_MIEMBRO
};

inline Hecho HechoDe(const char* nombre, const Origenes& origenes) {
    return {nombre, 0, Hecho::Tipo::Posiciones, origenes.de, nullptr, nullptr};
}
inline Hecho HechoDe(const char* nombre, const ValoresDeCaracteres& valores) {
    return {nombre, 0, Hecho::Tipo::Numeros, nullptr, nullptr, valores.de};
}

// Da a la consola los hechos de esa pantalla; no escribe nada. Sin nadie que
// los use (una consola de verdad), no hace nada.
void Anotar(const Anotacion& anotacion);
