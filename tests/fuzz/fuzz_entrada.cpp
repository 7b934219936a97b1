// Cualquier entrada servida a cualquier mezcla de lecturas de teclas,
// números y cadenas. Los primeros bytes dicen qué lecturas se hacen, por
// turno, y si la entrada es un teclado o un guion; el resto es la entrada.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "console/consola.h"
#include "entrada_de_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t cuantos) {
    if (cuantos < 2) return 0;
    const std::size_t lecturas = std::min<std::size_t>(1 + datos[0] % 16, cuantos - 1);
    const uint8_t* orden = datos + 1;
    const uint8_t* entrada = datos + 1 + lecturas;
    if ((datos[0] & 0x10) != 0) {
        AbrirTecladoSobre(entrada, cuantos - 1 - lecturas);
    } else {
        AbrirConsolaSobre(entrada, cuantos - 1 - lecturas);
    }
    EstadoEntrada antes = EstadoDeLaEntrada();
    // Cada vuelta toma un byte o se encuentra con el final: basta con esto.
    const std::size_t vueltas = 2 * cuantos + 8;
    for (std::size_t i = 0; i < vueltas; ++i) {
        const uint8_t que = orden[i % lecturas];
        switch (que % 4) {
            case 0: {
                const int tecla = LeerTecla();
                if (tecla < 0 || tecla > 255) std::abort();
                break;
            }
            case 1: {
                uint16_t n = 0;
                LeerNumero(n);
                break;
            }
            case 2: {
                int16_t n = 0;
                LeerNumero(n);
                break;
            }
            default: {
                char cadena[20];
                std::memset(cadena, 'x', sizeof cadena);
                const std::size_t capacidad = 2 + que % 19;
                LeerCadena(cadena, capacidad);
                if (std::strlen(cadena) >= capacidad) std::abort();
                if (EstadoDeLaEntrada() != EstadoEntrada::Buena && antes != EstadoEntrada::Buena &&
                    cadena[0] != '\0') {
                    std::abort();  // tras fallar o acabarse, la cadena es ""
                }
            }
        }
        // Una vez fallida o terminada, la entrada no vuelve a estar bien.
        const EstadoEntrada ahora = EstadoDeLaEntrada();
        if (antes != EstadoEntrada::Buena && ahora == EstadoEntrada::Buena) std::abort();
        antes = ahora;
    }
    CerrarConsola();
    ComprobarElContrato();
    return 0;
}
