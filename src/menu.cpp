#include "menu.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "bits/bits.h"
#include "console/consola.h"

namespace {

// Lo que el menú guarda de una opción a otra. N es a la vez el ancho de la
// opción 3 y la cuenta de la opción 4: la una ve lo que dejó la otra.
struct Variables {
    uint16_t Decimal = 0;
    uint16_t N = 0;
    int16_t Pos = 0;
};

void DigitarDecimal(uint16_t& Decimal) {
    EscribirTexto("Digite un número entero en base decimal(0 al 65536): ");
    LeerNumero(Decimal);
    EscribirBitsDeEntero(Decimal);
    Anotar({.opcion = 1, .hecha = true, .valor = Decimal, .resultado = Decimal});
}

struct Opcion {
    char tecla;
    std::string_view texto;
    void (*dialogo)(Variables&);
};

// Cada diálogo recibe por referencia solo lo que puede cambiar.
constexpr Opcion Menu[] = {
    {'1', "1. Digite decimal\n", [](Variables& v) { DigitarDecimal(v.Decimal); }},
    {'2', "2. Digite binario\n", [](Variables& v) { DigitarBinario(v.Decimal); }},
    {'3', "3. Extraer N bits de los 16, desde una posición\n",
     [](Variables& v) { ExtraerBits(v.Decimal, v.N, v.Pos); }},
    {'4', "4. Rotar a izquierda y derecha\n",
     [](Variables& v) { RotarIzquierdaYDerecha(v.Decimal, v.N); }},
    {'5', "5. Se invierten todos los bits:\n",
     [](Variables& v) { InvertirTodosLosBits(v.Decimal); }},
    {'6', "6. Bytes menos y más significativo:\n", [](Variables& v) { MostrarBytes(v.Decimal); }},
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
    Variables variables;
    for (;;) {
        LimpiarPantalla();
        EscribirTexto({TextosDelMenu.data(), TextosDelMenu.size()});
        Anotar({.valor = variables.Decimal});
        // Con signo, como el carácter que es: los códigos 128 a 255 no son opciones.
        const signed char opcion = static_cast<signed char>(LeerTecla());
        LimpiarPantalla();
        const Opcion* elegida = Buscar(opcion);
        if (elegida == nullptr) return;
        // Lo que la opción tiene al empezar, antes de pedir nada.
        Anotar({.opcion = elegida->tecla - '0',
                .valor = variables.Decimal,
                .N = variables.N,
                .Pos = variables.Pos});
        elegida->dialogo(variables);
        LeerTecla();  // la pausa: cualquier tecla vuelve al menú
    }
}
