// El guion de una sesión de N opciones con entradas típicas: las seis
// opciones por turno, valores que recorren la palabra, anchos de 1 a 16,
// posiciones del ancho a 16 y cuentas de rotación de -8 a 8. Acaba en "q".
#pragma once

#include <string>

inline std::string GuionTipico(long opciones) {
    std::string guion;
    for (long i = 0; i < opciones; ++i) {
        const unsigned valor = static_cast<unsigned>(i * 7919 % 65536);
        const long ancho = 1 + i % 16;
        guion += static_cast<char>('1' + i % 6);
        switch (i % 6) {
            case 0:
                guion.append(std::to_string(valor)).append("\nx");
                break;
            case 1:
                for (int b = 15; b >= 0; --b)
                    guion += static_cast<char>('0' + ((valor >> b) & 1));
                guion.append("\nx");
                break;
            case 2:
                guion.append(std::to_string(ancho)).append("\n");
                guion.append(std::to_string(ancho + i % (17 - ancho))).append("\nx");
                break;
            case 3:
                guion.append(std::to_string(i % 17 - 8)).append("\nx");
                break;
            default:
                guion += 'x';
                break;
        }
    }
    return guion + "q";
}
