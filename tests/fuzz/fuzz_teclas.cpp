// La tabla de secuencias de escape con cualquier cola tras el ESC.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "console/consola.h"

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
    return 0;
}
