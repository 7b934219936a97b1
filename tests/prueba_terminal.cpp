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

// Los caracteres de una fila, no sus bytes: "á" son dos y una columna.
std::size_t Caracteres(const std::string& fila) {
    std::size_t n = 0;
    for (const char c : fila)
        n += (static_cast<unsigned char>(c) & 0xc0) != 0x80 ? 1 : 0;
    return n;
}

// La misma tabla que la consola de Windows y la web; una flecha, 0 y 72,
// acaba desde la pausa y desde el menú. Cada carácter ocupa una columna:
// así los valores de la opción 6 quedan alineados en la columna 27.
TEST(Terminal, CadaPantallaEsLaDeLaTabla) {
    for (const PantallaEsperada& p : Pantallas) {
        TerminalDePrueba t;
        ASSERT_NO_FATAL_FAILURE(ComprobarPantalla(t, p, true));
        for (std::size_t f = 0; f < p.filas.size(); ++f) {
            EXPECT_EQ(t.ColumnasOcupadas(static_cast<int>(f)), Caracteres(p.filas[f]))
                << p.nombre << ", fila " << f;
        }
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
