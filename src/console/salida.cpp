// El búfer de salida. En un terminal cada texto se ve en el acto, con los
// números escritos antes de él; si no, todo sale junto al llenarse el búfer.
// Siempre, todo sale antes de una lectura que puede esperar y al final.
#include <cstring>
#include <string_view>

#include "console/consola.h"
#include "console/nucleo.h"
#include "console/plataforma.h"

namespace {

// Los números, lo que más se escribe (16 dígitos por cada valor en binario),
// van al búfer sin mirar si caben ni vaciarlo: caben siempre, porque toda
// otra escritura deja libre al menos la reserva, y el compilador puede
// escribir los 16 dígitos de un valor sin llamar a nada. Ninguna parte del
// programa escribe tantos números seguidos sin un texto entre medias; si
// alguna lo hiciera, los de más pisarían el final del búfer, nunca fuera.
constexpr std::size_t Capacidad = 1 << 16;
constexpr std::size_t Reserva = 256;

char Pendiente[Capacidad];
std::size_t Usados = 0;
// Hasta dónde puede llenarse el búfer tras un texto: en un terminal, nada;
// si no, todo menos la reserva.
std::size_t Aguante = 0;

// Fuera de línea: escribir en el búfer, lo que más se hace, no paga los
// registros que necesita la escritura de verdad.
[[gnu::noinline]] void Vaciar() {
    const bool escrito = Usados == 0 || EscribirBytes(Pendiente, Usados);
    Usados = 0;
    // Nadie lee ya la salida: seguir no tiene sentido, y tampoco acabar bien.
    if (!escrito) AcabarConFallo();
}

// Tras cada texto, la reserva queda libre.
void DejarLaReserva() {
    if (Usados > Aguante) Vaciar();
}

// Lo que no cabe, y todo en un terminal.
[[gnu::noinline]] void EscribirLento(std::string_view texto) {
    if (texto.size() > Capacidad - Usados) {
        Vaciar();
        // Lo que no cabe ni en el búfer vacío sale directamente.
        for (; texto.size() > Capacidad; texto.remove_prefix(Capacidad)) {
            std::memcpy(Pendiente, texto.data(), Capacidad);
            Usados = Capacidad;
            Vaciar();
        }
    }
    std::memcpy(Pendiente + Usados, texto.data(), texto.size());
    Usados += texto.size();
    DejarLaReserva();
}

inline void Escribir(std::string_view texto) {
    if (Usados + texto.size() <= Aguante) [[likely]] {
        std::memcpy(Pendiente + Usados, texto.data(), texto.size());
        Usados += texto.size();
    } else {
        EscribirLento(texto);
    }
}

// Lo más largo que ocupa un número: "-2147483648".
constexpr std::size_t LargoMaximo = 11;

// Las cifras van directamente a su sitio en el búfer, de la última a la
// primera. Sin vaciar nada: es la reserva la que deja sitio.
[[gnu::noinline]] void EscribirCifras(int32_t numero) {
    // Tras él aún cabe un dígito: el índice de un dígito nunca llega a Capacidad.
    constexpr std::size_t Tope = Capacidad - 1 - LargoMaximo;
    if (Usados > Tope) Usados = Tope;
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

inline void EscribirEntero(int32_t numero) {
    if (static_cast<uint32_t>(numero) < 10) [[likely]] {
        Pendiente[Usados] = static_cast<char>('0' + numero);
        Usados = Usados < Capacidad - 1 ? Usados + 1 : Usados;
    } else {
        EscribirCifras(numero);
    }
}

}  // namespace

void ReiniciarSalida(bool salidaEsTerminal) {
    Aguante = salidaEsTerminal ? 0 : Capacidad - Reserva;
    Usados = 0;
}

void VaciarSalida() {
    if (Usados > 0) Vaciar();
}

void LimpiarPantalla() {
    Escribir(SecuenciaDeLimpiar);
}

void EscribirTexto(std::string_view texto) {
    Escribir(texto);
}

void EscribirNumero(int16_t numero) {
    EscribirEntero(numero);
}

void EscribirNumero(uint16_t numero) {
    EscribirEntero(numero);
}

void TerminarLinea() {
    Escribir("\n");
}
