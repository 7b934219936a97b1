// La salida: el búfer, los números, las cifras apartadas, el borrado y lo
// que pasa cuando nadie lee.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "consola_de_prueba.h"
#include "console/consola.h"
#include "console/nucleo.h"

namespace {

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
