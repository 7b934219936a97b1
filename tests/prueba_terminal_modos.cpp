// Lo que el programa hace con los ajustes del terminal: el modo tecla cambia
// solo lo que necesita, y tras parar y seguir cada lectura vuelve a su modo.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <string>
#include <thread>

#include "pasos_de_terminal.h"
#include "terminal_de_prueba.h"

namespace {

// Parar el programa con SIGTSTP y, ya parado, seguir con SIGCONT, hasta que
// vuelve a esperar en su lectura.
void PararYSeguir(TerminalDePrueba& t) {
    ASSERT_TRUE(t.Senal(SIGTSTP));
    ASSERT_TRUE(EsperarParado(t.Pid()));
    EXPECT_TRUE(MismosAjustes(t.Ajustes(), t.AjustesIniciales()));
    ASSERT_TRUE(t.Senal(SIGCONT));
    ASSERT_TRUE(EsperarQueSigaEsperando(t.Pid()));
}

// Una parada que el programa no ve (SIGSTOP), con el intérprete poniendo
// sus ajustes mientras, como hace al recuperar el terminal; luego SIGCONT.
void PararSinAvisoYSeguir(TerminalDePrueba& t) {
    ASSERT_TRUE(t.Senal(SIGSTOP));
    ASSERT_TRUE(EsperarParado(t.Pid()));
    t.PonerAjustes(t.AjustesIniciales());
    ASSERT_TRUE(t.Senal(SIGCONT));
    ASSERT_TRUE(EsperarQueSigaEsperando(t.Pid()));
}

// Tras SIGSTOP y SIGCONT, la tecla que se esperaba va sin eco ni Enter, en
// el menú y en la pausa; la línea que se tecleaba sigue con su eco.
TEST(TerminalModos, ParadoConSigstopAlSeguirCadaLecturaTieneSuModo) {
    {
        SCOPED_TRACE("en el menú");
        TerminalDePrueba t;
        ASSERT_NO_FATAL_FAILURE(AlMenu(t));
        ASSERT_NO_FATAL_FAILURE(PararSinAvisoYSeguir(t));
        EXPECT_EQ(t.Ajustes().c_lflag & (ICANON | ECHO), 0u);
        t.Teclear("1");
        ASSERT_TRUE(t.EsperarTexto("65536):"));
        EXPECT_EQ(t.Fila(0), "Digite un número entero en base decimal(0 al 65536):");
        t.Teclear("5\r");
        ASSERT_TRUE(t.EsperarModoCrudo());
        t.Teclear("xq");
        TerminaBien(t);
    }
    {
        SCOPED_TRACE("en la pausa");
        TerminalDePrueba t;
        ASSERT_NO_FATAL_FAILURE(OpcionUno(t, "5"));
        ASSERT_NO_FATAL_FAILURE(PararSinAvisoYSeguir(t));
        EXPECT_EQ(t.Ajustes().c_lflag & (ICANON | ECHO), 0u);
        t.Teclear("z");
        ASSERT_NO_FATAL_FAILURE(AlMenu(t));
        EXPECT_EQ(t.Fila(6), "Cualquier otro caracter para terminar");
        t.Teclear("q");
        TerminaBien(t);
    }
    {
        SCOPED_TRACE("tecleando una línea");
        TerminalDePrueba t;
        ASSERT_NO_FATAL_FAILURE(AlMenu(t));
        t.Teclear("1");
        // El modo línea llega antes de limpiar la pantalla: se espera a la
        // lectura, con el texto ya escrito, para que el eco no se borre.
        ASSERT_TRUE(t.EsperarTexto("65536):"));
        ASSERT_TRUE(t.EsperarModoLinea());
        ASSERT_TRUE(EsperarLectura(t.Pid()));
        t.Teclear("12");
        ASSERT_TRUE(t.EsperarTexto("65536): 12"));
        ASSERT_NO_FATAL_FAILURE(PararSinAvisoYSeguir(t));
        EXPECT_EQ(t.Ajustes().c_lflag & (ICANON | ECHO), ICANON | ECHO);
        t.Teclear("3\r");
        ASSERT_TRUE(t.EsperarTexto("65536): 123"));
        ASSERT_TRUE(t.EsperarTexto("0000000001111011"));
        ASSERT_TRUE(t.EsperarModoCrudo());
        t.Teclear("xq");
        TerminaBien(t);
    }
}

// Esperando una tecla, la salida y la línea (receptor, velocidad) siguen como
// estaban: el modo tecla solo toca la entrada.
TEST(TerminalModos, ElModoTeclaSoloCambiaLaEntrada) {
    TerminalDePrueba t;
    ASSERT_NO_FATAL_FAILURE(AlMenu(t));
    const termios ahora = t.Ajustes();
    const termios& antes = t.AjustesIniciales();
    EXPECT_EQ(ahora.c_oflag, antes.c_oflag);
    EXPECT_EQ(ahora.c_cflag, antes.c_cflag);
    EXPECT_EQ(cfgetispeed(&ahora), cfgetispeed(&antes));
    EXPECT_EQ(cfgetospeed(&ahora), cfgetospeed(&antes));
    t.Teclear("q");
    TerminaBien(t);
}

// Con la entrada en un terminal que no es el de su sesión, una señal que
// mata también deja el terminal como estaba.
TEST(TerminalModos, EnUnTerminalAjenoUnaSenalDejaElTerminalComoEstaba) {
    TerminalDePrueba t(Arranque::SinControl);
    ASSERT_NO_FATAL_FAILURE(AlMenu(t));
    ASSERT_TRUE(t.Senal(SIGTERM));
    const int estado = t.EsperarFin();
    EXPECT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGTERM) << estado;
    EXPECT_TRUE(MismosAjustes(t.Ajustes(), t.AjustesIniciales()));
}

// Con "stty min 0" antes de empezar, el menú espera igual a su tecla.
TEST(TerminalModos, ConMinCeroElMenuEsperaSuTecla) {
    TerminalDePrueba t(Arranque::SinMinimo);
    ASSERT_NO_FATAL_FAILURE(AlMenu(t));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(EstadoDelProceso(t.Pid()), 'S');
    EXPECT_TRUE(t.EsperarTexto("terminar"));
    t.Teclear("q");
    const int estado = t.EsperarFin();
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << estado;
}

// Ctrl-Z en un número, y al seguir la línea se edita con eco, como antes.
TEST(TerminalModos, ParadoEnUnNumeroAlSeguirLaLineaTieneEco) {
    TerminalDePrueba t(Arranque::ComoTrabajo);
    ASSERT_NO_FATAL_FAILURE(AlMenu(t));
    t.Teclear("1");
    ASSERT_TRUE(t.EsperarTexto("65536):"));
    ASSERT_TRUE(t.EsperarModoLinea());
    ASSERT_NO_FATAL_FAILURE(PararYSeguir(t));
    ASSERT_TRUE(t.EsperarModoLinea());
    EXPECT_NE(t.Ajustes().c_lflag & ECHO, 0u);
    t.Teclear(
        "13\x7f"
        "2\r");
    ASSERT_TRUE(t.EsperarTexto("0000000000001100"));
    EXPECT_EQ(t.Fila(0), "Digite un número entero en base decimal(0 al 65536): 12");
    ASSERT_TRUE(t.EsperarModoCrudo());
    t.Teclear("xq");
    TerminaBien(t);
}

// Dos Ctrl-Z de otro proceso en la misma pausa: el segundo también devuelve
// el terminal mientras está parado, y al seguir la tecla va sin eco.
TEST(TerminalModos, DosVecesParadoEnLaPausaCadaVezDevuelveElTerminal) {
    TerminalDePrueba t(Arranque::ComoTrabajo);
    ASSERT_NO_FATAL_FAILURE(OpcionUno(t, "5"));
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        ASSERT_NO_FATAL_FAILURE(PararYSeguir(t));
        ASSERT_TRUE(t.EsperarModoCrudo());
    }
    t.Teclear("z");
    ASSERT_NO_FATAL_FAILURE(AlMenu(t));
    t.Teclear("q");
    TerminaBien(t);
}

// Parado en la breve espera que decide si un Esc va solo: al seguir, el Esc
// solo, las teclas y Ctrl-D funcionan.
TEST(TerminalModos, ParadoTrasUnEscTodoSigueFuncionando) {
    TerminalDePrueba t(Arranque::ComoTrabajo);
    ASSERT_NO_FATAL_FAILURE(OpcionUno(t, "5"));
    t.Teclear("\x1b");
    ASSERT_NO_FATAL_FAILURE(PararYSeguir(t));
    ASSERT_NO_FATAL_FAILURE(AlMenu(t));  // el Esc fue la pausa
    t.Teclear("1");
    ASSERT_TRUE(t.EsperarTexto("65536):"));
    ASSERT_TRUE(t.EsperarModoLinea());
    t.Teclear("\x04");
    ASSERT_TRUE(t.EsperarTexto("65536): 0000000000000101"));
    ASSERT_TRUE(t.EsperarModoCrudo());
    t.Teclear("\x1b");
    ASSERT_NO_FATAL_FAILURE(AlMenu(t));
    t.Teclear("q");
    TerminaBien(t);
}

// El resto apartado de una línea es el de la última: lo de una línea
// anterior, más larga, no vuelve. Tras "12 34" y Ctrl-D, la pausa espera.
TEST(TerminalModos, ElRestoDeUnaLineaEsElDeLaUltima) {
    TerminalDePrueba t;
    ASSERT_NO_FATAL_FAILURE(OpcionUno(t, "1234567"));
    t.Teclear("x");
    ASSERT_NO_FATAL_FAILURE(AlMenu(t));
    t.Teclear("1");
    ASSERT_TRUE(t.EsperarTexto("65536):"));
    ASSERT_TRUE(t.EsperarModoLinea());
    t.Teclear("12 34\x04");
    ASSERT_TRUE(t.EsperarTexto("0000000000001100"));
    ASSERT_TRUE(t.EsperarModoCrudo());
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(t.EsperarTexto("0000000000001100"));  // sigue en la pausa
    EXPECT_EQ(EstadoDelProceso(t.Pid()), 'S');
    t.Teclear("x");
    ASSERT_NO_FATAL_FAILURE(AlMenu(t));
    t.Teclear("1");  // el 34 de antes, con el Enter que acaba su línea
    ASSERT_TRUE(t.EsperarTexto("65536):"));
    ASSERT_TRUE(t.EsperarModoLinea());
    t.Teclear("\r");
    ASSERT_TRUE(t.EsperarTexto("0000000000100010"));
    t.Teclear("xq");
    TerminaBien(t);
}

}  // namespace
