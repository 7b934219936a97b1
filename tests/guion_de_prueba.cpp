/*
 * Runs the real program as a child process and builds the text it is expected to print. Ejecutar
 * sends the script through a pipe and the output to a memory file, which Esperar reads once the
 * child has ended. The expected transcripts write the screen clearing as [CLS], the form
 * SinEscapes gives to real output.
 */
#include "guion_de_prueba.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

std::string LeerTodo(int fd) {
    std::string texto(static_cast<std::size_t>(lseek(fd, 0, SEEK_END)), '\0');
    if (!texto.empty() && pread(fd, texto.data(), texto.size(), 0) < 0) texto.clear();
    return texto;
}

void EscribirTodo(int fd, const std::string& texto) {
    // write may take only part of the text, so each turn continues from the first unsent byte; an
    // error ends the loop.
    for (std::size_t escritos = 0; escritos < texto.size();) {
        const ssize_t n = write(fd, texto.data() + escritos, texto.size() - escritos);
        if (n <= 0) break;
        escritos += static_cast<std::size_t>(n);
    }
}

void LimitarLaSalida() {
    // 256 << 20 is 256 MiB. The limit is set in the child and survives execl.
    const rlimit limite{256 << 20, 256 << 20};
    setrlimit(RLIMIT_FSIZE, &limite);
}

pid_t Lanzar(int entrada, int salida, const char* argumento) {
    const pid_t hijo = fork();
    if (hijo == 0) {
        if (entrada >= 0) {
            dup2(entrada, 0);
        } else {
            close(0);  // como "bits16 <&-"
        }
        dup2(salida, 1);
        // Ejecutar ignores SIGPIPE in the parent, and an ignored signal stays ignored through
        // execl.
        signal(SIGPIPE, SIG_DFL);
        LimitarLaSalida();
        execl(BITS16, BITS16, argumento, nullptr);
        // Reached only if execl fails; _exit skips the exit handlers inherited from the parent.
        _exit(127);
    }
    return hijo;
}

Ejecucion Esperar(pid_t hijo, int salida) {
    if (hijo <= 0) return {"", -1, 0};  // wait4(-1) esperaría a cualquiera
    int estado = -1;
    rusage uso{};
    wait4(hijo, &estado, 0, &uso);
    Ejecucion e{LeerTodo(salida), estado, uso.ru_maxrss};
    close(salida);
    return e;
}

Ejecucion Ejecutar(const std::string& guion, const char* argumento) {
    int tubo[2];
    if (pipe2(tubo, O_CLOEXEC) != 0) return {"", -1, 0};
    // A file never fills up like a pipe, so the child can't block on output while the parent is
    // still writing the script.
    const int salida = memfd_create("salida", MFD_CLOEXEC);
    const pid_t hijo = Lanzar(tubo[0], salida, argumento);
    close(tubo[0]);
    // Quien escribe no debe morir si el programa deja de leer antes.
    signal(SIGPIPE, SIG_IGN);
    EscribirTodo(tubo[1], guion);
    // This is the child's end of input; it must come before Esperar, or a child still reading
    // would never finish.
    close(tubo[1]);
    return Esperar(hijo, salida);
}

std::string SinEscapes(std::string texto) {
    const std::string borrar = "\x1b[H\x1b[2J\x1b[3J";
    for (std::size_t i; (i = texto.find(borrar)) != std::string::npos;) {
        texto.replace(i, borrar.size(), "[CLS]");
    }
    return texto;
}

namespace {

const std::string Menu =
    "[CLS]1. Digite decimal\n"
    "2. Digite binario\n"
    "3. Extraer N bits de los 16, desde una posición\n"
    "4. Rotar a izquierda y derecha\n"
    "5. Se invierten todos los bits:\n"
    "6. Bytes menos y más significativo:\n"
    "Cualquier otro caracter para terminar[CLS]";

}  // namespace

// The menu goes before each dialogue and once more at the end: two dialogues give three menus.
std::string Transcripcion(const std::vector<std::string>& dialogos) {
    std::string texto;
    for (const std::string& d : dialogos)
        texto += Menu + d;
    return texto + Menu;
}

const std::string Decimal = "Digite un número entero en base decimal(0 al 65536): ";
const std::string Binario =
    "Digite un numero en Binario (maximo 16 Digitos).\n"
    "A continuación se mostrara su representación como Entero: Como entero = ";

std::string Extraccion(const std::string& valor, const std::string& N, const std::string& campo) {
    return valor +
           "\n\nSe extraerán N bits de los 16, desde una posición: "
           "\nDigite el número de bits a extraer N(1 a 16): "
           "\nDigite desde que posición de bit quiere extraer(" +
           N + " a 16): " + campo + "\n";
}

std::string Rotacion(const std::string& valor, const std::string& izq, const std::string& der,
                     const std::string& rotado) {
    return valor + "\n\nSe rota un bit hacia la izquierda:\n" + izq +
           "\n\nSe rota un bit hacia la Derecha:\n" + der +
           "\n\nDigite el número de veces que quiere rotar los bits. "
           "\nNegativo para la derecha y positivo para la izquierda:" +
           rotado + "\n";
}

const std::string Invertido =
    "0000000000000101\n\nSe invierten todos los bits:\n1010000000000000\n";

std::string Repetir(const std::string& texto, int veces) {
    std::string todo;
    for (int i = 0; i < veces; ++i)
        todo += texto;
    return todo;
}

std::vector<std::string> UnoYMilVeces(const std::string& primero, const std::string& otro) {
    // 1001 copies, the first then replaced: one dialogue and a thousand of the other.
    std::vector<std::string> dialogos(1001, otro);
    dialogos[0] = primero;
    return dialogos;
}

bool TerminoBien(const Ejecucion& e) {
    // The exit code only has meaning after a normal exit, so death by a signal gives false.
    return WIFEXITED(e.estado) && WEXITSTATUS(e.estado) == 0;
}
