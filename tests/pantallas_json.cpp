// La tabla de pantallas en JSON, para las pruebas del navegador: así la web
// se compara con las mismas pantallas que Linux y Windows.
#include <cstdio>
#include <string>

#include "json.h"
#include "pantallas.h"

namespace {

// An empty list gives [], since the comma goes before an element and the first one has none.
template <typename T, typename F>
std::string Lista(const std::vector<T>& elementos, F convertir) {
    std::string salida = "[";
    for (std::size_t i = 0; i < elementos.size(); ++i)
        salida += (i > 0 ? "," : "") + convertir(elementos[i]);
    return salida + "]";
}

}  // namespace

int main() {
    const std::string json = Lista(Pantallas, [](const PantallaEsperada& p) {
        const std::string pasos = Lista(p.pasos, [](const Paso& paso) {
            return "{\"esperar\":" + Json(paso.esperar) +
                   ",\"enLinea\":" + (paso.enLinea ? "true" : "false") +
                   ",\"teclas\":" + Json(paso.teclas) + "}";
        });
        return "{\"nombre\":" + Json(p.nombre) + ",\"pasos\":" + pasos +
               ",\"ultimo\":" + Json(p.ultimo) + ",\"filas\":" + Lista(p.filas, Json) +
               ",\"fila\":" + std::to_string(p.fila) + ",\"columna\":" + std::to_string(p.columna) +
               "}";
    });
    std::puts(json.c_str());
}
