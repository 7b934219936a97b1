// La consola con la entrada redirigida: números, cadenas, teclas y escapes.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "consola_de_prueba.h"
#include "console/consola.h"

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
        {"017\n", 15, Buena, ""},
        {"0178\n", 15, Buena, "8"},
        {"09\n", 0, Buena, "9"},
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

struct CasoEscape {
    std::string_view bytes;
    bool completa;
    std::size_t longitud;
    int codigo;
};

TEST(DecodificarEscape, ReconoceLasFormasDeXtermLinuxYRxvt) {
    constexpr int D = TeclaDesconocida;
    const CasoEscape casos[] = {
        // Cursor e inicio y fin, en sus tres formas.
        {"\x1b[A", false, 3, 72},
        {"\x1b[B", false, 3, 80},
        {"\x1b[C", false, 3, 77},
        {"\x1b[D", false, 3, 75},
        {"\x1bOA", false, 3, 72},
        {"\x1bOD", false, 3, 75},
        {"\x1b[H", false, 3, 71},
        {"\x1b[F", false, 3, 79},
        {"\x1bOH", false, 3, 71},
        {"\x1b[1~", false, 4, 71},
        {"\x1b[4~", false, 4, 79},
        {"\x1b[7~", false, 4, 71},
        {"\x1b[8~", false, 4, 79},
        {"\x1b[5~", false, 4, 73},
        {"\x1b[6~", false, 4, 81},
        {"\x1b[2~", false, 4, 82},
        {"\x1b[3~", false, 4, 83},
        // F1 a F12.
        {"\x1bOP", false, 3, 59},
        {"\x1bOS", false, 3, 62},
        {"\x1b[11~", false, 5, 59},
        {"\x1b[14~", false, 5, 62},
        {"\x1b[[A", false, 4, 59},
        {"\x1b[[E", false, 4, 63},
        {"\x1b[15~", false, 5, 63},
        {"\x1b[17~", false, 5, 64},
        {"\x1b[21~", false, 5, 68},
        {"\x1b[23~", false, 5, 133},
        {"\x1b[24~", false, 5, 134},
        // Lo que sigue a una secuencia completa no es de ella.
        {"\x1b[A1", false, 3, 72},
        // Partidas: hacen falta más bytes, salvo que no vayan a llegar.
        {"\x1b", false, 0, 0},
        {"\x1b", true, 1, 27},
        {"\x1b[", false, 0, 0},
        {"\x1b[", true, 2, D},
        {"\x1b[15", false, 0, 0},
        {"\x1b[15", true, 4, D},
        {"\x1b[[", false, 0, 0},
        {"\x1bO", false, 0, 0},
        // Un Esc que no empieza secuencia es un Esc solo.
        {"\x1bx", false, 1, 27},
        {"\x1b\x1b[A", false, 1, 27},
        // Desconocidas y rotas: se toman enteras y dan una sola tecla.
        {"\x1b[1;5A", false, 6, D},
        {"\x1b[99~", false, 5, D},
        {"\x1bOz", false, 3, D},
        {"\x1b[[z", false, 4, D},
        {"\x1b[\n", false, 2, D},
        {"\x1bO\x01", false, 2, D},
        {"\x1b[[\x01", false, 3, D},
        {"\x1b[1111111111111111111111111111111111111111", false, 32, D},
    };
    for (const CasoEscape& caso : casos) {
        SCOPED_TRACE(testing::Message()
                     << "ESC" << caso.bytes.substr(1) << (caso.completa ? " (completa)" : ""));
        const Secuencia s =
            DecodificarEscape(reinterpret_cast<const unsigned char*>(caso.bytes.data()),
                              caso.bytes.size(), caso.completa);
        EXPECT_EQ(s.longitud, caso.longitud);
        if (s.longitud > 0) {
            EXPECT_EQ(s.codigo, caso.codigo);
        }
    }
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
