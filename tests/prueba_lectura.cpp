// La lectura de números y cadenas con la entrada redirigida: blancos, signo,
// bases, la vuelta en 16 bits y el único estado de la entrada.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "consola_de_prueba.h"
#include "console/consola.h"
#include "console/nucleo.h"

namespace {

using enum EstadoEntrada;

const char* Nombre(EstadoEntrada e) {
    return e == Buena ? "buena" : e == Terminada ? "terminada" : "fallida";
}

struct CasoNumero {
    std::string_view entrada;
    uint16_t valor;  // lo guardado; 1234 es lo que había antes
    EstadoEntrada estado;
    std::string_view resto;
};

TEST(LeerNumero, SinSignoDaLosSieteCasosDelMenuYSusVecinos) {
    const CasoNumero casos[] = {
        {"65536\n", 0, Buena, ""},
        {"70000\n", 4464, Buena, ""},
        {"-1\n", 65535, Buena, ""},
        {"0x1F\n", 31, Buena, ""},
        {"0X1fg\n", 31, Buena, "g"},
        {"0x1A\n", 26, Buena, ""},
        {"0x1:\n", 1, Buena, ":"},  // los vecinos de las cifras y de las letras
        {"0x1@\n", 1, Buena, "@"},
        {"0xa`\n", 10, Buena, "`"},
        {"007\n", 7, Buena, ""},
        {"00\n", 0, Buena, ""},
        {"017\n", 15, Buena, ""},
        {"0178\n", 15, Buena, "8"},
        {"09\n", 0, Buena, "9"},
        {"08\n", 0, Buena, "8"},
        {"078\n", 7, Buena, "8"},
        {"0\n", 0, Buena, ""},
        {"-0x10\n", 65520, Buena, ""},
        {"+8 9\n", 8, Buena, "9"},
        {"5 7\n", 5, Buena, "7"},
        {" \t\n\r\v\f\n  42\n", 42, Buena, ""},
        {"4294967297\n", 1, Buena, ""},  // 2^32 + 1: la suma de 32 bits da la vuelta
        {"99999999999\n", 59391, Buena, ""},
        {"12", 12, Terminada, ""},  // el fin de la entrada tras las cifras
        {"0", 0, Terminada, ""},
        {"abc\n", 1234, Fallida, ""},
        {"-\n", 1234, Fallida, ""},
        {"- 5\n", 1234, Fallida, ""},
        {"--5\n", 1234, Fallida, ""},
        {"0x\n", 1234, Fallida, ""},
        {"0xg\n", 1234, Fallida, ""},
        {"", 1234, Fallida, ""},
        {"  \n\n", 1234, Fallida, ""},
    };
    for (const CasoNumero& caso : casos) {
        SCOPED_TRACE(testing::Message() << "entrada \"" << caso.entrada << "\"");
        ConsolaDePrueba consola(caso.entrada);
        uint16_t valor = 1234;
        LeerNumero(valor);
        EXPECT_EQ(valor, caso.valor);
        EXPECT_STREQ(Nombre(EstadoDeLaEntrada()), Nombre(caso.estado));
        EXPECT_EQ(Resto(), caso.resto);
    }
}

TEST(LeerNumero, ConSignoGuardaLosDieciseisBitsDeAbajo) {
    const std::pair<std::string_view, int16_t> casos[] = {
        {"40000", -25536}, {"-1", -1}, {"65535", -1}, {"32768", -32768}, {"-32769", 32767},
    };
    for (const auto& [entrada, esperado] : casos) {
        SCOPED_TRACE(entrada);
        ConsolaDePrueba consola(entrada);
        int16_t valor = 7;
        LeerNumero(valor);
        EXPECT_EQ(valor, esperado);
    }
}

TEST(LeerNumero, UnaEntradaFallidaLoEsParaElRestoDeLaEjecucion) {
    ConsolaDePrueba consola("abc\n5\n101\n");
    uint16_t valor = 9;
    LeerNumero(valor);
    LeerNumero(valor);
    EXPECT_EQ(valor, 9);
    EXPECT_EQ(Resto(), "");
    EXPECT_EQ(LeerTecla(), '5');  // las teclas siguen llegando
}

// Lo que pide el contrato y, si no se cumple, no estropea nada: en las
// compilaciones de depuración lo para una aserción.
TEST(Contratos, UnaCadenaSinSitioNoTocaNadaNiAvanzarPasaDelFinal) {
    ConsolaDePrueba consola("101\n");
    char cadena[1] = {'z'};
    EXPECT_DEBUG_DEATH(LeerCadena(cadena, 1), "capacidad >= 2");
    EXPECT_EQ(cadena[0], 'z');
    EXPECT_DEBUG_DEATH(Avanzar(), "Inicio < Fin");
    EXPECT_EQ(Resto(), "101");
}

struct CasoCadena {
    std::string entrada;
    std::string_view cadena;
    EstadoEntrada estado;
};

TEST(LeerCadena, TomaUnaPalabraYGuardaSusUltimosDiecinueveCaracteres) {
    const CasoCadena casos[] = {
        {"101\n", "101", Buena},
        {"  \t\n\n101 11\n", "101", Buena},
        {"abc", "abc", Terminada},
        {"", "", Terminada},
        {" \n ", "", Terminada},
        {"\xa4-x\n", "\xa4-x", Buena},
        {"1234567890123456789\n", "1234567890123456789", Buena},
        {"abcdefghijklmnopqrstuvwxy\n", "ghijklmnopqrstuvwxy", Buena},
        {std::string(5000, '1') + "\n", std::string_view("1111111111111111111"), Buena},
    };
    for (const CasoCadena& caso : casos) {
        SCOPED_TRACE(testing::Message() << "entrada \"" << caso.entrada.substr(0, 40) << "\"");
        ConsolaDePrueba consola(caso.entrada);
        char cadena[20];
        LeerCadena(cadena, sizeof cadena);
        EXPECT_EQ(std::string_view(cadena), caso.cadena);
        EXPECT_STREQ(Nombre(EstadoDeLaEntrada()), Nombre(caso.estado));
    }
}

// Con sitio para un carácter, guarda el último de la palabra y la toma entera.
TEST(LeerCadena, ConCapacidadDosGuardaElUltimoCaracter) {
    ConsolaDePrueba consola("101x 11\n");
    char cadena[2] = {'z', 'z'};
    LeerCadena(cadena, sizeof cadena);
    EXPECT_STREQ(cadena, "x");
    EXPECT_EQ(Resto(), "11");
}

// Un NUL no es un blanco: se guarda dentro de la palabra y se toma con ella,
// y la lectura siguiente no se corta en él.
TEST(LeerCadena, UnNulDentroDeUnaPalabraSeGuardaYSeToma) {
    ConsolaDePrueba consola(
        std::string("1\0"
                    "01 1\0"
                    "1\n",
                    9));
    char cadena[20];
    std::fill(std::begin(cadena), std::end(cadena), 'z');
    LeerCadena(cadena, sizeof cadena);
    EXPECT_EQ(std::string(cadena, 5), std::string("1\0"
                                                  "01\0",
                                                  5));
    LeerCadena(cadena, sizeof cadena);
    EXPECT_EQ(std::string(cadena, 4), std::string("1\0"
                                                  "1\0",
                                                  4));
    EXPECT_EQ(Resto(), "");
}

TEST(LeerCadena, DeUnaPalabraLargaQuedanSusUltimosCaracteresEnOrden) {
    std::string diez;
    for (int i = 0; i < 40; ++i)
        diez += "10";
    ConsolaDePrueba consola(diez + " siguiente");
    char cadena[20];
    LeerCadena(cadena, sizeof cadena);
    EXPECT_STREQ(cadena, "0101010101010101010");
    EXPECT_EQ(Resto(), "siguiente");
}

}  // namespace
