// La tabla de secuencias de escape con cualquier cola tras el ESC, y los
// caracteres UTF-8 de un teclado con cualquier byte delante.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "console/teclas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t cuantos) {
    if (cuantos == 0) return 0;
    const bool completa = (datos[0] & 1) != 0;
    std::vector<unsigned char> bytes(datos, datos + cuantos);
    bytes[0] = CodigoEsc;
    const Secuencia s = DecodificarEscape(bytes.data(), bytes.size(), completa);
    // Nunca toma más de lo que hay, y con todo a la vista siempre decide.
    if (s.longitud > bytes.size()) std::abort();
    if (completa && s.longitud == 0) std::abort();
    if (s.longitud == 1 && s.codigo != CodigoEsc) std::abort();
    if (s.longitud > 1 && (s.codigo == CodigoEsc || (s.codigo >= '1' && s.codigo <= '6'))) {
        std::abort();
    }
    // Lo decidido no cambia por lo que llegue después.
    if (s.longitud > 0 && s.longitud < bytes.size()) {
        const Secuencia corta = DecodificarEscape(bytes.data(), s.longitud, true);
        if (corta.longitud != s.longitud || corta.codigo != s.codigo) std::abort();
    }
    // Un carácter es una tecla de 128 a 255, y lo decidido tampoco cambia.
    bytes[0] = datos[0] | 0x80;
    const Secuencia c = DecodificarCaracter(bytes.data(), bytes.size(), completa);
    if (c.longitud > bytes.size() || c.longitud > 4) std::abort();
    if (completa && c.longitud == 0) std::abort();
    if (c.longitud > 0 && (c.codigo < 128 || c.codigo > 255)) std::abort();
    if (c.longitud > 0 && c.longitud < bytes.size()) {
        const Secuencia corto = DecodificarCaracter(bytes.data(), c.longitud, true);
        if (corto.longitud != c.longitud || corto.codigo != c.codigo) std::abort();
    }
    return 0;
}
