// Una sesión entera del menú con cualquier entrada redirigida.
#include <cstdint>

#include "console/consola.h"
#include "entrada_de_fuzz.h"
#include "menu.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t cuantos) {
    AbrirConsolaSobre(datos, cuantos);
    EjecutarMenu();  // cada vuelta del menú toma al menos un byte: siempre acaba
    CerrarConsola();
    ComprobarElContrato();
    return 0;
}
