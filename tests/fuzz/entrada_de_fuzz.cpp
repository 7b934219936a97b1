/*
 * Puts a fresh fake platform in place before opening the console, so no input queued by one fuzz
 * run reaches the next.
 */
#include "entrada_de_fuzz.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "../plataforma_falsa.h"
#include "console/consola.h"

void AbrirConsolaSobre(const uint8_t* bytes, std::size_t cuantos) {
    Falsa() = PlataformaFalsa();
    Falsa().rafagas = {std::string(bytes, bytes + cuantos)};
    Falsa().guardarAnotaciones = false;
    AbrirConsola();
}

void AbrirTecladoSobre(const uint8_t* bytes, std::size_t cuantos) {
    PlataformaFalsa f;
    f.entradaEsTerminal = f.salidaEsTerminal = true;
    f.guardarAnotaciones = false;
    f.rafagas.emplace_back();
    for (std::size_t i = 0; i < cuantos; ++i) {
        // The 0xff itself is dropped: 31 ff 32 gives the bursts "1" and "2", and a leading,
        // trailing or doubled one leaves an empty burst.
        if (bytes[i] == 0xff) {
            f.rafagas.emplace_back();
        } else {
            f.rafagas.back() += static_cast<char>(bytes[i]);
        }
    }
    Falsa() = std::move(f);
    AbrirConsola();
}

void ComprobarElContrato() {
    if (Falsa().errorDeContrato) std::abort();
}
