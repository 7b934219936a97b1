// La consola con la entrada redirigida: números, cadenas, teclas y escapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "consola_de_prueba.h"
#include "console/consola.h"
#include "console/nucleo.h"
#include "console/teclas.h"

namespace {

using enum EstadoEntrada;

const char* Nombre(EstadoEntrada e) {
    return e == Buena ? "buena" : e == Terminada ? "terminada" : "fallida";
}

// La palabra que quedó sin leer para la lectura siguiente.
std::string Resto() {
    char resto[64];
    LeerCadena(resto, sizeof resto);
    return resto;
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

// Las teclas toman lo que sigue a la línea que empezó a leer un número; el
// resto de esa línea espera a la próxima lectura de número o de cadena.
TEST(LeerTecla, NoTomaNadaDeLaLineaQueEmpezoUnNumero) {
    ConsolaDePrueba consola("15 7\nx3\n8\nq");
    uint16_t N = 0;
    int16_t Pos = 0;
    EXPECT_EQ(LeerTecla(), '1');
    LeerNumero(N);
    EXPECT_EQ(N, 5);
    EXPECT_EQ(LeerTecla(), 'x');
    EXPECT_EQ(LeerTecla(), '3');
    LeerNumero(N);
    EXPECT_EQ(N, 7);
    LeerNumero(Pos);
    EXPECT_EQ(Pos, 8);
    EXPECT_EQ(LeerTecla(), 'q');
    EXPECT_EQ(LeerTecla(), TeclaFinDeEntrada);
    EXPECT_EQ(LeerTecla(), TeclaFinDeEntrada);
}

TEST(LeerTecla, LasTeclasExtendidasDanCeroYLuegoSuSegundoCodigo) {
    ConsolaDePrueba consola("\x1b[A\x1bOP\x1b[1;5Ax\x1b\x1b[24~\x1b");
    const int esperadas[] = {0,   72, 0, 59,  0,  TeclaDesconocida,
                             'x', 27, 0, 134, 27, TeclaFinDeEntrada};
    for (int esperada : esperadas)
        EXPECT_EQ(LeerTecla(), esperada);
}

TEST(LeerTecla, ElRestoDeUnaLineaQueLlegaEnVariasLecturasEsperaEnteroAlNumero) {
    // Más largo que el búfer de entrada y que lo que se aparta de una vez.
    const std::string unos(70'000, '1');
    PlataformaFalsa f;
    f.rafagas = {"15 " + unos.substr(0, 5000), unos.substr(5000, 61'000),
                 unos.substr(66'000) + "\nx"};
    ConsolaDePrueba consola(std::move(f));
    uint16_t N = 0;
    EXPECT_EQ(LeerTecla(), '1');
    LeerNumero(N);
    EXPECT_EQ(N, 5);
    EXPECT_EQ(LeerTecla(), 'x');
    char cadena[20];
    LeerCadena(cadena, sizeof cadena);
    EXPECT_EQ(std::string(cadena), unos.substr(0, 19));
    EXPECT_EQ(LeerTecla(), TeclaFinDeEntrada);
}

TEST(LeerTecla, UnEscEnElUltimoByteDelBuferCompletaSuSecuenciaConLaLecturaSiguiente) {
    // El búfer se llena justo tras el Esc; "[A" llega en la lectura siguiente.
    ConsolaDePrueba consola(std::string((1 << 16) - 1, 'a') + "\x1b[A");
    for (int i = 0; i < (1 << 16) - 1; ++i) {
        ASSERT_EQ(LeerTecla(), 'a') << i;
    }
    EXPECT_EQ(LeerTecla(), 0);
    EXPECT_EQ(LeerTecla(), 72);
    EXPECT_EQ(LeerTecla(), TeclaFinDeEntrada);
}

TEST(Escribir, MasDeLoQueCabeEnElBuferSaleEnteroYEnOrden) {
    ConsolaDePrueba consola("");
    std::string esperada;
    for (int i = 0; i < 30'000; ++i) {
        EscribirTexto("ab");
        EscribirNumero(static_cast<uint16_t>(i));
        esperada += "ab" + std::to_string(i);
    }
    const std::string grande(200'000, 'z');  // mayor que el búfer entero
    EscribirTexto(grande);
    EXPECT_EQ(consola.Salida(), esperada + grande);
    EXPECT_GT(Falsa().escrituras, 2);
}

TEST(Escribir, SiNadieLeeLaSalidaAcabaConEstadoUnoYElTerminalComoEstaba) {
    // Con la salida en un terminal, cada escritura sale sola: la segunda falla.
    for (const bool enTerminal : {false, true}) {
        SCOPED_TRACE(enTerminal ? "salida a un terminal" : "salida a una tubería");
        PlataformaFalsa f = Teclado({"1"});
        f.salidaEsTerminal = enTerminal;
        f.escriturasQueSalen = 1;
        ConsolaDePrueba consola(std::move(f));
        int estado = -1;
        try {
            EscribirTexto("menú");
            LeerTecla();
            EscribirTexto("otra vez");
            LeerTecla();
        } catch (const ProcesoTerminado& fin) {
            estado = fin.estado;
        }
        EXPECT_EQ(estado, 1);
        EXPECT_TRUE(Falsa().cerrada);
        EXPECT_FALSE(Falsa().enModoTecla);
        EXPECT_FALSE(Falsa().errorDeContrato);
        EXPECT_EQ(Falsa().salida, "menú");
    }
}

// Un número no vacía el búfer: en un terminal sale con el texto siguiente o
// antes de esperar una tecla, que es cuando el usuario puede verlo.
TEST(Escribir, EnUnTerminalLosNumerosSalenConElTextoSiguienteOAntesDeLeer) {
    PlataformaFalsa f = Teclado({"x"});
    f.salidaEsTerminal = true;
    ConsolaDePrueba consola(std::move(f));
    EscribirTexto("a");
    EXPECT_EQ(Falsa().escrituras, 1);
    EscribirNumero(uint16_t{1});
    EscribirNumero(int16_t{-20});
    EXPECT_EQ(Falsa().escrituras, 1);
    EscribirTexto("b");
    EXPECT_EQ(Falsa().salida, "a1-20b");
    EscribirNumero(uint16_t{7});
    LeerTecla();
    EXPECT_EQ(Falsa().salida, "a1-20b7");
    EXPECT_EQ(Falsa().escrituras, 3);
}

// Cada escritura cabe o vacía antes el búfer: nada se pierde ni se escribe
// fuera de él (lo vigilan los sanitizadores), con el búfer casi lleno o
// con muchísimos números seguidos.
TEST(Escribir, CadaNumeroYCadaCifraSalenExactos) {
    struct Caso {
        const char* que;
        std::size_t relleno;  // un texto de tantos bytes antes
        int numeros;          // y luego tantos 12345 y -32768
        int tramos;           // y tantos tramos de 16 cifras
    };
    const Caso casos[] = {
        {"números tras un texto que casi llena el búfer", 65'280, 100, 0},
        {"números hasta el último byte", (1 << 16) - 3, 3, 0},
        {"muchísimos números sin un texto", 0, 200'000, 0},
        {"un tramo de cifras con el búfer casi lleno", (1 << 16) - 10, 0, 3},
        {"muchísimos tramos sin un texto", 0, 0, 20'000},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        ConsolaDePrueba consola("");
        std::string esperada(caso.relleno, 'a');
        EscribirTexto(esperada);
        for (int i = 0; i < caso.numeros; ++i) {
            EscribirNumero(uint16_t{12345});
            EscribirNumero(int16_t{-32768});
            esperada += "12345-32768";
        }
        for (int i = 0; i < caso.tramos; ++i) {
            ApartarSalida(16);
            for (int16_t b = 0; b < 16; ++b)
                EscribirCifraApartada(static_cast<int16_t>(b % 10));
            esperada += "0123456789012345";
        }
        EscribirTexto("FIN");
        EXPECT_EQ(consola.Salida(), esperada + "FIN");
    }
}

// Una cifra fuera de lo apartado no pisa nada, en ninguna construcción:
// acaba el programa con el estado 1. De lo pendiente no sale nada más.
TEST(Escribir, UnaCifraSinSitioApartadoEsUnFallo) {
    struct Caso {
        const char* que;
        bool terminal;
        void (*escribir)();
        std::string_view salida;  // lo que llega a salir antes del final
    };
    const Caso casos[] = {
        {"una cifra más de las apartadas", false,
         [] {
             ApartarSalida(1);
             EscribirCifraApartada(1);
             EscribirCifraApartada(2);
         },
         ""},
        {"cifras tras el fin de línea que vacía la salida de un terminal", true,
         [] {
             ApartarSalida(16);
             for (int b = 0; b < 16; ++b)
                 EscribirCifraApartada(1);
             TerminarLinea();
             EscribirCifraApartada(7);
             EscribirCifraApartada(7);
         },
         "1111111111111111\n"},
        {"cifras tras vaciar la salida para leer una tecla", false,
         [] {
             ApartarSalida(16);
             EscribirCifraApartada(3);
             LeerTecla();
             EscribirCifraApartada(7);
         },
         "3"},
        {"apartar más de lo que cabe en el búfer", false,
         [] {
             EscribirTexto("a");
             ApartarSalida((1 << 16) + 1);
             EscribirCifraApartada(7);
         },
         ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        PlataformaFalsa f = caso.terminal ? Teclado({}) : Guion("x");
        ConsolaDePrueba consola(std::move(f));
        try {
            caso.escribir();
            ADD_FAILURE() << "siguió escribiendo";
        } catch (const ProcesoTerminado& fin) {
            EXPECT_EQ(fin.estado, 1);
        }
        EXPECT_EQ(Falsa().salida, caso.salida);
    }
}

// En un terminal, borrar la pantalla es una escritura sola (una consola sin
// secuencias de escape la reconoce así); lo pendiente sale antes.
TEST(Escribir, EnUnTerminalElBorradoSaleSolo) {
    PlataformaFalsa f = Teclado({});
    f.salidaEsTerminal = true;
    ConsolaDePrueba consola(std::move(f));
    EscribirTexto("Como entero = ");
    EscribirNumero(uint16_t{5});
    LimpiarPantalla();
    EXPECT_EQ(Falsa().salida, "Como entero = 5\x1b[H\x1b[2J\x1b[3J");
    EXPECT_EQ(Falsa().escrituras, 3);
}

// Un guion se lee a bloques de todo el búfer y la salida a un fichero sale
// al llenarse el búfer: ni una lectura por byte ni una escritura por texto.
TEST(Escribir, UnGuionSeLeeYSeEscribeEnBloquesGrandes) {
    const std::size_t blancos = 1'000'000;
    ConsolaDePrueba consola(std::string(blancos, ' ') + "5\n");
    uint16_t valor = 0;
    LeerNumero(valor);
    EXPECT_EQ(valor, 5);
    EXPECT_LE(Falsa().lecturas, static_cast<int>(blancos >> 16) + 2);
    const std::string texto(300, 't');
    for (int i = 0; i < 1000; ++i)
        EscribirTexto(texto);
    EXPECT_EQ(consola.Salida().size(), 300'000u);
    EXPECT_EQ(Falsa().escrituras, 300'000 / (1 << 16) + 1);
}

TEST(Escribir, LosNumerosSalenEnDecimalLlano) {
    ConsolaDePrueba consola("");
    EscribirNumero(uint16_t{0});
    EscribirTexto(" ");
    EscribirNumero(uint16_t{65535});
    EscribirTexto(" ");
    EscribirNumero(int16_t{-32768});
    EscribirTexto(" ");
    EscribirNumero(int16_t{-7});
    TerminarLinea();
    LimpiarPantalla();
    EXPECT_EQ(consola.Salida(), "0 65535 -32768 -7\n\x1b[H\x1b[2J\x1b[3J");
}

}  // namespace
