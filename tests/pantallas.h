// Las pantallas de cada opción tal como las ve el usuario tras teclear, una
// sola tabla para todas las plataformas: el programa de Linux en un
// pseudoterminal, el de Windows en la consola de Wine y el de la web en el
// navegador (que la recibe en JSON, de pantallas_json.cpp) tienen que
// dibujar lo mismo. Las teclas son los bytes que manda un terminal.
#pragma once

#include <string>
#include <vector>

inline const std::vector<std::string> Menu = {
    "1. Digite decimal",
    "2. Digite binario",
    "3. Extraer N bits de los 16, desde una posición",
    "4. Rotar a izquierda y derecha",
    "5. Se invierten todos los bits:",
    "6. Bytes menos y más significativo:",
    "Cualquier otro caracter para terminar",
};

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

// Las opciones 3 y 4 sobre 4660, con lo que se teclea y lo que da.
inline PantallaEsperada Extraer(const std::string& nombre, const std::string& N,
                                const std::string& Pos, const std::string& campo) {
    return {nombre,
            Tras(Con4660, {{"terminar", false, "3"},
                           {"N(1 a 16):", true, N + "\r"},
                           {"extraer(" + N + " a 16):", true, Pos + "\r"}}),
            campo,
            {"0001001000110100", "", "Se extraerán N bits de los 16, desde una posición:",
             "Digite el número de bits a extraer N(1 a 16): " + N, "",
             "Digite desde que posición de bit quiere extraer(" + N + " a 16): " + Pos, campo},
            7,
            0};
}

inline PantallaEsperada Rotar(const std::string& nombre, const std::string& cuenta,
                              const std::string& rotado) {
    return {nombre,
            Tras(Con4660, {{"terminar", false, "4"}, {"rotar los bits.", true, cuenta + "\r"}}),
            // El resultado puede ser igual a una rotación de un lugar: lo
            // último que solo sale al final es lo tecleado.
            "izquierda:" + cuenta,
            {"0001001000110100", "", "Se rota un bit hacia la izquierda:", "0010010001101000", "",
             "Se rota un bit hacia la Derecha:", "0000100100011010", "",
             "Digite el número de veces que quiere rotar los bits.",
             "Negativo para la derecha y positivo para la izquierda:" + cuenta, rotado},
            11,
            0};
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
    // Los bordes: lo que el programa acepta sin comprobarlo.
    Extraer("opción 3, ancho 0: el bit de la posición 3", "0", "2", "0000000000000001"),
    Extraer("opción 3, N mayor que la posición", "3", "2", "0000000000000000"),
    Extraer("opción 3, posición 0", "4", "0", "0000000000000000"),
    Rotar("opción 4, 17 lugares", "17", "0010010001101000"),
    Rotar("opción 4, -1", "-1", "0000100100011010"),
    {"opción 1, un número que no empieza por una cifra",
     Tras(Con4660, {{"terminar", false, "1"}, {"65536):", true, "abc\r"}}),
     "0001001000110100",
     {"Digite un número entero en base decimal(0 al 65536): abc", "0001001000110100"},
     2,
     0},
    // La posición empieza en 0: con el valor 1, un N que no se lee (también
    // queda en 0) extrae el bit de la posición 1.
    {"opción 3 antes de ninguna otra, con un N que no se lee",
     {{"terminar", false, "1"},
      {"65536):", true, "1\r"},
      {"0000000000000001", false, "z"},
      {"terminar", false, "3"},
      {"N(1 a 16):", true, "abc\r"}},
     "(0 a 16): 0000000000000001",
     {"0000000000000001", "", "Se extraerán N bits de los 16, desde una posición:",
      "Digite el número de bits a extraer N(1 a 16): abc", "",
      "Digite desde que posición de bit quiere extraer(0 a 16): 0000000000000001"},
     6,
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
