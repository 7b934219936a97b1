// La consola sobre la plataforma falsa: lo que entra, en ráfagas, y lo que sale.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "plataforma_falsa.h"

class ConsolaDePrueba {
  public:
    // Una entrada redirigida, toda junta.
    explicit ConsolaDePrueba(std::string_view entrada);
    // Con esta plataforma preparada: ráfagas, terminales, escrituras que fallan.
    explicit ConsolaDePrueba(PlataformaFalsa plataforma);
    ~ConsolaDePrueba();
    ConsolaDePrueba(const ConsolaDePrueba&) = delete;
    ConsolaDePrueba& operator=(const ConsolaDePrueba&) = delete;

    // Todo lo escrito hasta ahora.
    std::string Salida();
};

// La palabra que quedó sin leer para la lectura siguiente.
std::string Resto();

// Una entrada redirigida, toda junta.
PlataformaFalsa Guion(std::string_view entrada);
// Un terminal al que llegan estas ráfagas: cada una, lo que se teclea de golpe.
PlataformaFalsa Teclado(std::vector<std::string> rafagas);
