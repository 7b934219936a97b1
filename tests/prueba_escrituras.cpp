// Cómo escribe el programa de verdad, con la plataforma POSIX y no la falsa,
// visto con strace: a una tubería o un fichero, en bloques grandes; a un
// terminal, cada texto en el acto y el borrado en una escritura sola.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "guion_de_prueba.h"
#include "pasos_de_terminal.h"
#include "terminal_de_prueba.h"

namespace {

// Las escrituras en la salida estándar que anotó strace, cada una con sus
// bytes tal como los escribe strace y su largo.
struct Escritura {
    std::string bytes;
    std::size_t largo;
};

std::vector<Escritura> Escrituras(const std::string& registro) {
    std::ifstream fichero(registro);
    const std::regex escritura(R"re(^write\(1, "(.*)"(\.\.\.)?, (\d+)\) += \d+$)re");
    std::vector<Escritura> escrituras;
    for (std::string linea; std::getline(fichero, linea);) {
        std::smatch m;
        if (std::regex_match(linea, m, escritura)) {
            escrituras.push_back({m[1], std::stoul(m[3])});
        }
    }
    return escrituras;
}

constexpr const char* Borrado = R"(\33[H\33[2J\33[3J)";

// A un fichero, todo sale en bloques del búfer entero (64 KiB): salvo el
// primer menú, que sale antes de leer el guion por primera vez, y lo último.
TEST(Escrituras, AUnFicheroSalenEnBloquesGrandes) {
    char registro[] = "/tmp/bits16-escrituras.XXXXXX";
    const int fd = mkstemp(registro);
    ASSERT_GE(fd, 0);
    close(fd);
    const int guion = memfd_create("guion", MFD_CLOEXEC);
    EscribirTodo(guion, Repetir("15\nx6x", 3000) + "q");
    lseek(guion, 0, SEEK_SET);
    const int salida = memfd_create("salida", MFD_CLOEXEC);
    const pid_t hijo = fork();
    if (hijo == 0) {
        dup2(guion, 0);
        dup2(salida, 1);
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);  // LeakSanitizer no va bajo ptrace
        execlp("strace", "strace", "-qq", "-o", registro, "-e", "trace=write", "-e", "signal=none",
               "-s", "0", BITS16, nullptr);
        _exit(127);
    }
    const Ejecucion e = Esperar(hijo, salida);
    ASSERT_TRUE(TerminoBien(e)) << e.estado;
    const std::vector<Escritura> escrituras = Escrituras(registro);
    unlink(registro);
    ASSERT_FALSE(escrituras.empty());
    std::size_t total = 0;
    for (std::size_t i = 0; i < escrituras.size(); ++i) {
        total += escrituras[i].largo;
        if (i > 0 && i + 1 < escrituras.size()) {
            EXPECT_GT(escrituras[i].largo, 60'000u) << "escritura " << i;
        }
    }
    EXPECT_EQ(escrituras[0].largo, e.salida.find("terminar") + 8);
    EXPECT_EQ(total, e.salida.size());
    EXPECT_GT(escrituras.size(), 5u);  // la salida no cabe en unos pocos bloques
}

// En un terminal, cada texto sale al escribirse, antes de esperar una tecla
// o una línea; el borrado va solo.
TEST(Escrituras, EnUnTerminalCadaTextoSaleEnElActoYElBorradoSolo) {
    TerminalDePrueba t(Arranque::ConStrace);
    ASSERT_NO_FATAL_FAILURE(AlMenu(t));
    t.Teclear("1");
    ASSERT_TRUE(t.EsperarTexto("65536):"));
    ASSERT_TRUE(t.EsperarModoLinea());
    t.Teclear("5\r");
    ASSERT_TRUE(t.EsperarTexto("0000000000000101"));
    ASSERT_TRUE(t.EsperarModoCrudo());
    t.Teclear("x");
    ASSERT_NO_FATAL_FAILURE(AlMenu(t));
    t.Teclear("q");
    TerminaBien(t);
    std::vector<std::string> vistas;
    for (const Escritura& e : Escrituras(t.RegistroDeEscrituras()))
        vistas.push_back(e.bytes.starts_with("1. Digite decimal") ? "el menú" : e.bytes);
    const std::vector<std::string> esperadas = {
        Borrado,
        "el menú",
        Borrado,
        R"(Digite un n\303\272mero entero en base decimal(0 al 65536): )",
        R"(0000000000000101\n)",
        Borrado,
        "el menú",
        Borrado,
    };
    EXPECT_EQ(vistas, esperadas);
}

}  // namespace
