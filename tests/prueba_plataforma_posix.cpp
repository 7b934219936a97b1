// La plataforma POSIX de verdad sobre un pseudoterminal: CerrarPlataforma
// cumple lo que dice su contrato.
#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cstring>

#include "console/plataforma.h"

namespace {

// Las señales que la plataforma vigila con la entrada en un terminal.
constexpr int Vigiladas[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGTSTP, SIGCONT};

void Propio(int) {}
void OtroPropio(int) {}

using Manejador = void (*)(int);

Manejador Actual(int senal) {
    struct sigaction accion {};
    sigaction(senal, nullptr, &accion);
    return accion.sa_handler;
}

void Poner(int senal, Manejador manejador) {
    struct sigaction accion {};
    accion.sa_handler = manejador;
    sigemptyset(&accion.sa_mask);
    sigaction(senal, &accion, nullptr);
}

bool MismosAjustes(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// Cada señal vigilada, como estaba: una con manejador propio, una ignorada
// desde el principio y las demás con su acción de siempre.
class PlataformaPosix : public testing::Test {
  protected:
    void SetUp() override {
        for (int s : Vigiladas)
            Poner(s, SIG_DFL);
        Poner(SIGTERM, Propio);
        Poner(SIGHUP, SIG_IGN);
    }
    void TearDown() override {
        for (int s : Vigiladas)
            Poner(s, SIG_DFL);
    }
    void ComoAlEmpezar() {
        EXPECT_EQ(Actual(SIGTERM), &Propio);
        EXPECT_EQ(Actual(SIGHUP), SIG_IGN);
        for (int s : {SIGINT, SIGQUIT, SIGPIPE, SIGTSTP, SIGCONT})
            EXPECT_EQ(Actual(s), SIG_DFL) << "señal " << s;
    }
};

TEST_F(PlataformaPosix, CerrarDejaElTerminalYCadaSenalComoAlAbrirYOtraVezNoHaceNada) {
    int maestro, esclavo;
    ASSERT_EQ(openpty(&maestro, &esclavo, nullptr, nullptr, nullptr), 0);
    termios antes{};
    tcgetattr(esclavo, &antes);
    const Terminales t = AbrirPlataforma(esclavo, esclavo);
    EXPECT_TRUE(t.entrada);
    EXPECT_TRUE(t.salida);
    EXPECT_NE(Actual(SIGTERM), &Propio);  // vigiladas de verdad
    EXPECT_NE(Actual(SIGCONT), SIG_DFL);
    EXPECT_EQ(Actual(SIGHUP), SIG_IGN);  // ignorada al abrir: sigue así
    EntrarModoTecla();
    termios crudo{};
    tcgetattr(esclavo, &crudo);
    EXPECT_EQ(crudo.c_lflag & (ICANON | ECHO), 0u);
    CerrarPlataforma();  // desde el modo tecla
    termios despues{};
    tcgetattr(esclavo, &despues);
    EXPECT_TRUE(MismosAjustes(despues, antes));
    ComoAlEmpezar();
    // Lo que cambie después de cerrar es de otro: un segundo cierre no lo toca.
    Poner(SIGTERM, OtroPropio);
    termios otros = antes;
    otros.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(esclavo, TCSANOW, &otros);
    CerrarPlataforma();
    EXPECT_EQ(Actual(SIGTERM), &OtroPropio);
    tcgetattr(esclavo, &despues);
    EXPECT_TRUE(MismosAjustes(despues, otros));
    close(maestro);
    close(esclavo);
}

// Sin terminal no hay ajustes que guardar: ni abrir ni cerrar tocan las señales.
TEST_F(PlataformaPosix, SinTerminalNoTocaNingunaSenal) {
    int tubo[2];
    ASSERT_EQ(pipe(tubo), 0);
    const Terminales t = AbrirPlataforma(tubo[0], tubo[1]);
    EXPECT_FALSE(t.entrada);
    EXPECT_FALSE(t.salida);
    ComoAlEmpezar();
    CerrarPlataforma();
    ComoAlEmpezar();
    close(tubo[0]);
    close(tubo[1]);
}

}  // namespace
