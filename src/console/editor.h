// Un editor de línea para las plataformas que no tienen modo línea propio
// (la web): eco de lo tecleado, Retroceso, Ctrl-U, Enter y Ctrl-D, como en un
// terminal. Recibe las teclas byte a byte y entrega la línea al acabarla.
// Ningún control llega a la línea ni al eco, ni los C0 ni los C1: un eco
// con ellos manejaría el terminal que lo muestra.
#pragma once

#include <cstddef>
#include <string_view>

#include "console/teclas.h"

class EditorDeLinea {
  public:
    enum class Paso {
        Sigue,         // la línea aún no se ha acabado
        Linea,         // Enter, o Ctrl-D con algo tecleado: Linea() es lo entregado
        FinDeEntrada,  // Ctrl-D en una línea vacía
        Interrupcion,  // Ctrl-C: se acaba el programa, como en un terminal
    };

    // Un byte tecleado. siguenMas: si hay más bytes ya llegados tras él (un
    // terminal manda juntos los bytes de una tecla).
    Paso Teclear(unsigned char byte, bool siguenMas);

    // Lo que hay que escribir para que se vea la edición; OlvidarEco lo olvida.
    std::string_view Eco() const { return {eco_, largoEco_}; }
    void OlvidarEco() { largoEco_ = 0; }

    // Lo entregado, con su "\n" tras Enter. Vale hasta el próximo Teclear,
    // que empieza otra línea.
    std::string_view Linea() const { return {linea_, largo_}; }

    // Como en un terminal, una línea no pasa de este largo; lo demás se pierde.
    static constexpr std::size_t LargoMaximo = 4095;

  private:
    void Anadir(unsigned char byte);
    void BorrarCaracter();
    void Ecos(std::string_view texto);

    char linea_[LargoMaximo + 1] = {};
    std::size_t largo_ = 0;
    bool entregada_ = false;
    bool perdiendo_ = false;  // los bytes de un carácter que ya no cabe
    bool c2_ = false;         // un C2 que espera: puede empezar un control C1
    unsigned char escape_[LongitudMaximaDeEscape] = {};
    std::size_t largoEscape_ = 0;
    char eco_[3 * LargoMaximo + 8] = {};  // Ctrl-U borra la línea entera
    std::size_t largoEco_ = 0;
};
