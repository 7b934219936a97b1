// Abrir y cerrar la consola: cada apertura empieza limpia.
#include <gtest/gtest.h>

#include <string>

#include "consola_de_prueba.h"
#include "console/consola.h"

namespace {

using enum EstadoEntrada;

// Abrir otra vez empieza de cero: nada de la línea a medio leer ni del
// estado de antes; cerrar cierra también la plataforma.
TEST(AbrirConsola, OtraVezEmpiezaLimpiaYCerrarCierraLaPlataforma) {
    {
        ConsolaDePrueba consola("15 7\nabc");
        uint16_t valor = 0;
        LeerNumero(valor);
        EXPECT_EQ(LeerTecla(), 'a');
        LeerNumero(valor);
        EXPECT_EQ(valor, 7);
        LeerNumero(valor);
        EXPECT_EQ(EstadoDeLaEntrada(), Fallida);
        CerrarConsola();
        EXPECT_TRUE(Falsa().cerrada);
    }
    {
        ConsolaDePrueba consola("9\n");
        EXPECT_FALSE(Falsa().cerrada);
        EXPECT_EQ(EstadoDeLaEntrada(), Buena);
        uint16_t valor = 0;
        LeerNumero(valor);
        EXPECT_EQ(valor, 9);
        EXPECT_EQ(Resto(), "");
    }
    // Una sesión que acaba con una línea a medias no deja su resto a la siguiente.
    {
        ConsolaDePrueba consola("15 7\n");
        uint16_t valor = 0;
        LeerNumero(valor);
        EXPECT_EQ(valor, 15);
    }
    ConsolaDePrueba consola("9\n");
    uint16_t valor = 0;
    LeerNumero(valor);
    EXPECT_EQ(valor, 9);
}

// Lo que deja una sesión sin acabar, la segunda mitad de una tecla de
// cursor y lo escrito sin vaciar, no llega a la siguiente.
TEST(AbrirConsola, NadaDeLaSesionAnteriorLlegaALaSiguiente) {
    Falsa() = Guion("\x1b[A");
    AbrirConsola();
    EXPECT_EQ(LeerTecla(), 0);  // el 72 se queda por dar
    EscribirTexto("sin vaciar");
    ConsolaDePrueba consola("x");
    EXPECT_EQ(LeerTecla(), 'x');
    EXPECT_EQ(consola.Salida(), "");
}

}  // namespace
