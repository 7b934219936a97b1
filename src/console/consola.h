// La consola: pantalla, teclado y entrada de números y cadenas.
// Es la única parte del programa que sabe de terminales; el resto solo
// escribe textos y números y lee teclas, números y cadenas. Detrás hay un
// núcleo común y una plataforma por sistema (plataforma.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/hechos.h"

// Prepara la consola sobre dos descriptores: el programa usa 0 y 1, las
// pruebas cualquier par. Vuelve a empezar todo su estado.
void AbrirConsola(int entrada = 0, int salida = 1);
// Escribe lo pendiente y deja el terminal como estaba al empezar.
void CerrarConsola();

void LimpiarPantalla();
// Con un literal, su longitud se sabe al compilar.
void EscribirTexto(std::string_view texto);
void EscribirNumero(uint16_t numero);
void EscribirNumero(int16_t numero);
// Un tramo de cifras sueltas (los 16 dígitos de un valor en binario): el
// sitio se aparta una vez, para cuantos bytes, y cada cifra, de 0 a 9, va
// al búfer sin más comprobación que la de no pasar de lo apartado. Entre
// ApartarSalida y sus cifras no se escribe nada más, y lo apartado se acaba
// cuando la salida se vacía. Una cifra de más, o apartar más de lo que cabe
// en el búfer (64 KiB), acaba el programa como un fallo, en toda construcción.
void ApartarSalida(std::size_t cuantos);
void EscribirCifraApartada(int16_t cifra);
void TerminarLinea();

// Una tecla sin eco ni Enter, de 0 a 255. Las teclas de función y de cursor
// dan 0 y, en la lectura siguiente, su segundo código; Alt y una tecla, igual.
// De un teclado, un carácter de varios bytes es una sola tecla, con su código
// de la página 437 (ñ 164); de un guion, cada byte es una tecla.
int LeerTecla();
// Lo que da LeerTecla cuando la entrada se ha acabado: el Ctrl-D del teclado.
constexpr int TeclaFinDeEntrada = 4;

// Toman la entrada por líneas, como las entrega un terminal en modo línea.
// Si la lectura falla, el destino no cambia.
void LeerNumero(uint16_t& destino);
void LeerNumero(int16_t& destino);
// Guarda la palabra con su cero final; de una más larga que la cadena
// guarda sus últimos capacidad - 1 caracteres. La capacidad es de 2 o más:
// con menos no toca nada, ni la cadena ni la entrada.
void LeerCadena(char* cadena, std::size_t capacidad);

// Dice a la plataforma lo que muestra la pantalla, para que lo explique si
// sabe (la web): los hechos de quien anota y, tras ellos, los de la entrada
// (console/hechos.h). No escribe nada en la consola. Más de MaximoDeHechos
// en total acaba el programa como un fallo, en toda construcción.
void AnotarHechos(const Hecho* hechos, std::size_t cuantos);
// Si la plataforma hace algo con lo que se anota: si no, ni se anota.
bool HayQuienAnote();

// Un solo estado para toda la ejecución: una vez fallida o terminada, las
// lecturas de números vuelven en seguida y las de cadenas dan "".
enum class EstadoEntrada { Buena, Terminada, Fallida };
EstadoEntrada EstadoDeLaEntrada();
