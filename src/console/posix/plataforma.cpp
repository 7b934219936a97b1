// La plataforma POSIX: termios para el modo tecla, señales que devuelven el
// terminal antes de matar o de parar el programa, y read, poll y write.
#include "console/plataforma.h"

#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <ctime>

namespace {

int Entrada = 0;
int Salida = 1;

termios Original{};
termios Crudo{};
// Lo que cada señal vigilada hacía al abrir: al cerrar vuelve a hacerlo.
struct sigaction Antes[NSIG] = {};
// Los leen los manejadores de señales.
volatile sig_atomic_t TerminalGuardado = 0;
volatile sig_atomic_t EnModoTecla = 0;

// Tras un Esc, lo que tarda en llegar el resto de una secuencia de un terminal.
constexpr int EsperaDeSecuencia = 30;  // milisegundos

// Las señales que matan y ante las que el terminal tiene que quedar bien.
// SIGPIPE también: la salida puede ir a una tubería con la entrada en un terminal.
constexpr int SenalesQueMatan[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGPIPE};

void PonerAjustes(const termios& ajustes) {
    tcsetattr(Entrada, TCSANOW, &ajustes);
}

// Los ajustes del terminal son de quien está en primer plano: desde otro
// grupo (un trabajo en segundo plano al que matan o que sigue) no se tocan, y
// SIGTTOU, bloqueada mientras, no puede parar el programa. Un terminal sin
// grupo en primer plano no es de nadie más y se pone siempre: el que no es el
// de la sesión (tcgetpgrp falla) y el lado maestro de un pseudoterminal que
// no es de ninguna sesión (da 0). Segura en una señal.
void PonerEnPrimerPlano(const termios& ajustes) {
    sigset_t ttou, antes;
    sigemptyset(&ttou);
    sigaddset(&ttou, SIGTTOU);
    sigprocmask(SIG_BLOCK, &ttou, &antes);
    const pid_t primerPlano = tcgetpgrp(Entrada);
    if (primerPlano <= 0 || primerPlano == getpgrp()) tcsetattr(Entrada, TCSANOW, &ajustes);
    sigprocmask(SIG_SETMASK, &antes, nullptr);
}

void Devolver() {
    PonerEnPrimerPlano(Original);
}

// Solo llamadas seguras dentro de una señal: tcsetattr, sigaction, raise.
void Instalar(int senal, void (*manejador)(int)) {
    struct sigaction accion {};
    accion.sa_handler = manejador;
    sigemptyset(&accion.sa_mask);
    accion.sa_flags = SA_RESTART;
    sigaction(senal, &accion, nullptr);
}

// Una señal que ya venía ignorada (nohup, un trabajo en segundo plano) sigue así.
void Vigilar(int senal, void (*manejador)(int)) {
    sigaction(senal, nullptr, &Antes[senal]);
    if (Antes[senal].sa_handler != SIG_IGN) Instalar(senal, manejador);
}

void DejarDeVigilar(int senal) {
    sigaction(senal, &Antes[senal], nullptr);
}

void Desbloquear(int senal) {
    sigset_t conjunto;
    sigemptyset(&conjunto);
    sigaddset(&conjunto, senal);
    sigprocmask(SIG_UNBLOCK, &conjunto, nullptr);
}

// Deja el terminal como estaba y muere de la misma señal, para que quien
// esperaba al programa vea de qué murió.
void AlMorir(int senal) {
    if (TerminalGuardado != 0) Devolver();
    Instalar(senal, SIG_DFL);
    raise(senal);
    Desbloquear(senal);
}

// Ctrl-Z de otro proceso mientras se espera una tecla: el usuario recupera su
// terminal mientras el programa está parado, y la lectura sigue al volver.
void AlSuspender(int) {
    const int error = errno;
    if (TerminalGuardado != 0) Devolver();
    Instalar(SIGTSTP, SIG_DFL);
    raise(SIGTSTP);
    Desbloquear(SIGTSTP);  // aquí se para; al seguir, AlSeguir pone el modo tecla
    Instalar(SIGTSTP, AlSuspender);
    errno = error;
}

// Al seguir tras cualquier parada (Ctrl-Z, SIGSTOP, SIGTTIN), el intérprete
// ha vuelto a poner sus ajustes: la tecla que se espera vuelve a ir sin eco
// ni Enter. En segundo plano el terminal es de otro, y el "fg" que lo
// devuelve manda otro SIGCONT.
void AlSeguir(int) {
    const int error = errno;
    if (EnModoTecla != 0) PonerEnPrimerPlano(Crudo);
    errno = error;
}

bool PrepararTerminal() {
    if (tcgetattr(Entrada, &Original) != 0) return false;
    Crudo = Original;
    Crudo.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | ISIG | IEXTEN);
    Crudo.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | BRKINT | INPCK | ISTRIP);
    Crudo.c_cflag |= CS8;
    Crudo.c_cc[VMIN] = 1;
    Crudo.c_cc[VTIME] = 0;
    TerminalGuardado = 1;
    for (int senal : SenalesQueMatan)
        Vigilar(senal, AlMorir);
    Vigilar(SIGTSTP, AlSuspender);
    Vigilar(SIGCONT, AlSeguir);
    return true;
}

long long AhoraEnMilisegundos() {
    timespec ahora{};
    clock_gettime(CLOCK_MONOTONIC, &ahora);
    return static_cast<long long>(ahora.tv_sec) * 1000 + ahora.tv_nsec / 1'000'000;
}

// Hasta que el descriptor esté listo para eso, o el plazo en milisegundos
// (-1: sin plazo). Cierto si lo está, o si ya no lo estará (se cerró). Una
// señal atendida en medio no alarga la espera: se sigue con lo que falta
// del plazo, y una señal tras otra no la hacen eterna.
bool EsperarA(int descriptor, short eventos, int plazo) {
    pollfd espera{descriptor, eventos, 0};
    const long long limite = AhoraEnMilisegundos() + plazo;
    for (;;) {
        const int n = poll(&espera, 1, plazo);
        if (n >= 0 || errno != EINTR) return n > 0;
        if (plazo > 0) plazo = static_cast<int>(std::max(0LL, limite - AhoraEnMilisegundos()));
    }
}

// Un descriptor compartido con O_NONBLOCK da EAGAIN: aún no, no el final.
// Se espera con poll y se vuelve a probar; sus banderas no se tocan, que
// son también de los otros procesos.
bool TodaviaNo() {
    return errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK;
}

}  // namespace

Terminales AbrirPlataforma(int entrada, int salida) {
    Entrada = entrada;
    Salida = salida;
    TerminalGuardado = 0;
    EnModoTecla = 0;
    const bool entradaEsTerminal = isatty(entrada) == 1 && PrepararTerminal();
    return {entradaEsTerminal, isatty(salida) == 1};
}

void EntrarModoTecla() {
    EnModoTecla = 1;
    PonerAjustes(Crudo);
}

// Primero la marca: un Ctrl-Z entre las dos líneas no vuelve al modo tecla.
void SalirModoTecla() {
    EnModoTecla = 0;
    PonerAjustes(Original);
}

std::size_t LeerBytes(unsigned char* destino, std::size_t capacidad) {
    assert(capacidad >= 1);
    // En modo tecla, un byte: lo que se teclee después espera en el terminal.
    const std::size_t pedidos = EnModoTecla != 0 ? 1 : capacidad;
    ssize_t n;
    while ((n = read(Entrada, destino, pedidos)) < 0 && TodaviaNo()) {
        if (errno != EINTR) EsperarA(Entrada, POLLIN, -1);
    }
    return n > 0 ? static_cast<std::size_t>(n) : 0;
}

bool LleganMasPronto() {
    return EsperarA(Entrada, POLLIN, EsperaDeSecuencia);
}

bool EscribirBytes(const char* bytes, std::size_t cuantos) {
    assert(EnModoTecla == 0);
    while (cuantos > 0) {
        const ssize_t n = write(Salida, bytes, cuantos);
        if (n < 0 && TodaviaNo()) {
            if (errno != EINTR) EsperarA(Salida, POLLOUT, -1);
            continue;
        }
        if (n <= 0) return false;
        bytes += n;
        cuantos -= static_cast<std::size_t>(n);
    }
    return true;
}

// Un terminal no tiene dónde explicar nada.
bool AnotacionesQueSirven() {
    return false;
}
void AnotarEnLaPlataforma(const Hecho*, std::size_t) {}

void CerrarPlataforma() {
    if (TerminalGuardado == 0) return;
    EnModoTecla = 0;
    Devolver();
    for (int senal : SenalesQueMatan)
        DejarDeVigilar(senal);
    DejarDeVigilar(SIGTSTP);
    DejarDeVigilar(SIGCONT);
    TerminalGuardado = 0;
}

void EscribirAviso(std::string_view texto) {
    while (!texto.empty()) {
        const ssize_t n = write(STDERR_FILENO, texto.data(), texto.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        texto.remove_prefix(static_cast<std::size_t>(n));
    }
}

void TerminarProceso(int estado) {
    _exit(estado);
}
