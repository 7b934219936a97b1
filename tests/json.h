// Un texto como cadena de JSON, para las herramientas que dan a las pruebas
// de la página lo que hace el programa: los bytes tal cual, salvo las
// comillas, la barra y los de control, escapados.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

inline std::string Json(std::string_view texto) {
    std::string salida = "\"";
    for (char c : texto) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            salida += '\\';
            salida += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            salida += escape;
        } else {
            salida += c;
        }
    }
    return salida + "\"";
}
