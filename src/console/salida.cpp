// El búfer de salida. En un terminal cada escritura se ve en el acto; si no,
// todo sale junto antes de una lectura que puede esperar, al llenarse el
// búfer y al final.
#include <cstring>
#include <string_view>

#include "console/consola.h"
#include "console/nucleo.h"
#include "console/plataforma.h"

namespace {

bool SalidaEsTerminal = false;
char Pendiente[1 << 16];
std::size_t Usados = 0;
// Hasta dónde puede llenarse el búfer sin escribirlo: en un terminal, nada.
std::size_t Aguante = 0;

// Fuera de línea: así escribir un carácter en el búfer, lo que más se hace,
// no paga los registros que necesita la escritura de verdad.
[[gnu::noinline]] void Vaciar() {
    const bool escrito = Usados == 0 || EscribirBytes(Pendiente, Usados);
    Usados = 0;
    // Nadie lee ya la salida: seguir no tiene sentido, y tampoco acabar bien.
    if (!escrito) AcabarConFallo();
}

// Lo que no cabe, y todo en un terminal.
[[gnu::noinline]] void EscribirLento(std::string_view texto) {
    if (texto.size() > sizeof Pendiente - Usados) {
        Vaciar();
        // Lo que no cabe ni en el búfer vacío sale directamente.
        for (; texto.size() > sizeof Pendiente; texto.remove_prefix(sizeof Pendiente)) {
            std::memcpy(Pendiente, texto.data(), sizeof Pendiente);
            Usados = sizeof Pendiente;
            Vaciar();
        }
    }
    std::memcpy(Pendiente + Usados, texto.data(), texto.size());
    Usados += texto.size();
    if (SalidaEsTerminal) Vaciar();
}

inline void Escribir(std::string_view texto) {
    if (texto.size() <= Aguante - Usados) [[likely]] {
        std::memcpy(Pendiente + Usados, texto.data(), texto.size());
        Usados += texto.size();
    } else {
        EscribirLento(texto);
    }
}

// Las cifras van directamente a su sitio en el búfer, de la última a la primera.
[[gnu::noinline]] void EscribirCifras(int32_t numero) {
    if (sizeof Pendiente - Usados < 8) Vaciar();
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
    if (SalidaEsTerminal) Vaciar();
}

// Los dígitos binarios son la mayoría de los números que se escriben: un
// dígito que puede esperar en el búfer se escribe aquí mismo, y todo lo
// demás, en EscribirCifras.
inline void EscribirEntero(int32_t numero) {
    if (static_cast<uint32_t>(numero) < 10 && Usados < Aguante) [[likely]] {
        Pendiente[Usados++] = static_cast<char>('0' + numero);
    } else {
        EscribirCifras(numero);
    }
}

}  // namespace

void ReiniciarSalida(bool salidaEsTerminal) {
    SalidaEsTerminal = salidaEsTerminal;
    Aguante = salidaEsTerminal ? 0 : sizeof Pendiente;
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
