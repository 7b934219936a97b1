#include "menu.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "console/consola.h"
#include "opciones/opciones.h"

namespace {

// El valor actual y las dos entradas que el menú guarda de una opción a
// otra. N es a la vez el ancho de la opción 3 y la cuenta de la opción 4: la
// una ve lo que dejó la otra.
struct EstadoDelMenu {
    uint16_t Decimal = 0;
    uint16_t N = 0;
    int16_t Pos = 0;
};

struct Opcion {
    char tecla;
    std::string_view texto;
    void (*dialogo)(EstadoDelMenu&);
};

// Cada diálogo recibe por referencia solo lo que puede cambiar.
constexpr Opcion Menu[] = {
    {'1', "1. Digite decimal\n", [](EstadoDelMenu& e) { DigitarDecimal(e.Decimal); }},
    {'2', "2. Digite binario\n", [](EstadoDelMenu& e) { DigitarBinario(e.Decimal); }},
    {'3', "3. Extraer N bits de los 16, desde una posición\n",
     [](EstadoDelMenu& e) { ExtraerBits(e.Decimal, e.N, e.Pos); }},
    {'4', "4. Rotar a izquierda y derecha\n",
     [](EstadoDelMenu& e) { RotarIzquierdaYDerecha(e.Decimal, e.N); }},
    {'5', "5. Se invierten todos los bits:\n",
     [](EstadoDelMenu& e) { InvertirTodosLosBits(e.Decimal); }},
    {'6', "6. Bytes menos y más significativo:\n",
     [](EstadoDelMenu& e) { MostrarBytes(e.Decimal); }},
};

constexpr std::string_view Terminar = "Cualquier otro caracter para terminar";

// Los siete textos del menú, uno tras otro en un solo texto hecho al
// compilar: el menú sale de una vez en lugar de en siete escrituras.
constexpr std::size_t LargoDelMenu() {
    std::size_t largo = Terminar.size();
    for (const Opcion& o : Menu)
        largo += o.texto.size();
    return largo;
}

constexpr std::array<char, LargoDelMenu()> TextosDelMenu = [] {
    std::array<char, LargoDelMenu()> texto{};
    auto destino = texto.begin();
    for (const Opcion& o : Menu)
        destino = std::copy(o.texto.begin(), o.texto.end(), destino);
    std::copy(Terminar.begin(), Terminar.end(), destino);
    return texto;
}();

const Opcion* Buscar(signed char opcion) {
    for (const Opcion& o : Menu) {
        if (o.tecla == opcion) return &o;
    }
    return nullptr;
}

}  // namespace

void EjecutarMenu() {
    EstadoDelMenu estado;
    for (;;) {
        LimpiarPantalla();
        EscribirTexto({TextosDelMenu.data(), TextosDelMenu.size()});
        Anotar({.valor = estado.Decimal});
        // Con signo, como el carácter que es: los códigos 128 a 255 no son opciones.
        const signed char opcion = static_cast<signed char>(LeerTecla());
        LimpiarPantalla();
        const Opcion* elegida = Buscar(opcion);
        if (elegida == nullptr) return;
        // Lo que la opción tiene al empezar, antes de pedir nada.
        Anotar({.opcion = elegida->tecla - '0',
                .valor = estado.Decimal,
                .N = estado.N,
                .Pos = estado.Pos});
        elegida->dialogo(estado);
        LeerTecla();  // la pausa: cualquier tecla vuelve al menú
    }
}
