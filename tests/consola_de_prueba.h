// La consola sobre dos ficheros en memoria: lo que entra y lo que sale.
#pragma once

#include <string>
#include <string_view>

class ConsolaDePrueba {
  public:
    explicit ConsolaDePrueba(std::string_view entrada);
    ~ConsolaDePrueba();
    ConsolaDePrueba(const ConsolaDePrueba&) = delete;
    ConsolaDePrueba& operator=(const ConsolaDePrueba&) = delete;

    // Todo lo escrito hasta ahora.
    std::string Salida();

  private:
    int entrada_;
    int salida_;
};
