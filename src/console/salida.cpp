// El búfer de salida. En un terminal cada texto se ve en el acto, con los
// números escritos antes de él; si no, todo sale junto al llenarse el búfer.
// Siempre, todo sale antes de una lectura que puede esperar y al final, y
// nada se pierde: cada escritura mira antes si cabe, salvo las cifras de un
// tramo que ya apartó su sitio de una vez.
#include <cassert>
#include <cstring>
#include <string_view>

#include "console/consola.h"
#include "console/nucleo.h"
#include "console/plataforma.h"

namespace {

constexpr std::size_t Capacidad = 1 << 16;

char Pendiente[Capacidad];
std::size_t Usados = 0;
// Hasta dónde puede llenarse el búfer tras un texto: en un terminal, nada
// (cada texto se ve en el acto); si no, todo.
std::size_t Aguante = 0;
// Hasta dónde llega el sitio apartado con ApartarSalida: ninguna cifra
// apartada pasa de ahí, y nunca pasa del búfer.
std::size_t FinDelApartado = 0;

// Fuera de línea: escribir en el búfer, lo que más se hace, no paga los
// registros que necesita la escritura de verdad.
// Lo apartado se acaba aquí: lo que quede por escribir ya no tiene sitio.
[[gnu::noinline]] void Vaciar() {
    const bool escrito = Usados == 0 || EscribirBytes(Pendiente, Usados);
    Usados = FinDelApartado = 0;
    // Nadie lee ya la salida: seguir no tiene sentido, y tampoco acabar bien.
    if (!escrito) AcabarConFallo();
}

// Deja libres al menos cuantos bytes (nunca más que el búfer entero).
void DejarSitio(std::size_t cuantos) {
    if (cuantos > Capacidad - Usados) Vaciar();
}

// Lo que no cabe, y todo en un terminal.
[[gnu::noinline]] void EscribirLento(std::string_view texto) {
    DejarSitio(texto.size());
    // Lo que no cabe ni en el búfer vacío sale directamente, a trozos.
    for (; texto.size() > Capacidad; texto.remove_prefix(Capacidad)) {
        std::memcpy(Pendiente, texto.data(), Capacidad);
        Usados = Capacidad;
        Vaciar();
    }
    std::memcpy(Pendiente + Usados, texto.data(), texto.size());
    Usados += texto.size();
    if (Usados > Aguante) Vaciar();
}

inline void Escribir(std::string_view texto) {
    if (Usados + texto.size() <= Aguante) [[likely]] {
        std::memcpy(Pendiente + Usados, texto.data(), texto.size());
        Usados += texto.size();
    } else {
        EscribirLento(texto);
    }
}

// Una cifra sin sitio apartado, o más sitio del que hay, es un fallo del
// programa: en cualquier construcción, mejor acabar que escribir fuera del búfer.
[[noreturn, gnu::noinline, gnu::cold]] void SinSitioApartado() {
    AcabarConFallo();
}

// Lo más largo que ocupa un número: "-2147483648".
constexpr std::size_t LargoMaximo = 11;

// Las cifras van directamente a su sitio en el búfer, de la última a la
// primera, con el sitio ya comprobado.
[[gnu::noinline]] void EscribirCifras(int32_t numero) {
    DejarSitio(LargoMaximo);
    const bool negativo = numero < 0;
    uint32_t resto = negativo ? 0u - static_cast<uint32_t>(numero) : static_cast<uint32_t>(numero);
    std::size_t cifras = 1;
    for (uint32_t r = resto; r >= 10; r /= 10)
        ++cifras;
    if (negativo) Pendiente[Usados++] = '-';
    Usados += cifras;
    for (char* p = Pendiente + Usados; cifras > 0; --cifras, resto /= 10) {
        *--p = static_cast<char>('0' + resto % 10);
    }
}

}  // namespace

void ReiniciarSalida(bool salidaEsTerminal) {
    Aguante = salidaEsTerminal ? 0 : Capacidad;
    Usados = FinDelApartado = 0;
}

void VaciarSalida() {
    if (Usados > 0) Vaciar();
}

// En un terminal, la secuencia sale sola: lo pendiente va antes.
void LimpiarPantalla() {
    if (Aguante == 0) VaciarSalida();
    Escribir(SecuenciaDeLimpiar);
}

void EscribirTexto(std::string_view texto) {
    Escribir(texto);
}

void EscribirNumero(int16_t numero) {
    EscribirCifras(numero);
}

void EscribirNumero(uint16_t numero) {
    EscribirCifras(numero);
}

void ApartarSalida(std::size_t cuantos) {
    if (cuantos > Capacidad) SinSitioApartado();
    DejarSitio(cuantos);
    FinDelApartado = Usados + cuantos;
}

void EscribirCifraApartada(int16_t cifra) {
    assert(cifra >= 0 && cifra <= 9);
    // Una comparación en registros: lo que sigue a un fallo no vuelve, y el
    // compilador no tiene que volver a leer nada tras cada cifra.
    if (Usados >= FinDelApartado) [[unlikely]]
        SinSitioApartado();
    Pendiente[Usados++] = static_cast<char>('0' + cifra);
}

void TerminarLinea() {
    Escribir("\n");
}
