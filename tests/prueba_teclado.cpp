// Las teclas de varios bytes: las tablas de secuencias, de Alt y de
// caracteres, y la lectura de teclas de un teclado de verdad, con sus ráfagas.
#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <string>
#include <vector>

#include "consola_de_prueba.h"
#include "console/consola.h"
#include "console/teclas.h"

namespace {

// Una fila de las tablas de los dos decodificadores: los bytes llegados, si
// llegarán más, y lo que deciden.
struct CasoDecodificador {
    std::string bytes;
    bool completa;
    std::size_t longitud;
    int codigo;
};

template <std::size_t N>
void Comprobar(Secuencia (*decodificar)(const unsigned char*, std::size_t, bool),
               const CasoDecodificador (&casos)[N]) {
    for (const CasoDecodificador& caso : casos) {
        // Los bytes legibles: ESC, los imprimibles tal cual y los demás en hexadecimal.
        std::string legible;
        for (const char c : caso.bytes) {
            const auto b = static_cast<unsigned char>(c);
            char hex[8];
            std::snprintf(hex, sizeof hex, "%02x", b);
            legible += b == 0x1b               ? "ESC "
                       : b >= 0x20 && b < 0x7f ? std::string{c, ' '}
                                               : hex + std::string(" ");
        }
        SCOPED_TRACE(testing::Message() << legible << (caso.completa ? "(completa)" : ""));
        const Secuencia s = decodificar(reinterpret_cast<const unsigned char*>(caso.bytes.data()),
                                        caso.bytes.size(), caso.completa);
        EXPECT_EQ(s.longitud, caso.longitud);
        if (s.longitud > 0) {
            EXPECT_EQ(s.codigo, caso.codigo);
        }
    }
}

TEST(DecodificarEscape, ReconoceLasFormasDeXtermLinuxYRxvt) {
    constexpr int D = TeclaDesconocida;
    const CasoDecodificador casos[] = {
        // Cursor e inicio y fin, en sus tres formas.
        {"\x1b[A", false, 3, 72},
        {"\x1b[B", false, 3, 80},
        {"\x1b[C", false, 3, 77},
        {"\x1b[D", false, 3, 75},
        {"\x1bOA", false, 3, 72},
        {"\x1bOB", false, 3, 80},
        {"\x1bOC", false, 3, 77},
        {"\x1bOD", false, 3, 75},
        {"\x1b[H", false, 3, 71},
        {"\x1b[F", false, 3, 79},
        {"\x1bOH", false, 3, 71},
        {"\x1bOF", false, 3, 79},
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
        {"\x1bOQ", false, 3, 60},
        {"\x1bOR", false, 3, 61},
        {"\x1bOS", false, 3, 62},
        {"\x1b[11~", false, 5, 59},
        {"\x1b[12~", false, 5, 60},
        {"\x1b[13~", false, 5, 61},
        {"\x1b[14~", false, 5, 62},
        {"\x1b[[A", false, 4, 59},
        {"\x1b[[B", false, 4, 60},
        {"\x1b[[C", false, 4, 61},
        {"\x1b[[D", false, 4, 62},
        {"\x1b[[E", false, 4, 63},
        {"\x1b[15~", false, 5, 63},
        {"\x1b[17~", false, 5, 64},
        {"\x1b[18~", false, 5, 65},
        {"\x1b[19~", false, 5, 66},
        {"\x1b[20~", false, 5, 67},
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
        {"\x1b[?1h", false, 5, D},  // un modo privado, entero
        {"\x1bO5P", false, 2, D},   // ESC O solo admite un byte final
        {"\x1b[[1", false, 3, D},   // ESC [ [ tampoco admite parámetros
        {"\x1b[99~", false, 5, D},
        {"\x1bOz", false, 3, D},
        {"\x1b[[z", false, 4, D},
        {"\x1b[\n", false, 2, D},
        {"\x1bO\x01", false, 2, D},
        {"\x1b[[\x01", false, 3, D},
        {"\x1b[1111111111111111111111111111111111111111", false, 32, D},
        // Los bordes de lo que admite una secuencia.
        {"\x1b[@", false, 3, D},       // @ ya es un byte final
        {"\x1b[\x7f", false, 2, D},    // DEL no es ni parámetro ni final
        {"\x1b[1 q", false, 5, D},     // un byte intermedio, y el final
        {"\x1b[1\x1f~", false, 3, D},  // un código de control la rompe
        {std::string("\x1b[") + std::string(30, '1') + "~", false, 32, D},  // 33 bytes
        {std::string("\x1b[") + std::string(29, '1') + "~", false, 32, D},  // 32: cabe
        {std::string("\x1b[") + std::string(29, '1'), false, 0, 0},         // sin final: espera
        {std::string("\x1b[") + std::string(30, '1'), false, 32, D},        // y se corta
    };
    Comprobar(DecodificarEscape, casos);
}

TEST(DecodificarCaracter, UnCaracterUtf8EsUnaTeclaConSuCodigoDeLaPagina437) {
    constexpr int S = CodigoSinEquivalente;
    const CasoDecodificador casos[] = {
        {"ñ", false, 2, 164},
        {"Ç", false, 2, 128},
        {"Ñ", false, 2, 165},
        {"á", false, 2, 160},
        {"é", false, 2, 130},
        {"ü", false, 2, 129},
        {"¿", false, 2, 168},
        {"░", false, 3, 176},
        {"■", false, 3, 254},
        {"€", false, 3, S},  // no está en la página 437
        {"😀", false, 4, S},
        {"ña", false, 2, 164},  // lo que sigue es otra tecla
        // A medias: falta el resto, salvo que no vaya a llegar.
        {"\xc3", false, 0, 0},
        {"\xc3", true, 1, 0xc3},
        {"\xe2\x82", false, 0, 0},
        {"\xe2\x82", true, 1, 0xe2},
        // Lo que no es UTF-8 es, byte a byte, una tecla con su código.
        {"\xb1", false, 1, 0xb1},
        {"\xc3x", false, 1, 0xc3},
        {"\xc0\x80", false, 1, 0xc0},          // forma larga de NUL
        {"\xe0\x80\x80", false, 1, 0xe0},      // forma larga
        {"\xed\xa0\x80", false, 1, 0xed},      // un sustituto
        {"\xf4\x90\x80\x80", false, 1, 0xf4},  // más allá de U+10FFFF
        {"\xff", false, 1, 0xff},
        {"\xf5\x80\x80\x80", false, 1, 0xf5},  // un byte de Latin-1 suelto
        // Los que solo empiezan formas largas o más allá de U+10FFFF se
        // deciden sin esperar a los bytes que anuncian.
        {"\xc0", false, 1, 0xc0},
        {"\xc1", false, 1, 0xc1},
        {"\xf5", false, 1, 0xf5},
        {"\xf7\x80", false, 1, 0xf7},
        {"\xed\xbf\xbf", false, 1, 0xed},      // U+DFFF, el último sustituto
        {"\xe0\x9f\xbf", false, 1, 0xe0},      // U+07FF en tres bytes: forma larga
        {"\xf0\x8f\xbf\xbf", false, 1, 0xf0},  // U+FFFF en cuatro
        // Los bordes de cada largo: caracteres válidos, sin código propio.
        {"\xdf\xbf", false, 2, S},          // U+07FF
        {"\xe0\xa0\x80", false, 3, S},      // U+0800
        {"\xed\x9f\xbf", false, 3, S},      // U+D7FF
        {"\xee\x80\x80", false, 3, S},      // U+E000
        {"\xef\xbf\xbf", false, 3, S},      // U+FFFF
        {"\xf0\x90\x80\x80", false, 4, S},  // U+10000
        {"\xf4\x8f\xbf\xbf", false, 4, S},  // U+10FFFF
        // Los cuatro bytes con los otros primeros bytes que los empiezan.
        {"\xf1\x80\x80\x80", false, 4, S},  // U+40000
        {"\xf3\xbf\xbf\xbf", false, 4, S},  // U+FFFFF
        {"\xf1\x80\x80", false, 0, 0},      // a medias
        {"\xf3\x80\x80", true, 1, 0xf3},
        // Un byte ASCII es su tecla, sin mirar lo que sigue.
        {"a", false, 1, 'a'},
        {"a\xc3", false, 1, 'a'},
        {"\x7f", false, 1, 0x7f},
        {std::string(1, '\0'), false, 1, 0},
    };
    Comprobar(DecodificarCaracter, casos);
}

TEST(CodigoDeAlt, LasLetrasYLasCifrasDanLosCodigosDelTecladoDelPc) {
    const std::pair<unsigned char, int> casos[] = {
        {'q', 16}, {'Q', 16}, {'p', 25},  {'A', 30},    {'a', 30},    {'l', 38},  {'z', 44},
        {'Z', 44}, {'m', 50}, {'1', 120}, {'9', 128},   {'0', 129},   {'-', 130}, {'=', 131},
        {' ', 0},  {'~', 0},  {',', 0},   {'\x1f', -1}, {'\x7f', -1}, {0xa4, -1},
    };
    for (const auto& [tecla, codigo] : casos) {
        EXPECT_EQ(CodigoDeAlt(tecla), codigo) << "tecla " << int{tecla};
    }
}

struct CasoTeclado {
    const char* que;
    std::vector<std::string> rafagas;  // lo que llega junto
    std::vector<int> teclas;           // lo que da LeerTecla, hasta el fin
};

// Un teclado de verdad: las ráfagas deciden, sin esperas, qué bytes van juntos.
TEST(LeerTecla, DeUnTecladoCadaTeclaEsLoQueLlegaJunto) {
    constexpr int F = TeclaFinDeEntrada;
    const CasoTeclado casos[] = {
        {"un Esc solo", {"\x1b"}, {27, F}},
        {"un Esc y luego una letra", {"\x1b", "x"}, {27, 'x', F}},
        {"una flecha", {"\x1b[A"}, {0, 72, F}},
        {"una flecha partida en dos lecturas seguidas", {"\x1b[A", "1"}, {0, 72, '1', F}},
        {"una secuencia cortada por una pausa", {"\x1b[", "A"}, {0, 0, 'A', F}},
        {"Alt+1",
         {"\x1b"
          "1"},
         {0, 120, F}},
        {"Alt+q y una q", {"\x1bq", "q"}, {0, 16, 'q', F}},
        {"Alt y una coma", {"\x1b,"}, {0, 0, F}},
        {"Esc y Esc", {"\x1b\x1b"}, {27, 27, F}},
        {"Esc y una ñ no es Alt", {"\x1bñ"}, {27, 164, F}},
        {"ñ es una tecla", {"ñ"}, {164, F}},
        {"á y ú seguidas", {"áú"}, {160, 163, F}},
        {"€, sin código propio", {"€"}, {CodigoSinEquivalente, F}},
        {"un byte suelto",
         {"\xb1"
          "1"},
         {0xb1, '1', F}},
        {"una ñ partida por una pausa", {"\xc3", "\xb1"}, {0xc3, 0xb1, F}},
        {"un sustituto, U+DFFF, son tres teclas", {"\xed\xbf\xbf"}, {0xed, 0xbf, 0xbf, F}},
        {"F5 sola no se lleva nada de su ráfaga",
         {"\xf5\x80"
          "1"},
         {0xf5, 0x80, '1', F}},
        {"Ctrl-C, Ctrl-S y Ctrl-Q", {"\x03\x13\x11"}, {3, 0x13, 0x11, F}},
    };
    for (const CasoTeclado& caso : casos) {
        SCOPED_TRACE(caso.que);
        ConsolaDePrueba consola(Teclado(caso.rafagas));
        for (std::size_t i = 0; i < caso.teclas.size(); ++i) {
            EXPECT_EQ(LeerTecla(), caso.teclas[i]) << "tecla " << i;
            EXPECT_FALSE(Falsa().enModoTecla);
        }
        EXPECT_FALSE(Falsa().errorDeContrato);
    }
}

TEST(LeerTecla, DeUnGuionCadaByteEsUnaTecla) {
    ConsolaDePrueba consola(
        "ñ\x1b"
        "1\x1b[A");
    for (int esperada : {0xc3, 0xb1, 27, int{'1'}, 0, 72, TeclaFinDeEntrada})
        EXPECT_EQ(LeerTecla(), esperada);
    EXPECT_EQ(Falsa().vecesEnModoTecla, 0);
}

// En un terminal la línea se entrega entera y se lee sin modo tecla; la
// tecla siguiente, con él, y el modo se deja siempre al acabar.
TEST(LeerTecla, ElModoTeclaDuraSoloLaLecturaDeUnaTecla) {
    ConsolaDePrueba consola(Teclado({"1", "15 7\n", "x", "12", "", "\x1b[B"}));
    uint16_t N = 0;
    EXPECT_EQ(LeerTecla(), '1');
    LeerNumero(N);
    EXPECT_EQ(N, 15);
    EXPECT_EQ(LeerTecla(), 'x');  // el 7 no es una tecla
    LeerNumero(N);
    EXPECT_EQ(N, 7);
    LeerNumero(N);  // "12", Ctrl-D, y otro Ctrl-D que acaba la entrada
    EXPECT_EQ(N, 12);
    EXPECT_EQ(EstadoDeLaEntrada(), EstadoEntrada::Terminada);
    EXPECT_EQ(LeerTecla(), 0);
    EXPECT_EQ(LeerTecla(), 80);
    EXPECT_EQ(Falsa().vecesEnModoTecla, 3);
    EXPECT_FALSE(Falsa().enModoTecla);
    EXPECT_FALSE(Falsa().errorDeContrato);
}

}  // namespace
