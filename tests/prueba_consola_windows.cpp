// bits16.exe en la consola de Wine, dentro de un pseudoterminal: las mismas
// pantallas que el programa de Linux, y las teclas de la consola de Windows.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>

#include "pantallas.h"
#include "pasos_de_terminal.h"
#include "terminal_de_prueba.h"

namespace {

void AcabaConCero(TerminalDePrueba& t) {
    const int estado = t.EsperarFin();
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << estado;
}

// Wine convierte lo que manda el terminal en eventos de teclado, y la
// plataforma de Windows vuelve a hacer bytes de ellos: una flecha en la
// pausa da 0 a la pausa y 72 al menú, que termina.
TEST(ConsolaWindows, CadaPantallaEsLaDeLaTabla) {
    for (const PantallaEsperada& p : Pantallas) {
        TerminalDePrueba t;
        ASSERT_NO_FATAL_FAILURE(ComprobarPantalla(t, p, false));
        t.Teclear("\x1b[A");
        AcabaConCero(t);
    }
}

// Wine pone el terminal en crudo al leer la primera tecla: antes, el
// terminal aún traduciría Enter.
TEST(ConsolaWindows, LasTeclasTecleadasDeAntemanoNoSePierden) {
    TerminalDePrueba t;
    ASSERT_NO_FATAL_FAILURE(AlMenu(t));
    t.Teclear("115\rz5");
    ASSERT_TRUE(t.EsperarTexto("1111000000000000"));
    EXPECT_TRUE(t.EsperarCursor(4, 0));
    EsperarPantalla(t,
                    {"0000000000001111", "", "Se invierten todos los bits:", "1111000000000000"});
    t.Teclear("q");
    ASSERT_TRUE(t.EsperarTexto("terminar"));
    t.Teclear("q");
    AcabaConCero(t);
}

struct TeclaEnLaPausa {
    const char* nombre;
    const char* teclas;
};

// Cualquier tecla en la pausa vuelve al menú, también una de varios bytes en
// UTF-8. Las de función y Alt no están aquí: el terminal de Wine a veces
// parte su secuencia cuando la máquina va cargada, y su conversión ya la
// prueban las pruebas de unidad (TeclasWindows). Ctrl-C tampoco: Wine lo
// manda como señal en cuanto llega, y desde fuera no se sabe si el programa
// ya espera la tecla.
TEST(ConsolaWindows, CualquierTeclaEnLaPausaVuelveAlMenu) {
    const TeclaEnLaPausa casos[] = {{"z", "z"}, {"ñ", "ñ"}, {"€", "€"}};
    for (const TeclaEnLaPausa& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        TerminalDePrueba t;
        ASSERT_NO_FATAL_FAILURE(AlMenu(t));
        t.Teclear("5");
        ASSERT_TRUE(t.EsperarTexto("Se invierten"));
        ASSERT_TRUE(t.EsperarCursor(4, 0));  // todo escrito: ya en la pausa
        t.Teclear(caso.teclas);
        ASSERT_TRUE(t.EsperarTexto("terminar"));
        EsperarPantalla(t, Menu);
        t.Teclear("q");
        AcabaConCero(t);
    }
}

TEST(ConsolaWindows, CtrlCEnElMenuTerminaComoOtraTecla) {
    TerminalDePrueba t;
    ASSERT_NO_FATAL_FAILURE(AlMenu(t));
    t.Teclear("\x03");
    AcabaConCero(t);
}

// Como cualquier programa de consola de Windows: el estado STATUS_CONTROL_C_EXIT,
// del que Wine deja ver el byte bajo.
TEST(ConsolaWindows, CtrlCAlLeerUnNumeroAcabaElPrograma) {
    TerminalDePrueba t;
    ASSERT_NO_FATAL_FAILURE(AlMenu(t));
    t.Teclear("1");
    ASSERT_TRUE(t.EsperarTexto("65536):"));
    t.Teclear("12\x03");
    const int estado = t.EsperarFin();
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == (0xC000013A & 0xff)) << estado;
}

}  // namespace
