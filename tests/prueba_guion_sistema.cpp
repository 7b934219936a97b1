// El programa de Linux ante lo que le puede tocar del sistema: descriptores
// que no bloquean, compartidos con otro proceso, y un límite de memoria.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "estado_del_proceso.h"
#include "guion_de_prueba.h"

namespace {

void SinBloquear(int fd) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}

const std::string Guion = Repetir("15\nx6x", 1000);

std::string Esperada() {
    const std::string seis =
        "0000000000000101\n"
        "\nByte más significativo  : 0000000000000000\n"
        "\nByte menos significativo: 0000000000000101\n"
        "\nIntercambio de bytes    : 0000010100000000\n";
    std::vector<std::string> dialogos;
    for (int i = 0; i < 1000; ++i) {
        dialogos.push_back(Decimal + "0000000000000101\n");
        dialogos.push_back(seis);
    }
    return Transcripcion(dialogos);
}

// EAGAIN no es el fin de la entrada: el guion llega después, entero, y
// mientras tanto el programa duerme.
TEST(Sistema, UnaEntradaQueNoBloqueaSeEsperaComoCualquierOtra) {
    int tubo[2];
    ASSERT_EQ(pipe2(tubo, O_CLOEXEC), 0);
    SinBloquear(tubo[0]);
    const int salida = memfd_create("salida", MFD_CLOEXEC);
    const pid_t hijo = Lanzar(tubo[0], salida);
    close(tubo[0]);
    EXPECT_TRUE(DuermeMientrasEspera(hijo));
    signal(SIGPIPE, SIG_IGN);
    EscribirTodo(tubo[1], Guion);
    close(tubo[1]);
    const Ejecucion e = Esperar(hijo, salida);
    EXPECT_EQ(SinEscapes(e.salida), Esperada());
    EXPECT_TRUE(TerminoBien(e)) << e.estado;
}

// Con la salida llena y sin bloquear, se espera a que haya sitio: quien lee
// despacio lo recibe todo.
TEST(Sistema, UnaSalidaQueNoBloqueaLlegaEnteraAUnLectorLento) {
    const int guion = memfd_create("guion", MFD_CLOEXEC);
    EscribirTodo(guion, Guion);
    lseek(guion, 0, SEEK_SET);
    int tubo[2];
    ASSERT_EQ(pipe2(tubo, O_CLOEXEC), 0);
    SinBloquear(tubo[1]);
    const pid_t hijo = Lanzar(guion, tubo[1]);
    close(tubo[1]);
    close(guion);
    ASSERT_GT(hijo, 0);
    std::string leido;
    char trozo[8192];
    for (ssize_t n; (n = read(tubo[0], trozo, sizeof trozo)) > 0;) {
        // Con la tubería llena, el programa espera dormido a que haya sitio.
        if (leido.empty()) {
            EXPECT_TRUE(DuermeMientrasEspera(hijo));
        }
        leido.append(trozo, static_cast<std::size_t>(n));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    close(tubo[0]);
    int estado = -1;
    waitpid(hijo, &estado, 0);
    EXPECT_EQ(SinEscapes(leido), Esperada());
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << estado;
}

// Sin memoria para apartar el resto de una línea enorme (sin tramos
// repetidos, que no ocupan), el programa lo dice en la salida de errores y
// acaba con el estado de un fallo, no con una violación de segmento.
TEST(Sistema, SinMemoriaParaUnaLineaEnormeAcabaConEstadoUno) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer no funciona con un límite de memoria virtual";
#endif
    const int guion = memfd_create("guion", MFD_CLOEXEC);
    EscribirTodo(guion, "15 ");
    std::string trozo;
    while (trozo.size() < (1 << 20))
        trozo += "12";
    for (int i = 0; i < 60; ++i)
        EscribirTodo(guion, trozo);
    EscribirTodo(guion, "\nxq");
    lseek(guion, 0, SEEK_SET);
    const int salida = memfd_create("salida", MFD_CLOEXEC);
    const int errores = memfd_create("errores", MFD_CLOEXEC);
    const pid_t hijo = fork();
    if (hijo == 0) {
        const rlimit memoria{60'000 << 10, 60'000 << 10};  // ulimit -v 60000
        setrlimit(RLIMIT_AS, &memoria);
        dup2(guion, 0);
        dup2(salida, 1);
        dup2(errores, 2);
        LimitarLaSalida();
        execl(BITS16, BITS16, nullptr);
        _exit(127);
    }
    close(guion);
    const Ejecucion e = Esperar(hijo, salida);
    EXPECT_TRUE(WIFEXITED(e.estado) && WEXITSTATUS(e.estado) == 1) << e.estado;
    EXPECT_NE(SinEscapes(e.salida).find(Decimal + "0000000000000101\n"), std::string::npos);
    EXPECT_EQ(LeerTodo(errores), "bits16: no queda memoria para seguir.\n");
    close(errores);
}

}  // namespace
