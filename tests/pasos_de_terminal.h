// Los pasos con los que las pruebas de terminal llevan al programa de una
// pantalla a otra, y lo que comprueban al acabar.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "terminal_de_prueba.h"

inline const std::vector<std::string> Menu = {
    "1. Digite decimal",
    "2. Digite binario",
    "3. Extraer N bits de los 16, desde una posición",
    "4. Rotar a izquierda y derecha",
    "5. Se invierten todos los bits:",
    "6. Bytes menos y más significativo:",
    "Cualquier otro caracter para terminar",
};

// Las filas de arriba son estas y las demás están vacías.
inline void EsperarPantalla(const TerminalDePrueba& t, const std::vector<std::string>& filas) {
    for (std::size_t f = 0; f < 24; ++f) {
        const std::string esperada = f < filas.size() ? filas[f] : "";
        EXPECT_EQ(t.Fila(static_cast<int>(f)), esperada) << "fila " << f;
    }
}

inline void AlMenu(TerminalDePrueba& t) {
    ASSERT_TRUE(t.EsperarTexto("terminar"));
    ASSERT_TRUE(t.EsperarModoCrudo());
}

// Opción 1 con un número, hasta la pausa.
inline void OpcionUno(TerminalDePrueba& t, const std::string& numero) {
    ASSERT_NO_FATAL_FAILURE(AlMenu(t));
    t.Teclear("1");
    ASSERT_TRUE(t.EsperarTexto("65536):"));
    ASSERT_TRUE(t.EsperarModoLinea());
    t.Teclear(numero + "\r");
    ASSERT_TRUE(t.EsperarModoCrudo());
}

inline void TerminaBien(TerminalDePrueba& t) {
    const int estado = t.EsperarFin();
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << estado;
    EXPECT_TRUE(MismosAjustes(t.Ajustes(), t.AjustesIniciales()));
}
