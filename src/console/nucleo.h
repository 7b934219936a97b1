// Lo que se dicen entre sí los ficheros del núcleo de la consola.
#pragma once

#include "console/hechos.h"

// La entrada y la salida vuelven a empezar, sobre lo que diga la plataforma.
void ReiniciarEntrada(bool entradaEsTerminal);
void ReiniciarSalida(bool salidaEsTerminal);

// Escribe todo lo pendiente: antes de cada lectura que puede esperar y al final.
void VaciarSalida();

// Sin salida posible o sin memoria: deja el terminal como estaba y acaba con
// el estado 1, el de un fallo.
[[noreturn]] void AcabarConFallo();
// Sin memoria: lo dice en la salida de errores, y acaba con fallo.
[[noreturn]] void AcabarSinMemoria();

// Los blancos que separan números y cadenas: los códigos 9 a 13 y el espacio.
constexpr bool EsBlanco(int c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Para números y cadenas: el siguiente carácter, o -1 si la entrada se acabó
// (y entonces queda terminada). Mirar un carácter ya es tomar su línea.
// Avanzar pasa al siguiente, y solo puede seguir a un VerCaracter() >= 0.
int VerCaracter();
void Avanzar();
void MarcarEntradaFallida();

// Para las anotaciones: lo que se sabe de las lecturas desde la vez
// anterior (los hechos de la lectura de hechos.h, que dicen qué es cada
// uno); lo olvida al darlo. Todo empieza en 0 y en no.
struct UltimaLectura {
#define BITS16_MIEMBRO(tipo, nombre) tipo nombre{};
    BITS16_HECHOS_DE_LA_LECTURA(BITS16_MIEMBRO)
#undef BITS16_MIEMBRO
};
UltimaLectura TomarUltimaLectura();
// Olvida lo que sabía de las lecturas; anotando: si alguien lee las
// anotaciones (solo entonces se mira lo que queda de una línea al leer).
void ReiniciarLectura(bool anotando);
// Si la línea que se está leyendo tiene aún algo que no es blanco antes de
// su fin: lo tomará la próxima lectura de número o cadena, sin esperar.
bool QuedaAlgoEnLaLinea();
