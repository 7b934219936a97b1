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

}  // namespace
