// Lo que una plataforma (POSIX, Windows, la web) da al núcleo de la consola.
//
// El núcleo no llama nunca al sistema: todo lo que toca el terminal, el
// teclado o los descriptores pasa por estas funciones. Cada plataforma tiene
// su carpeta, console/<plataforma>/, y las define en su plataforma.cpp; lo
// que ese fichero necesite aparte (en Windows, la pantalla y las teclas de la
// consola) va en otros de la misma carpeta, con su cabecera, y solo ella los
// usa. Los comentarios son el contrato que esa definición tiene que cumplir,
// y la plataforma falsa de las pruebas hace cumplir cada regla.
#pragma once

#include <cstddef>
#include <string_view>

#include "console/hechos.h"

struct Terminales {
    bool entrada;  // la entrada es un teclado de verdad, no un fichero ni una tubería
    bool salida;   // la salida se ve en el acto: cada escritura sale sola
};

// Prepara la plataforma sobre la entrada y la salida que se le dan (en el
// programa, 0 y 1: las estándar) y dice cuáles son terminales. Con la entrada
// en un terminal guarda sus ajustes, y desde aquí hasta CerrarPlataforma se
// encarga de que vuelvan a estar como al empezar en cualquier final: también
// ante lo que mata el programa por fuera (señales, Ctrl-C fuera de una
// tecla, una ventana que se cierra). Se puede llamar otra vez tras cerrar.
Terminales AbrirPlataforma(int entrada, int salida);

// El modo tecla: sin eco, sin esperar a Enter, sin control de flujo, y Ctrl-C
// llega como el byte 3 en lugar de matar el programa. El núcleo lo pide solo
// con la entrada en un terminal, y solo lo que dura la lectura de una tecla:
// cada EntrarModoTecla va seguida de su SalirModoTecla. Si el programa se
// para en medio (Ctrl-Z, SIGSTOP, un intérprete que se lleva el terminal),
// al seguir en primer plano la plataforma vuelve a poner el modo tecla; fuera
// de él deja el terminal como esté.
void EntrarModoTecla();
void SalirModoTecla();

// Espera hasta que haya algo que leer y pone en destino de 1 a capacidad
// bytes, tal como llegan; la capacidad es de 1 o más. Un descriptor que no
// bloquea (O_NONBLOCK, puesto por otro proceso) no es el final: se espera
// igual, sin cambiar sus banderas. Fuera del modo tecla, un terminal da una línea
// entera con su fin de línea, o lo tecleado antes de un Ctrl-D; un fichero o
// una tubería, lo que tengan. En modo tecla da un solo byte cada vez, pida
// el núcleo lo que pida: así nunca se toman del teclado más teclas de las
// que el núcleo lee, y solo la plataforma sabe si está en modo tecla. 0: la
// entrada se acabó o no se puede leer; más tarde puede volver a dar bytes
// (un terminal).
std::size_t LeerBytes(unsigned char* destino, std::size_t capacidad);

// Si habrá algo más que leer dentro de unos milisegundos. Un terminal manda
// juntos los bytes de una tecla: así se sabe si un Esc va solo.
bool LleganMasPronto();

// Lo que el núcleo escribe para limpiar la pantalla, en una escritura sola
// si la salida es un terminal: ir al principio, borrar la pantalla y lo que
// quedó por encima. Una plataforma cuya pantalla no entiende secuencias de
// escape la limpia a su manera al verlo.
constexpr std::string_view SecuenciaDeLimpiar = "\x1b[H\x1b[2J\x1b[3J";

// Escribe todos los bytes, sin traducir nada, siguiendo donde se quedó una
// escritura corta y esperando si la salida no bloquea y está llena. Falso si
// no se pudo porque ya nadie lee la salida (una tubería cerrada, un terminal
// que se fue). Nunca en modo tecla: el núcleo vacía su salida antes.
bool EscribirBytes(const char* bytes, std::size_t cuantos);

// Escribe un aviso para quien ejecuta el programa en la salida de errores
// (la estándar de errores), fuera de lo que muestra el programa; en ASCII,
// con su fin de línea. No espera ni falla: si nadie puede leerlo, se
// pierde. Una plataforma sin salida de errores no hace nada. Nunca en modo
// tecla.
void EscribirAviso(std::string_view texto);

// Lo que muestra la pantalla, para explicarlo al lado: una lista de hechos
// con nombre (hechos.h), que la plataforma no interpreta. No escribe nada en
// la salida ni cambia lo que el programa hace: una consola no hace nada con
// ella, y la web la da a la página. AnotacionesQueSirven dice si hace algo
// con ellas: si no, el núcleo ni las completa ni las da. Los nombres viven
// lo que el programa; la lista, solo mientras dura la llamada.
bool AnotacionesQueSirven();
void AnotarEnLaPlataforma(const Hecho* hechos, std::size_t cuantos);

// Deja el terminal como estaba al abrir, también desde el modo tecla, y
// deja cada señal o aviso vigilado como lo encontró al abrir. Ni aquí ni al
// devolver el terminal ante una señal puede pararse el programa: si otro
// grupo de procesos tiene el terminal en primer plano, sus ajustes son de
// ese grupo y no se tocan.
void CerrarPlataforma();

// Acaba el proceso en el acto con ese estado. El núcleo ha llamado antes a
// CerrarPlataforma.
[[noreturn]] void TerminarProceso(int estado);
