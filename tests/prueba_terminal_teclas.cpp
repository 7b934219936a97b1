// Teclas de un teclado de verdad: caracteres de varios bytes, Alt, Esc,
// controles, Ctrl-D en una línea, y lo que el programa deja en el terminal
// para el intérprete de órdenes al acabar.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <string>

#include "pasos_de_terminal.h"
#include "terminal_de_prueba.h"

namespace {

// Lo que el intérprete encontró en el terminal tras el programa.
std::string Quedan(TerminalDePrueba& t) {
    EXPECT_TRUE(t.EsperarTexto("quedan:"));
    return t.Fila(0);
}

struct CasoFinal {
    const char* que;
    const char* teclas;  // en el menú, de una vez
    const char* quedan;
};

TEST(TerminalTeclas, UnaTeclaQueNoEsOpcionTerminaYLoTecleadoDespuesSigueEnElTerminal) {
    const CasoFinal casos[] = {
        {"q y dos letras más", "qzz", "quedan: 7a 7a"},
        {"una flecha, entera", "\x1b[A", "quedan:"},
        {"un Esc solo", "\x1b", "quedan:"},
        {"una ñ, sus dos bytes", "ñ", "quedan:"},
        {"una ñ y un 1", "ñ1", "quedan: 31"},
        {"Ctrl-S: sin control de flujo", "\x13", "quedan:"},
        {"Ctrl-Q", "\x11", "quedan:"},
    };
    for (const CasoFinal& caso : casos) {
        SCOPED_TRACE(caso.que);
        TerminalDePrueba t(Arranque::ComoTrabajo);
        ASSERT_NO_FATAL_FAILURE(AlMenu(t));
        t.Teclear(caso.teclas);
        EXPECT_EQ(Quedan(t), caso.quedan);
        TerminaBien(t);
    }
}

TEST(TerminalTeclas, UnCaracterDeVariosBytesEnLaPausaEsUnaSolaTeclaYVuelveAlMenu) {
    for (const char* tecla : {"ñ", "á", "€"}) {
        SCOPED_TRACE(tecla);
        TerminalDePrueba t;
        ASSERT_NO_FATAL_FAILURE(OpcionUno(t, "5"));
        t.Teclear(tecla);
        ASSERT_NO_FATAL_FAILURE(AlMenu(t));
        EsperarPantalla(t, Menu);
        t.Teclear("q");
        TerminaBien(t);
    }
}

TEST(TerminalTeclas, AltConUnaCifraEnLaPausaNoEligeLaOpcion) {
    TerminalDePrueba t(Arranque::ComoTrabajo);
    ASSERT_NO_FATAL_FAILURE(OpcionUno(t, "5"));
    t.Teclear(
        "\x1b"
        "1");  // Alt+1: su segundo código llega al menú y termina
    EXPECT_EQ(Quedan(t), "quedan:");
    TerminaBien(t);
}

TEST(TerminalTeclas, CtrlDEnMedioDeUnaLineaGuardaLoTecleadoParaLaMismaLectura) {
    TerminalDePrueba t;
    ASSERT_NO_FATAL_FAILURE(AlMenu(t));
    t.Teclear("1");
    ASSERT_TRUE(t.EsperarTexto("65536):"));
    ASSERT_TRUE(t.EsperarModoLinea());
    t.Teclear("12\x04");
    ASSERT_TRUE(t.EsperarTexto("65536): 12"));
    t.Teclear("34\r");
    ASSERT_TRUE(t.EsperarTexto("0000010011010010"));  // 1234
    ASSERT_TRUE(t.EsperarModoCrudo());
    t.Teclear("q");
    ASSERT_NO_FATAL_FAILURE(AlMenu(t));
    t.Teclear("q");
    TerminaBien(t);
}

TEST(TerminalTeclas, TrasAcabarseLaEntradaLaOpcionUnoYaNoEspera) {
    TerminalDePrueba t;
    ASSERT_NO_FATAL_FAILURE(OpcionUno(t, "5"));
    t.Teclear("x1");
    ASSERT_TRUE(t.EsperarModoLinea());
    t.Teclear("\x04");  // Ctrl-D en una línea vacía
    ASSERT_TRUE(t.EsperarModoCrudo());
    t.Teclear("x1");  // la pausa y otra vez la opción 1
    ASSERT_TRUE(t.EsperarTexto("0000000000000101"));
    ASSERT_TRUE(t.EsperarModoCrudo());  // ya en la pausa, sin pedir la línea
    EsperarPantalla(t, {"Digite un número entero en base decimal(0 al 65536): 0000000000000101"});
    t.Teclear("xq");
    TerminaBien(t);
}

TEST(TerminalTeclas, SiNadieLeeLaSalidaMuereDeSigpipeConElTerminalComoEstaba) {
    TerminalDePrueba t(Arranque::SalidaCerrada);
    const int estado = t.EsperarFin();
    EXPECT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGPIPE) << estado;
    EXPECT_TRUE(MismosAjustes(t.Ajustes(), t.AjustesIniciales()));
}

}  // namespace
