// El programa en un terminal de verdad: lo que se ve en la pantalla, dónde
// queda el cursor y cómo queda el terminal al acabar, por las buenas o por
// una señal.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "pantallas.h"
#include "pasos_de_terminal.h"
#include "terminal_de_prueba.h"

namespace {

TEST(Terminal, ElMenuEsperaUnaTeclaSinEcoTrasTerminar) {
    TerminalDePrueba t;
    ASSERT_NO_FATAL_FAILURE(AlMenu(t));
    EsperarPantalla(t, Menu);
    EXPECT_EQ(t.FilaDelCursor(), 6);
    EXPECT_EQ(t.ColumnaDelCursor(), 37);
    t.Teclear("q");
    TerminaBien(t);
    EXPECT_TRUE(t.PantallaVacia());
    EXPECT_EQ(t.FilaDelCursor(), 0);
    EXPECT_EQ(t.ColumnaDelCursor(), 0);
}

TEST(Terminal, LaOpcionUnoEmpiezaEnPantallaLimpiaYSeVeElNumeroTecleado) {
    TerminalDePrueba t;
    ASSERT_NO_FATAL_FAILURE(AlMenu(t));
    t.Teclear("1");
    ASSERT_TRUE(t.EsperarTexto("65536):"));
    ASSERT_TRUE(t.EsperarModoLinea());
    EsperarPantalla(t, {"Digite un número entero en base decimal(0 al 65536):"});
    EXPECT_EQ(t.ColumnaDelCursor(), 53);
    t.Teclear("4660\r");
    ASSERT_TRUE(t.EsperarTexto("0001001000110100"));
    ASSERT_TRUE(t.EsperarModoCrudo());
    EsperarPantalla(
        t, {"Digite un número entero en base decimal(0 al 65536): 4660", "0001001000110100"});
    EXPECT_EQ(t.FilaDelCursor(), 2);
    EXPECT_EQ(t.ColumnaDelCursor(), 0);
    t.Teclear("z");  // la pausa
    ASSERT_NO_FATAL_FAILURE(AlMenu(t));
    EsperarPantalla(t, Menu);
    t.Teclear("7");
    TerminaBien(t);
}

// La misma tabla que la consola de Windows; una flecha, 0 y 72, acaba desde
// la pausa y desde el menú.
TEST(Terminal, CadaPantallaEsLaDeLaTabla) {
    for (const PantallaEsperada& p : Pantallas) {
        TerminalDePrueba t;
        ASSERT_NO_FATAL_FAILURE(ComprobarPantalla(t, p, true));
        t.Teclear("\x1b[A");
        TerminaBien(t);
    }
}

TEST(Terminal, LasTeclasTecleadasDeAntemanoNoSePierden) {
    TerminalDePrueba t;
    ASSERT_NO_FATAL_FAILURE(AlMenu(t));
    t.Teclear("15\r");
    ASSERT_TRUE(t.EsperarTexto("0000000000000101"));
    ASSERT_TRUE(t.EsperarModoCrudo());
    t.Teclear("\x03q");  // Ctrl-C en la pausa se descarta; q termina
    TerminaBien(t);
}

TEST(Terminal, UnaFlechaEnLaPausaDaSuSegundoCodigoAlMenuYTermina) {
    TerminalDePrueba t;
    ASSERT_NO_FATAL_FAILURE(OpcionUno(t, "5"));
    t.Teclear("\x1b[A");
    TerminaBien(t);
    EXPECT_TRUE(t.PantallaVacia());
}

TEST(Terminal, CtrlCEnElMenuTerminaComoOtraTecla) {
    TerminalDePrueba t;
    ASSERT_NO_FATAL_FAILURE(AlMenu(t));
    t.Teclear("\x03");
    TerminaBien(t);
}

TEST(Terminal, LaOpcionDosMuestraElValorDeLaCadena) {
    TerminalDePrueba t;
    ASSERT_NO_FATAL_FAILURE(AlMenu(t));
    t.Teclear("2");
    ASSERT_TRUE(t.EsperarTexto("Entero:"));
    ASSERT_TRUE(t.EsperarModoLinea());
    t.Teclear("101\r");
    ASSERT_TRUE(t.EsperarTexto("Como entero = 5"));
    ASSERT_TRUE(t.EsperarModoCrudo());
    EsperarPantalla(
        t, {"Digite un numero en Binario (maximo 16 Digitos).",
            "A continuación se mostrara su representación como Entero: 101", "Como entero = 5"});
    EXPECT_EQ(t.FilaDelCursor(), 2);
    EXPECT_EQ(t.ColumnaDelCursor(), 15);
}

TEST(Terminal, LaOpcionTresMuestraElCampoBajoLaPosicion) {
    TerminalDePrueba t;
    ASSERT_NO_FATAL_FAILURE(OpcionUno(t, "4660"));
    t.Teclear("x");
    ASSERT_NO_FATAL_FAILURE(AlMenu(t));
    t.Teclear("3");
    ASSERT_TRUE(t.EsperarTexto("N(1 a 16):"));
    ASSERT_TRUE(t.EsperarModoLinea());
    t.Teclear("4\r");
    ASSERT_TRUE(t.EsperarTexto("(4 a 16):"));
    t.Teclear("8\r");
    ASSERT_TRUE(t.EsperarTexto("0000000000000011"));
    ASSERT_TRUE(t.EsperarModoCrudo());
    EsperarPantalla(
        t, {"0001001000110100", "", "Se extraerán N bits de los 16, desde una posición:",
            "Digite el número de bits a extraer N(1 a 16): 4", "",
            "Digite desde que posición de bit quiere extraer(4 a 16): 8", "0000000000000011"});
}

TEST(Terminal, LaOpcionSeisAlineaLosTresValoresEnLaColumna27) {
    TerminalDePrueba t;
    ASSERT_NO_FATAL_FAILURE(OpcionUno(t, "4660"));
    t.Teclear("x");
    ASSERT_NO_FATAL_FAILURE(AlMenu(t));
    t.Teclear("6");
    ASSERT_TRUE(t.EsperarTexto("Intercambio"));
    ASSERT_TRUE(t.EsperarModoCrudo());
    EsperarPantalla(t, {"0001001000110100", "", "Byte más significativo  : 0000000000010010", "",
                        "Byte menos significativo: 0000000000110100", "",
                        "Intercambio de bytes    : 0011010000010010"});
    for (int fila : {2, 4, 6}) {
        // La columna 27 es el índice 26; "á" ocupa dos bytes y una columna.
        const std::string f = t.Fila(fila);
        EXPECT_EQ(f.substr(f.size() - 16 - 1 - 1, 2), ": ") << "fila " << fila;
    }
}

enum class Donde { Menu, Pausa, Numero };

const char* Nombre(Donde d) {
    return d == Donde::Menu ? "el menú" : d == Donde::Pausa ? "la pausa" : "un número";
}

void LlegarA(TerminalDePrueba& t, Donde donde) {
    if (donde == Donde::Menu) return AlMenu(t);
    if (donde == Donde::Pausa) return OpcionUno(t, "5");
    ASSERT_NO_FATAL_FAILURE(AlMenu(t));
    t.Teclear("1");
    ASSERT_TRUE(t.EsperarTexto("65536):"));
    ASSERT_TRUE(t.EsperarModoLinea());
}

TEST(Terminal, UnaSenalQueMataDejaElTerminalComoEstabaYSeVeEnElEstado) {
    for (int senal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) {
        for (Donde donde : {Donde::Menu, Donde::Pausa, Donde::Numero}) {
            SCOPED_TRACE(testing::Message() << strsignal(senal) << " en " << Nombre(donde));
            TerminalDePrueba t;
            ASSERT_NO_FATAL_FAILURE(LlegarA(t, donde));
            ASSERT_TRUE(t.Senal(senal));
            const int estado = t.EsperarFin();
            EXPECT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == senal) << estado;
            EXPECT_TRUE(MismosAjustes(t.Ajustes(), t.AjustesIniciales()));
        }
    }
}

TEST(Terminal, CtrlCEnUnNumeroTerminaElProgramaConElTerminalRestaurado) {
    TerminalDePrueba t;
    ASSERT_NO_FATAL_FAILURE(LlegarA(t, Donde::Numero));
    t.Teclear("12\x03");
    const int estado = t.EsperarFin();
    EXPECT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGINT) << estado;
    EXPECT_TRUE(MismosAjustes(t.Ajustes(), t.AjustesIniciales()));
}

// Tiempo de procesador del hijo, en tics del reloj.
long TiempoDeProcesador(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string linea;
    std::getline(stat, linea);
    std::istringstream campos(linea.substr(linea.rfind(')') + 2));
    std::string campo;
    long utime = 0, stime = 0;
    for (int i = 3; campos >> campo; ++i) {
        if (i == 14) utime = std::stol(campo);
        if (i == 15) stime = std::stol(campo);
    }
    return utime + stime;
}

// La letra del estado del proceso en /proc: 'T' si está parado.
char EstadoDelProceso(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string linea;
    std::getline(stat, linea);
    const std::size_t fin = linea.rfind(')');
    return fin == std::string::npos ? '?' : linea[fin + 2];
}

bool EsperarParado(pid_t pid) {
    for (int i = 0; i < 2000 && EstadoDelProceso(pid) != 'T'; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return EstadoDelProceso(pid) == 'T';
}

TEST(Terminal, SuspendidoDevuelveElTerminalYAlVolverSigueEsperandoSinGastar) {
    TerminalDePrueba t(Arranque::ComoTrabajo);
    ASSERT_NO_FATAL_FAILURE(AlMenu(t));
    ASSERT_TRUE(t.Senal(SIGTSTP));
    ASSERT_TRUE(EsperarParado(t.Pid()));
    EXPECT_TRUE(MismosAjustes(t.Ajustes(), t.AjustesIniciales()));
    ASSERT_TRUE(t.Senal(SIGCONT));
    ASSERT_TRUE(t.EsperarModoCrudo());
    const long antes = TiempoDeProcesador(t.Pid());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_LE(TiempoDeProcesador(t.Pid()) - antes, 5);  // espera, no da vueltas
    t.Teclear("1");
    ASSERT_TRUE(t.EsperarTexto("65536):"));
    ASSERT_TRUE(t.EsperarModoLinea());
    t.Teclear("\x04");  // Ctrl-D: fin de la entrada en el número
    ASSERT_TRUE(t.EsperarTexto("0000000000000000"));
    ASSERT_TRUE(t.EsperarModoCrudo());
    t.Teclear("x");
    ASSERT_NO_FATAL_FAILURE(AlMenu(t));
    t.Teclear("q");
    TerminaBien(t);
}

// "bits16 &" se para al ir a leer una tecla (SIGTTOU); "kill %1" manda
// SIGTERM y SIGCONT, y el programa muere de SIGTERM sin tocar el terminal
// del intérprete ni volver a pararse.
TEST(Terminal, EnSegundoPlanoSePuedeMatarYNoTocaElTerminal) {
    TerminalDePrueba t(Arranque::EnSegundoPlano);
    ASSERT_TRUE(t.EsperarTexto("terminar"));
    ASSERT_TRUE(EsperarParado(t.Pid()));
    ASSERT_TRUE(t.Senal(SIGTERM));
    ASSERT_TRUE(t.Senal(SIGCONT));
    const int estado = t.EsperarFin();
    EXPECT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGTERM) << estado;
    EXPECT_TRUE(MismosAjustes(t.Ajustes(), t.AjustesIniciales()));
}

TEST(Terminal, SiElTerminalDesapareceElProgramaTermina) {
    TerminalDePrueba t(Arranque::SinSighup);
    ASSERT_NO_FATAL_FAILURE(AlMenu(t));
    t.CerrarMaestro();
    const int estado = t.EsperarFin();
    EXPECT_TRUE(WIFEXITED(estado)) << estado;
}

}  // namespace
