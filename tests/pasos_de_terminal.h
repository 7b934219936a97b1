// Los pasos con los que las pruebas de terminal llevan al programa de una
// pantalla a otra, y lo que comprueban al acabar.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "estado_del_proceso.h"
#include "pantallas.h"
#include "terminal_de_prueba.h"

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

// Lleva el programa a la pantalla y la compara entera. conModos: esperar
// también a que el terminal esté en el modo de cada lectura (en Linux, para
// que el eco de lo tecleado no se adelante a él).
inline void ComprobarPantalla(TerminalDePrueba& t, const PantallaEsperada& p, bool conModos) {
    SCOPED_TRACE(p.nombre);
    for (const Paso& paso : p.pasos) {
        ASSERT_TRUE(t.EsperarTexto(paso.esperar)) << paso.esperar;
        if (conModos) {
            ASSERT_TRUE(paso.enLinea ? t.EsperarModoLinea() : t.EsperarModoCrudo());
            ASSERT_TRUE(EsperarLectura(t.Pid()));
        }
        t.Teclear(paso.teclas);
    }
    ASSERT_TRUE(t.EsperarTexto(p.ultimo)) << p.ultimo;
    // El cursor en su sitio: ya se ha dibujado todo, también el fin de línea.
    EXPECT_TRUE(t.EsperarCursor(p.fila, p.columna));
    if (conModos) {
        ASSERT_TRUE(t.EsperarModoCrudo());
        ASSERT_TRUE(EsperarLectura(t.Pid()));  // la pantalla ya está entera
    }
    EsperarPantalla(t, p.filas);
    EXPECT_EQ(t.FilaDelCursor(), p.fila);
    EXPECT_EQ(t.ColumnaDelCursor(), p.columna);
}

inline bool EsperarParado(pid_t pid) {
    return EsperarEstado(pid, 'T');
}

// Tras SIGCONT: ya no está parado y vuelve a dormir en su lectura, así que
// lo que hace al seguir ya está hecho.
inline bool EsperarQueSigaEsperando(pid_t pid) {
    return EsperarLectura(pid);
}
