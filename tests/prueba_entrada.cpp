// Las teclas con la entrada redirigida: lo que toman de las líneas, las
// teclas extendidas y el búfer de entrada.
#include <gtest/gtest.h>

#include <string>

#include "consola_de_prueba.h"
#include "console/consola.h"
#include "console/teclas.h"

namespace {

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

// Una secuencia partida en dos ráfagas seguidas, tras otras teclas que
// llegaron con su principio: se espera solo lo que le falta, una vez, y lo
// que viene después se lee cuando se pide (una espera de más tardaría en
// cada tecla de un teclado lento).
TEST(LeerTecla, UnaSecuenciaPartidaTrasOtrasTeclasEsperaSoloLoQueLeFalta) {
    PlataformaFalsa f;
    f.rafagas = {"ab\x1b[", "A", "x"};
    f.seguidas = true;
    ConsolaDePrueba consola(std::move(f));
    for (int esperada : {int{'a'}, int{'b'}, 0}) {
        EXPECT_EQ(LeerTecla(), esperada);
    }
    EXPECT_EQ(Falsa().esperasBreves, 1);
    EXPECT_EQ(Falsa().lecturas, 2);
    EXPECT_EQ(LeerTecla(), 72);
    EXPECT_EQ(LeerTecla(), 'x');
    EXPECT_EQ(LeerTecla(), TeclaFinDeEntrada);
    EXPECT_EQ(Falsa().esperasBreves, 1);
}

// Una secuencia rota tras otra tecla de su misma lectura se decide con sus
// bytes, no con los que quedaron detrás en el búfer de una lectura anterior
// más larga.
TEST(LeerTecla, UnaSecuenciaRotaNoMiraLoQueQuedoDeOtraLectura) {
    PlataformaFalsa f;
    f.rafagas = {"abcdeA", "z\x1b[", "x"};
    ConsolaDePrueba consola(std::move(f));
    for (int esperada : {int{'a'}, int{'b'}, int{'c'}, int{'d'}, int{'e'}, int{'A'}, int{'z'}, 0,
                         TeclaDesconocida, int{'x'}, TeclaFinDeEntrada}) {
        EXPECT_EQ(LeerTecla(), esperada);
    }
}

// Un Esc solo en una lectura y el resto de su secuencia, más largo que el
// búfer, en la siguiente: esa lectura pide solo el sitio que queda. La
// plataforma falsa llena todo lo que se le pide; el sanitizador vería un byte
// de más.
TEST(LeerTecla, UnaSecuenciaQueSigueEnOtraLecturaNoPasaDelBufer) {
    PlataformaFalsa f;
    f.rafagas = {"\x1b", "[" + std::string(70'000, '1')};
    f.seguidas = true;
    ConsolaDePrueba consola(std::move(f));
    EXPECT_EQ(LeerTecla(), 0);  // 32 bytes que no son de ninguna tecla
    EXPECT_EQ(LeerTecla(), TeclaDesconocida);
    int unos = 0;
    while (LeerTecla() == '1')
        ++unos;
    EXPECT_EQ(unos, 70'001 - 31);
}

// Un final de la entrada que no es el último (una lectura da 0 y luego
// llegan más bytes) en medio de un número: de un guion, la tecla siguiente
// aparta antes el resto de esa línea; de un teclado, lo que llega son teclas.
TEST(LeerTecla, TrasUnFinDeEntradaQueNoEsElUltimo) {
    for (const bool terminal : {false, true}) {
        SCOPED_TRACE(terminal ? "un teclado" : "un guion");
        PlataformaFalsa f;
        f.rafagas = {"12", "", "34\nx"};
        f.entradaEsTerminal = terminal;
        ConsolaDePrueba consola(std::move(f));
        uint16_t valor = 0;
        LeerNumero(valor);
        EXPECT_EQ(valor, 12);
        EXPECT_EQ(EstadoDeLaEntrada(), EstadoEntrada::Terminada);
        EXPECT_EQ(LeerTecla(), terminal ? '3' : 'x');
    }
}

// Los códigos con los que acaba el menú, como números: el fin de la entrada
// es la tecla 4 (Ctrl-D) y un carácter sin código en la página 437, 255.
TEST(LeerTecla, ElFinDeLaEntradaEsCuatroYUnCaracterSinCodigo255) {
    {
        ConsolaDePrueba consola("");
        EXPECT_EQ(LeerTecla(), 4);
    }
    ConsolaDePrueba consola(Teclado({"€"}));
    EXPECT_EQ(LeerTecla(), 255);
    EXPECT_EQ(LeerTecla(), 4);
}

}  // namespace
