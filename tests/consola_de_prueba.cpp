/*
 * Opens the console over the fake platform and gives back what it wrote. The platform is shared
 * through Falsa(), so a second ConsolaDePrueba replaces the state of the first.
 */
#include "consola_de_prueba.h"

#include <utility>

#include "console/consola.h"

ConsolaDePrueba::ConsolaDePrueba(std::string_view entrada) : ConsolaDePrueba(Guion(entrada)) {}

ConsolaDePrueba::ConsolaDePrueba(PlataformaFalsa plataforma) {
    // The fake goes in first, so that the console opens on it.
    Falsa() = std::move(plataforma);
    AbrirConsola();
}

ConsolaDePrueba::~ConsolaDePrueba() {
    // Destructors are noexcept by default: an exception leaving this one would end the whole test
    // program.
    try {
        CerrarConsola();
    } catch (const ProcesoTerminado&) {  // una escritura que falla a propósito
    }
}

std::string ConsolaDePrueba::Salida() {
    CerrarConsola();  // escribe lo pendiente; la consola sigue abierta
    return Falsa().salida;
}

PlataformaFalsa Guion(std::string_view entrada) {
    PlataformaFalsa f;
    f.rafagas = {std::string(entrada)};
    return f;
}

PlataformaFalsa Teclado(std::vector<std::string> rafagas) {
    PlataformaFalsa f;
    f.rafagas = std::move(rafagas);
    f.entradaEsTerminal = f.salidaEsTerminal = true;
    return f;
}

std::string Resto() {
    char resto[64];
    LeerCadena(resto, sizeof resto);
    return resto;
}
