// Una plataforma de mentira para probar el núcleo de la consola sin sistema:
// la entrada llega en ráfagas escritas de antemano, la salida se guarda, y se
// anota cuándo se entra y se sale del modo tecla.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "console/hechos.h"
#include "opciones/anotacion.h"

// Un texto anotado se guarda entero: el suyo es del diálogo, que sigue.
template <typename T>
struct Guardado {
    using Tipo = T;
};
template <>
struct Guardado<const char*> {
    using Tipo = std::string;
};

// Lo anotado, leído por sus nombres: los campos de las opciones y, tras
// ellos, los que pone la consola.
struct Anotada {
#define BITS16_MIEMBRO(tipo, nombre) Guardado<tipo>::Tipo nombre{};
    BITS16_CAMPOS_DE_ANOTACION(BITS16_MIEMBRO)
    BITS16_HECHOS_DE_LA_CONSOLA(BITS16_MIEMBRO)
#undef BITS16_MIEMBRO
};

struct PlataformaFalsa {
    // Lo que se prepara antes de AbrirConsola.
    // Cada una llega junta; entre ellas, una pausa. Una vacía es un Ctrl-D.
    std::vector<std::string> rafagas;
    bool entradaEsTerminal = false;
    bool salidaEsTerminal = false;
    bool seguidas = false;        // sin pausa entre ráfagas: la siguiente llega pronto
    int escriturasQueSalen = -1;  // tras estas, EscribirBytes falla; -1: nunca
    // Cada anotación se lee por sus nombres y se comprueba el contrato; sin
    // ello (los objetivos de fuzz), solo se cuentan, y la plataforma cuesta
    // lo que una de verdad.
    bool comprobarAnotaciones = true;
    // Si cada anotación leída se guarda en anotaciones (los objetivos de
    // fuzz solo miran el contrato).
    bool guardarAnotaciones = true;

    // Lo que se ve después.
    std::string salida;
    std::string avisos;  // lo escrito en la salida de errores
    int escrituras = 0;
    int lecturas = 0;
    int esperasBreves = 0;  // las veces que se preguntó si llegan más pronto
    int vecesEnModoTecla = 0;
    bool enModoTecla = false;
    bool cerrada = false;
    bool errorDeContrato = false;  // el núcleo pidió algo que el contrato no deja
    std::vector<Anotada> anotaciones;
    std::size_t anotacionesSinComprobar = 0;
    std::size_t rafaga = 0;  // la que se está leyendo
    std::size_t leido = 0;   // lo tomado de ella
};

// La única que hay. AbrirConsola la deja como está: se prepara antes.
PlataformaFalsa& Falsa();

// Lo que lanza TerminarProceso, para verlo en una prueba sin acabar con ella.
struct ProcesoTerminado {
    int estado;
};
