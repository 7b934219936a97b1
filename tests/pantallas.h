// Las pantallas de cada opción tal como las ve el usuario tras teclear, una
// sola tabla para todas las plataformas: el programa de Linux en un
// pseudoterminal y el de Windows en la consola de Wine tienen que dibujar
// lo mismo.
#pragma once

#include <string>
#include <vector>

#include "pasos_de_terminal.h"

// Lo que se espera ver antes de teclear, y en qué lectura queda el programa.
struct Paso {
    std::string esperar;
    bool enLinea;  // leyendo una línea; si no, una tecla
    std::string teclas;
};

struct PantallaEsperada {
    std::string nombre;
    std::vector<Paso> pasos;  // desde el menú
    std::string ultimo;       // el texto con el que se sabe que ya está todo
    std::vector<std::string> filas;
    int fila, columna;  // el cursor, ya en la pausa
};

// 4660 como valor actual, y de vuelta al menú.
inline const std::vector<Paso> Con4660 = {
    {"terminar", false, "1"}, {"65536):", true, "4660\r"}, {"0001001000110100", false, "z"}};

inline std::vector<Paso> Tras(std::vector<Paso> antes, const std::vector<Paso>& despues) {
    antes.insert(antes.end(), despues.begin(), despues.end());
    return antes;
}

inline const std::vector<PantallaEsperada> Pantallas = {
    {"el menú", {}, "terminar", Menu, 6, 37},
    {"opción 1",
     {{"terminar", false, "1"}, {"65536):", true, "4660\r"}},
     "0001001000110100",
     {"Digite un número entero en base decimal(0 al 65536): 4660", "0001001000110100"},
     2,
     0},
    {"opción 1, corrigiendo con Retroceso",
     {{"terminar", false, "1"},
      {"65536):", true,
       "46x\x7f"
       "60\r"}},
     "0001001000110100",
     {"Digite un número entero en base decimal(0 al 65536): 4660", "0001001000110100"},
     2,
     0},
    {"opción 2",
     {{"terminar", false, "2"}, {"Entero:", true, "101\r"}},
     "Como entero = 5",
     {"Digite un numero en Binario (maximo 16 Digitos).",
      "A continuación se mostrara su representación como Entero: 101", "Como entero = 5"},
     2,
     15},
    {"opción 3",
     Tras(Con4660,
          {{"terminar", false, "3"}, {"N(1 a 16):", true, "4\r"}, {"(4 a 16):", true, "8\r"}}),
     "0000000000000011",
     {"0001001000110100", "", "Se extraerán N bits de los 16, desde una posición:",
      "Digite el número de bits a extraer N(1 a 16): 4", "",
      "Digite desde que posición de bit quiere extraer(4 a 16): 8", "0000000000000011"},
     7,
     0},
    {"opción 4",
     Tras(Con4660, {{"terminar", false, "4"}, {"rotar los bits.", true, "-3\r"}}),
     "1000001001000110",
     {"0001001000110100", "", "Se rota un bit hacia la izquierda:", "0010010001101000", "",
      "Se rota un bit hacia la Derecha:", "0000100100011010", "",
      "Digite el número de veces que quiere rotar los bits.",
      "Negativo para la derecha y positivo para la izquierda:-3", "1000001001000110"},
     11,
     0},
    {"opción 5",
     Tras(Con4660, {{"terminar", false, "5"}}),
     "0010110001001000",
     {"0001001000110100", "", "Se invierten todos los bits:", "0010110001001000"},
     4,
     0},
    {"opción 6",
     Tras(Con4660, {{"terminar", false, "6"}}),
     "Intercambio de bytes    : 0011010000010010",
     {"0001001000110100", "", "Byte más significativo  : 0000000000010010", "",
      "Byte menos significativo: 0000000000110100", "",
      "Intercambio de bytes    : 0011010000010010"},
     7,
     0},
};

// Lleva el programa a la pantalla y la compara entera. conModos: esperar
// también a que el terminal esté en el modo de cada lectura (en Linux, para
// que el eco de lo tecleado no se adelante a él).
inline void ComprobarPantalla(TerminalDePrueba& t, const PantallaEsperada& p, bool conModos) {
    SCOPED_TRACE(p.nombre);
    for (const Paso& paso : p.pasos) {
        ASSERT_TRUE(t.EsperarTexto(paso.esperar)) << paso.esperar;
        if (conModos) {
            ASSERT_TRUE(paso.enLinea ? t.EsperarModoLinea() : t.EsperarModoCrudo());
        }
        t.Teclear(paso.teclas);
    }
    ASSERT_TRUE(t.EsperarTexto(p.ultimo)) << p.ultimo;
    // El cursor en su sitio: ya se ha dibujado todo, también el fin de línea.
    EXPECT_TRUE(t.EsperarCursor(p.fila, p.columna));
    if (conModos) {
        ASSERT_TRUE(t.EsperarModoCrudo());
    }
    EsperarPantalla(t, p.filas);
    EXPECT_EQ(t.FilaDelCursor(), p.fila);
    EXPECT_EQ(t.ColumnaDelCursor(), p.columna);
}
