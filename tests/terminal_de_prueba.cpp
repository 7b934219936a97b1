/*
 * Runs bits16 in a child process on a pseudoterminal and keeps a libvterm screen of what it
 * prints. The constructor opens the terminal pair, saves the initial settings and forks; the child
 * prepares its session and then executes the program, or forks it once more when it must be a job.
 * The waiting methods poll the master through Bombear, which feeds the bytes to libvterm, so the
 * screen that Fila and the cursor getters read advances only during a wait. EsperarFin reaps the
 * child; otherwise the destructor kills it first.
 */
#include "terminal_de_prueba.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>
#include <vterm.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int Filas = 24;
constexpr int Columnas = 80;
// Each wait computes its own limit from this, so consecutive waits can add up to more.
constexpr auto Plazo = std::chrono::seconds(20);

// Los ajustes de un terminal recién abierto, con UTF-8.
termios AjustesDeSiempre() {
    termios ajustes{};
    int maestro, esclavo;
    if (openpty(&maestro, &esclavo, nullptr, nullptr, nullptr) == 0) {
        tcgetattr(esclavo, &ajustes);
        close(maestro);
        close(esclavo);
    }
    // With IUTF8, erasing in line mode removes a whole multibyte character, not just its last
    // byte.
    ajustes.c_iflag |= IUTF8;
    return ajustes;
}

void AnadirUtf8(std::string& texto, uint32_t c) {
    if (c < 0x80) {
        texto += static_cast<char>(c);
    } else if (c < 0x800) {
        texto += static_cast<char>(0xc0 | (c >> 6));
        texto += static_cast<char>(0x80 | (c & 0x3f));
    } else {
        // For example, U+20AC gives e2 82 ac: the top four bits, then two groups of six.
        texto += static_cast<char>(0xe0 | (c >> 12));
        texto += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        texto += static_cast<char>(0x80 | (c & 0x3f));
    }
}

// Cuántos bytes del final son un carácter UTF-8 aún a medias.
std::size_t ColaIncompleta(const std::string& bytes) {
    // Walks back to the last lead byte. With e2 82 at the end, 82 is skipped and e2 announces 3
    // bytes but only 2 are there, so 2 are held back; a complete c3 b1 gives 0.
    for (std::size_t atras = 1; atras <= 3 && atras <= bytes.size(); ++atras) {
        const auto c = static_cast<unsigned char>(bytes[bytes.size() - atras]);
        if ((c & 0xc0) == 0x80) continue;  // byte de continuación
        const std::size_t largo = c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : c >= 0xc0 ? 2 : 1;
        return largo > atras ? atras : 0;
    }
    return 0;
}

}  // namespace

bool MismosAjustes(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

namespace {

// registro: si no está vacío, el programa va bajo strace, que anota ahí
// cada escritura entera.
[[noreturn]] void EjecutarPrograma(const std::string& registro = "") {
    const rlimit sinCore{0, 0};
    setrlimit(RLIMIT_CORE, &sinCore);  // SIGQUIT no deja ficheros core
    signal(SIGPIPE, SIG_DFL);          // quien lanza las pruebas puede ignorarla
    if (!registro.empty()) {
        // LeakSanitizer no funciona bajo ptrace; los sanitizadores miran las
        // fugas en las demás pruebas.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        // strace shortens strings to 32 bytes by default, hence -s 4096; signal=none keeps signal
        // lines out of the record.
        execlp("strace", "strace", "-qq", "-o", registro.c_str(), "-e", "trace=write", "-e",
               "signal=none", "-s", "4096", BITS16, nullptr);
    } else {
        execl(BITS16, BITS16, nullptr);
    }
    // Reached only if exec fails. _exit avoids running the exit handlers and flushing the buffers
    // copied from the test process.
    _exit(127);
}

void CerrarLaSalida() {
    int tubo[2];
    if (pipe(tubo) != 0) _exit(127);
    // With no reader left, the program's first write raises SIGPIPE.
    close(tubo[0]);
    dup2(tubo[1], 1);
    close(tubo[1]);
}

// Lo que un intérprete encuentra en el terminal al volver a él.
void DecirLoQueQueda() {
    // Changing the foreground group from a background group raises SIGTTOU, which would stop this
    // process.
    signal(SIGTTOU, SIG_IGN);
    tcsetpgrp(0, getpgrp());
    termios antes{};
    tcgetattr(0, &antes);
    termios ahora = antes;
    ahora.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    // With VMIN and VTIME at 0, read returns at once with whatever is pending, even without an
    // Enter, or 0 bytes if there is nothing.
    ahora.c_cc[VMIN] = 0;
    ahora.c_cc[VTIME] = 0;
    tcsetattr(0, TCSANOW, &ahora);
    unsigned char quedan[64];
    const ssize_t n = read(0, quedan, sizeof quedan);
    // Puts back what the program left, so a later Ajustes() still shows the program's settings and
    // not these.
    tcsetattr(0, TCSANOW, &antes);
    std::string texto = "quedan:";
    for (ssize_t i = 0; i < n; ++i) {
        char hex[4];
        std::snprintf(hex, sizeof hex, " %02x", quedan[i]);
        texto += hex;
    }
    if (write(1, texto.data(), texto.size()) < 0) _exit(127);
}

// Lo que haría un intérprete de órdenes: el programa en su propio grupo, en
// primer plano o no; al acabar este, acaba igual que él.
[[noreturn]] void LanzarComoTrabajo(int aviso, bool primerPlano) {
    const pid_t programa = fork();
    if (programa == 0) {
        // Parent and child both call setpgid, so the group exists whichever of them runs first.
        setpgid(0, 0);
        signal(SIGTTOU, SIG_IGN);
        if (primerPlano) tcsetpgrp(0, getpid());
        // An ignored signal stays ignored across exec, so the default action is restored before
        // the program starts.
        signal(SIGTTOU, SIG_DFL);
        close(aviso);
        EjecutarPrograma();
    }
    setpgid(programa, programa);
    if (write(aviso, &programa, sizeof programa) < 0) _exit(127);
    int estado = 0;
    // Without WUNTRACED this returns when the program ends, not when it is stopped by Ctrl-Z.
    waitpid(programa, &estado, 0);
    if (WIFEXITED(estado)) DecirLoQueQueda();
    if (WIFSIGNALED(estado)) {
        // Dies of the same signal, so the waitpid in EsperarFin sees the status the program itself
        // had.
        signal(WTERMSIG(estado), SIG_DFL);
        raise(WTERMSIG(estado));
    }
    _exit(WIFEXITED(estado) ? WEXITSTATUS(estado) : 127);
}

}  // namespace

TerminalDePrueba::TerminalDePrueba(Arranque arranque) {
    termios ajustes = AjustesDeSiempre();
    winsize tamano{Filas, Columnas, 0, 0};
    int aviso[2] = {-1, -1};
    const bool trabajo = arranque == Arranque::ComoTrabajo || arranque == Arranque::EnSegundoPlano;
    if (trabajo && pipe(aviso) != 0) return;
    if (arranque == Arranque::ConStrace) {
        char plantilla[] = "/tmp/bits16-escrituras.XXXXXX";
        const int fd = mkstemp(plantilla);
        if (fd < 0) return;
        close(fd);
        registro_ = plantilla;
    }
    int esclavo = -1;
    if (openpty(&maestro_, &esclavo, nullptr, &ajustes, &tamano) != 0) return;
    // Antes de que el hijo pueda tocarlos.
    tcgetattr(maestro_, &iniciales_);
    hijo_ = fork();
    if (hijo_ == 0) {
        close(maestro_);
        if (arranque == Arranque::SinControl) {
            // Una sesión nueva sin terminal de control: dup2 no la da.
            if (setsid() < 0) _exit(127);
            for (int fd = 0; fd < 3; ++fd)
                dup2(esclavo, fd);
            close(esclavo);
        } else if (login_tty(esclavo) != 0) {
            _exit(127);
        }
        if (arranque == Arranque::SinSighup) signal(SIGHUP, SIG_IGN);
        if (arranque == Arranque::SalidaCerrada) CerrarLaSalida();
        if (arranque == Arranque::SinMinimo) {
            termios sinMinimo{};
            tcgetattr(0, &sinMinimo);
            sinMinimo.c_cc[VMIN] = 0;
            tcsetattr(0, TCSANOW, &sinMinimo);
        }
        if (!trabajo) EjecutarPrograma(registro_);
        close(aviso[0]);
        LanzarComoTrabajo(aviso[1], arranque == Arranque::ComoTrabajo);
    }
    programa_ = hijo_;
    if (trabajo) {
        // Without this copy of the write end, the read below gets end of file instead of blocking
        // if the launcher dies before sending the pid.
        close(aviso[1]);
        if (read(aviso[0], &programa_, sizeof programa_) != sizeof programa_) programa_ = -1;
        close(aviso[0]);
    }
    // While the parent held the slave open, the master would not report EIO at the program's end,
    // and EsperarFin would wait out its whole limit.
    close(esclavo);
    vt_ = vterm_new(Filas, Columnas);
    vterm_set_utf8(vt_, 1);
    pantalla_ = vterm_obtain_screen(vt_);
    vterm_screen_reset(pantalla_, 1);
}

TerminalDePrueba::~TerminalDePrueba() {
    // Nunca kill con -1 o 0: sería matar a todos o al grupo de las pruebas.
    if (!terminado_ && hijo_ > 0) {
        // A job's program is a separate process, so killing the launcher alone would leave it
        // running.
        if (programa_ > 0) kill(programa_, SIGKILL);
        kill(hijo_, SIGKILL);
        waitpid(hijo_, nullptr, 0);
    }
    if (maestro_ >= 0) close(maestro_);
    vterm_free(vt_);
    if (!registro_.empty()) unlink(registro_.c_str());
}

void TerminalDePrueba::Teclear(std::string_view teclas) {
    if (write(maestro_, teclas.data(), teclas.size()) < 0) return;
}

int TerminalDePrueba::Bombear(int milisegundos) {
    pollfd espera{maestro_, POLLIN, 0};
    if (poll(&espera, 1, milisegundos) <= 0) return 0;
    char bytes[4096];
    const ssize_t n = read(maestro_, bytes, sizeof bytes);
    if (n <= 0) return -1;  // EIO: el esclavo se cerró
    incompleto_.append(bytes, static_cast<std::size_t>(n));
    const std::size_t cola = ColaIncompleta(incompleto_);
    // Only whole characters are passed on: if ñ arrives as c3 and then b1, c3 stays in incompleto_
    // until the next read.
    vterm_input_write(vt_, incompleto_.data(), incompleto_.size() - cola);
    incompleto_.erase(0, incompleto_.size() - cola);
    return static_cast<int>(n);
}

template <typename Condicion>
bool TerminalDePrueba::Esperar(Condicion&& condicion) {
    const auto limite = std::chrono::steady_clock::now() + Plazo;
    while (!condicion()) {
        // The condition gets one last check, because the final bytes may have fulfilled it.
        if (std::chrono::steady_clock::now() > limite || Bombear(20) < 0) return condicion();
    }
    // Lo que el programa escribió antes de cambiar de modo ya está esperando.
    while (Bombear(0) > 0) {
    }
    return true;
}

bool TerminalDePrueba::EsperarCursor(int fila, int columna) {
    return Esperar([&] { return FilaDelCursor() == fila && ColumnaDelCursor() == columna; });
}

bool TerminalDePrueba::EsperarTexto(std::string_view texto) {
    return Esperar([&] {
        // Searches row by row, so text wrapped onto a second row is not found, and text still on
        // screen from earlier matches at once.
        for (int f = 0; f < Filas; ++f) {
            if (Fila(f).find(texto) != std::string::npos) return true;
        }
        return false;
    });
}

bool TerminalDePrueba::EsperarModoCrudo() {
    return Esperar([&] { return (Ajustes().c_lflag & (ICANON | ECHO)) == 0; });
}

bool TerminalDePrueba::EsperarModoLinea() {
    return Esperar([&] { return (Ajustes().c_lflag & ICANON) != 0; });
}

int TerminalDePrueba::EsperarFin() {
    if (hijo_ <= 0) return -1;
    const auto limite = std::chrono::steady_clock::now() + Plazo;
    // Reading until the slave closes also keeps the program from blocking on a full terminal
    // buffer.
    while (maestro_ >= 0 && Bombear(50) >= 0 && std::chrono::steady_clock::now() < limite) {
    }
    while (!terminado_) {
        const pid_t r = waitpid(hijo_, &estado_, WNOHANG);
        if (r == hijo_) {
            terminado_ = true;
        } else if (r < 0) {
            return -1;  // no hay hijo que esperar
        } else if (std::chrono::steady_clock::now() > limite) {
            // The loop goes on after the kill to reap the child, so the status returned then
            // normally shows SIGKILL.
            kill(hijo_, SIGKILL);
        } else {
            usleep(10000);
        }
    }
    return estado_;
}

void TerminalDePrueba::CerrarMaestro() {
    close(maestro_);
    // The -1 keeps EsperarFin and the destructor from using the closed descriptor.
    maestro_ = -1;
}

std::string TerminalDePrueba::Fila(int fila) const {
    std::string texto;
    for (int col = 0; col < Columnas; ++col) {
        VTermScreenCell celda{};
        vterm_screen_get_cell(pantalla_, VTermPos{fila, col}, &celda);
        AnadirUtf8(texto, celda.chars[0] == 0 ? ' ' : celda.chars[0]);
    }
    // On a blank row find_last_not_of gives npos, and npos + 1 is 0, so the whole text is erased.
    texto.erase(texto.find_last_not_of(' ') + 1);
    return texto;
}

// Counts screen columns, not bytes: a row holding just ñ gives 1, while Fila returns two bytes.
std::size_t TerminalDePrueba::ColumnasOcupadas(int fila) const {
    std::size_t ocupadas = 0;
    for (int col = 0; col < Columnas; ++col) {
        VTermScreenCell celda{};
        vterm_screen_get_cell(pantalla_, VTermPos{fila, col}, &celda);
        if (celda.chars[0] != 0 && celda.chars[0] != ' ')
            ocupadas = static_cast<std::size_t>(col) + 1;
    }
    return ocupadas;
}

int TerminalDePrueba::FilaDelCursor() const {
    VTermPos pos;
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return pos.row;
}

int TerminalDePrueba::ColumnaDelCursor() const {
    VTermPos pos;
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return pos.col;
}

bool TerminalDePrueba::PantallaVacia() const {
    for (int f = 0; f < Filas; ++f) {
        if (!Fila(f).empty()) return false;
    }
    return true;
}

termios TerminalDePrueba::Ajustes() const {
    termios ajustes{};
    // On Linux the master reports the slave's settings, so this also works after the program has
    // ended.
    tcgetattr(maestro_, &ajustes);
    return ajustes;
}

void TerminalDePrueba::PonerAjustes(const termios& ajustes) const {
    // TCSANOW applies the settings at once and does not discard pending input.
    tcsetattr(maestro_, TCSANOW, &ajustes);
}
