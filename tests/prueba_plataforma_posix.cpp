// La plataforma POSIX de verdad sobre un pseudoterminal: CerrarPlataforma
// cumple lo que dice su contrato.
#include <gtest/gtest.h>
#include <pthread.h>
#include <pty.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "console/plataforma.h"

namespace {

// Las señales que la plataforma vigila con la entrada en un terminal.
constexpr int Vigiladas[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGTSTP, SIGCONT};

void Propio(int) {}
void OtroPropio(int) {}

using Manejador = void (*)(int);

Manejador Actual(int senal) {
    struct sigaction accion {};
    sigaction(senal, nullptr, &accion);
    return accion.sa_handler;
}

void Poner(int senal, Manejador manejador) {
    struct sigaction accion {};
    accion.sa_handler = manejador;
    sigemptyset(&accion.sa_mask);
    sigaction(senal, &accion, nullptr);
}

bool MismosAjustes(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// Cada señal vigilada, como estaba: una con manejador propio, una ignorada
// desde el principio y las demás con su acción de siempre.
class PlataformaPosix : public testing::Test {
  protected:
    void SetUp() override {
        for (int s : Vigiladas)
            Poner(s, SIG_DFL);
        Poner(SIGTERM, Propio);
        Poner(SIGHUP, SIG_IGN);
    }
    void TearDown() override {
        for (int s : Vigiladas)
            Poner(s, SIG_DFL);
    }
    void ComoAlEmpezar() {
        EXPECT_EQ(Actual(SIGTERM), &Propio);
        EXPECT_EQ(Actual(SIGHUP), SIG_IGN);
        for (int s : {SIGINT, SIGQUIT, SIGPIPE, SIGTSTP, SIGCONT})
            EXPECT_EQ(Actual(s), SIG_DFL) << "señal " << s;
    }
};

// Las señales bloqueadas del proceso, una a una.
std::vector<int> Bloqueadas() {
    sigset_t mascara;
    sigprocmask(SIG_SETMASK, nullptr, &mascara);
    std::vector<int> bloqueadas;
    for (int s = 1; s < NSIG; ++s)
        if (sigismember(&mascara, s) == 1) bloqueadas.push_back(s);
    return bloqueadas;
}

TEST_F(PlataformaPosix, CerrarDejaElTerminalYCadaSenalComoAlAbrirYOtraVezNoHaceNada) {
    int maestro, esclavo;
    ASSERT_EQ(openpty(&maestro, &esclavo, nullptr, nullptr, nullptr), 0);
    termios antes{};
    tcgetattr(esclavo, &antes);
    // Una señal bloqueada por el proceso antes de abrir sigue así al cerrar,
    // y ninguna más.
    sigset_t usr1;
    sigemptyset(&usr1);
    sigaddset(&usr1, SIGUSR1);
    sigprocmask(SIG_BLOCK, &usr1, nullptr);
    const std::vector<int> bloqueadas = Bloqueadas();
    const Terminales t = AbrirPlataforma(esclavo, esclavo);
    EXPECT_TRUE(t.entrada);
    EXPECT_TRUE(t.salida);
    EXPECT_NE(Actual(SIGTERM), &Propio);  // vigiladas de verdad
    EXPECT_NE(Actual(SIGCONT), SIG_DFL);
    EXPECT_EQ(Actual(SIGHUP), SIG_IGN);  // ignorada al abrir: sigue así
    EntrarModoTecla();
    termios crudo{};
    tcgetattr(esclavo, &crudo);
    EXPECT_EQ(crudo.c_lflag & (ICANON | ECHO), 0u);
    CerrarPlataforma();  // desde el modo tecla
    EXPECT_EQ(Bloqueadas(), bloqueadas);
    sigprocmask(SIG_UNBLOCK, &usr1, nullptr);
    termios despues{};
    tcgetattr(esclavo, &despues);
    EXPECT_TRUE(MismosAjustes(despues, antes));
    // Cerrado desde el modo tecla, seguir tras una parada no lo vuelve a poner.
    raise(SIGCONT);
    tcgetattr(esclavo, &despues);
    EXPECT_TRUE(MismosAjustes(despues, antes));
    ComoAlEmpezar();
    // Lo que cambie después de cerrar es de otro: un segundo cierre no lo toca.
    Poner(SIGTERM, OtroPropio);
    termios otros = antes;
    otros.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(esclavo, TCSANOW, &otros);
    CerrarPlataforma();
    EXPECT_EQ(Actual(SIGTERM), &OtroPropio);
    tcgetattr(esclavo, &despues);
    EXPECT_TRUE(MismosAjustes(despues, otros));
    close(maestro);
    close(esclavo);
}

// Sin terminal no hay ajustes que guardar: ni abrir ni cerrar tocan las señales.
// El lado maestro de un pseudoterminal que no es de ninguna sesión no tiene
// grupo en primer plano (tcgetpgrp da 0): nadie más lo tiene, así que el
// modo tecla se pone y se quita.
TEST_F(PlataformaPosix, UnTerminalSinPrimerPlanoTomaElModoTecla) {
    int maestro, esclavo;
    ASSERT_EQ(openpty(&maestro, &esclavo, nullptr, nullptr, nullptr), 0);
    ASSERT_EQ(tcgetpgrp(maestro), 0);
    termios antes{}, durante{}, despues{};
    tcgetattr(esclavo, &antes);
    const Terminales t = AbrirPlataforma(maestro, maestro);
    EXPECT_TRUE(t.entrada);
    EntrarModoTecla();
    tcgetattr(esclavo, &durante);
    EXPECT_EQ(durante.c_lflag & (ICANON | ECHO), 0u);
    CerrarPlataforma();
    tcgetattr(esclavo, &despues);
    EXPECT_TRUE(MismosAjustes(despues, antes));
    close(maestro);
    close(esclavo);
}

// Lo que da un proceso hijo que prueba algo aparte y solo puede decirlo con
// su estado de salida.
constexpr int SinTocar = 0, Tocado = 1, NoSePreparo = 2, SinEspacioPropio = 77;

int EsperarA(pid_t hijo) {
    int estado = 0;
    if (hijo < 0 || waitpid(hijo, &estado, 0) != hijo || !WIFEXITED(estado)) return NoSePreparo;
    return WEXITSTATUS(estado);
}

// En un espacio de procesos propio, el proceso 1 es el jefe de la sesión de
// un pseudoterminal, como el intérprete que arranca un contenedor, y da el
// primer plano a otro grupo, donde se abre la plataforma y entra en el modo
// tecla. Luego el grupo 1 vuelve a primer plano (el programa sigue en
// segundo, como tras Ctrl-Z y bg) y la plataforma se cierra: lo que hay en
// el terminal es del grupo 1, y se mira si lo tocó.
int CerrarConElGrupoUnoEnPrimerPlano() {
    if (unshare(CLONE_NEWUSER | CLONE_NEWPID) != 0) return SinEspacioPropio;
    const pid_t uno = fork();
    if (uno != 0) return EsperarA(uno);
    int maestro, esclavo;
    if (setsid() < 0 || openpty(&maestro, &esclavo, nullptr, nullptr, nullptr) != 0)
        _exit(NoSePreparo);
    if (ioctl(esclavo, TIOCSCTTY, 0) != 0 || getpid() != 1 || tcgetpgrp(esclavo) != 1)
        _exit(NoSePreparo);
    const pid_t otro = fork();
    if (otro != 0) {
        if (setpgid(otro, otro) != 0 && errno != EACCES) _exit(NoSePreparo);
        if (tcsetpgrp(esclavo, otro) != 0) _exit(NoSePreparo);
        _exit(EsperarA(otro));
    }
    setpgid(0, 0);
    while (tcgetpgrp(esclavo) != getpgrp())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    AbrirPlataforma(esclavo, esclavo);
    EntrarModoTecla();
    termios delUno{}, despues{};
    tcgetattr(esclavo, &delUno);
    if (tcsetpgrp(esclavo, 1) != 0) _exit(NoSePreparo);
    CerrarPlataforma();
    tcgetattr(esclavo, &despues);
    _exit(MismosAjustes(delUno, despues) ? SinTocar : Tocado);
}

// El grupo 1 puede estar en primer plano (en un contenedor, el intérprete
// es el proceso 1): es otro grupo, y al cerrar no se le tocan los ajustes.
TEST_F(PlataformaPosix, ConElGrupoUnoEnPrimerPlanoAlCerrarNoSeTocanSusAjustes) {
    const pid_t hijo = fork();
    if (hijo == 0) _exit(CerrarConElGrupoUnoEnPrimerPlano());
    const int visto = EsperarA(hijo);
    // Donde no se puede (sin espacios de usuario, sin pseudoterminales), se
    // dice: la prueba no ha mirado nada.
    if (visto == SinEspacioPropio)
        GTEST_SKIP() << "este sistema no deja crear un espacio de procesos propio";
    if (visto == NoSePreparo)
        GTEST_SKIP() << "no se pudo preparar un terminal con el grupo 1 en primer plano";
    EXPECT_EQ(visto, SinTocar) << "la plataforma cambió los ajustes del grupo en primer plano";
}

TEST_F(PlataformaPosix, SinTerminalNoTocaNingunaSenal) {
    int tubo[2];
    ASSERT_EQ(pipe(tubo), 0);
    const Terminales t = AbrirPlataforma(tubo[0], tubo[1]);
    EXPECT_FALSE(t.entrada);
    EXPECT_FALSE(t.salida);
    ComoAlEmpezar();
    CerrarPlataforma();
    ComoAlEmpezar();
    close(tubo[0]);
    close(tubo[1]);
}

// La espera tras un Esc con señales atendidas en medio (un temporizador de
// la propia prueba): acaba aunque lleguen una tras otra, y lo que llega
// tras una señal aún se junta con el Esc. La primera señal escribe el
// resto de la secuencia, si se le da dónde.
volatile std::sig_atomic_t MaestroDelTemporizador = -1;

// El resto de la secuencia, donde se dio, una sola vez. Si la señal no llegó
// a escribirlo (la espera acabó antes), lo escribe la prueba, que ya ha
// dicho que falló, para que leerlo no la bloquee.
void EscribirElRestoSiFalta() {
    if (MaestroDelTemporizador < 0) return;
    (void)!write(MaestroDelTemporizador, "[A", 2);
    MaestroDelTemporizador = -1;
}

void AlSonar(int) {
    const int error = errno;
    EscribirElRestoSiFalta();
    errno = error;
}

void Sonar(long cadaMicrosegundos) {
    struct sigaction accion {};
    accion.sa_handler = AlSonar;
    sigemptyset(&accion.sa_mask);
    sigaction(SIGALRM, &accion, nullptr);
    const itimerval cada{{0, cadaMicrosegundos}, {0, cadaMicrosegundos}};
    setitimer(ITIMER_REAL, &cada, nullptr);
}

void Callar() {
    const itimerval nada{};
    setitimer(ITIMER_REAL, &nada, nullptr);
    signal(SIGALRM, SIG_DFL);
}

// Un hilo que hace de teclado lento: una señal al hilo principal a los 5 y
// a los 10 ms, y el resto de la flecha a los 15. Lo escribe el hilo, no una
// señal: con la máquina ocupada, dos señales pueden llegar como una, y con
// la hora falseada (reprotest) un reloj leído dentro de una señal no es de
// fiar.
std::thread TecladoLento(int maestro) {
    struct sigaction accion {};
    accion.sa_handler = AlSonar;
    sigemptyset(&accion.sa_mask);
    sigaction(SIGALRM, &accion, nullptr);
    const pthread_t principal = pthread_self();
    // Cada 2 ms: el resto llega a los 6 ms, con tiempo de sobra hasta los 30
    // de la espera también en una máquina cargada (la construcción del
    // paquete pasa las pruebas a la vez en una sola CPU).
    return std::thread([maestro, principal] {
        for (int i = 0; i < 2; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            pthread_kill(principal, SIGALRM);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        (void)!write(maestro, "[A", 2);
    });
}

TEST_F(PlataformaPosix, LaEsperaDeUnaSecuenciaAcabaYJuntaLoQueLlegaTrasUnaSenal) {
    int maestro, esclavo;
    ASSERT_EQ(openpty(&maestro, &esclavo, nullptr, nullptr, nullptr), 0);
    AbrirPlataforma(esclavo, esclavo);
    // Una señal cada milisegundo, y nada que leer: la espera acaba igual.
    Sonar(1000);
    EXPECT_FALSE(LleganMasPronto());
    EXPECT_FALSE(LleganMasPronto());
    // Un EINTR que quedó en errno no es una espera cortada.
    errno = EINTR;
    EXPECT_FALSE(LleganMasPronto());
    // La primera señal escribe el resto de la secuencia: la espera lo ve.
    MaestroDelTemporizador = maestro;
    Sonar(5000);
    EntrarModoTecla();
    EXPECT_TRUE(LleganMasPronto());
    Callar();
    EscribirElRestoSiFalta();
    unsigned char byte = 0;
    EXPECT_EQ(LeerBytes(&byte, 8), 1u);  // en modo tecla, de uno en uno
    EXPECT_EQ(byte, '[');
    SalirModoTecla();
    CerrarPlataforma();
    close(maestro);
    close(esclavo);
}

// Tras una señal la espera sigue con lo que le falta de sus 30 ms según el
// reloj: una señal a los 5 ms y el resto de una flecha a los 15 ms son la
// flecha, no un Esc solo; y sin nada que llegue, la espera no se alarga.
TEST_F(PlataformaPosix, TrasUnaSenalLaEsperaSigueConLoQueLeFalta) {
    int maestro, esclavo;
    ASSERT_EQ(openpty(&maestro, &esclavo, nullptr, nullptr, nullptr), 0);
    AbrirPlataforma(esclavo, esclavo);
    EntrarModoTecla();
    std::thread teclado = TecladoLento(maestro);
    EXPECT_TRUE(LleganMasPronto());
    teclado.join();
    signal(SIGALRM, SIG_DFL);
    unsigned char resto[2] = {};
    EXPECT_EQ(LeerBytes(resto, 2), 1u);
    EXPECT_EQ(resto[0], '[');
    EXPECT_EQ(LeerBytes(resto + 1, 1), 1u);
    EXPECT_EQ(resto[1], 'A');
    // Nada que llegue, con una señal cada 5 ms: acaba a los 30 ms, no
    // después de mucho más (un reloj en otra unidad la alargaría o cortaría).
    // Se mide en milisegundos enteros del reloj monótono, como la espera:
    // medida más fina, una espera de 30 de esos milisegundos puede durar
    // algo menos de 30 ms de verdad.
    const auto milisegundos = [] {
        return std::chrono::floor<std::chrono::milliseconds>(std::chrono::steady_clock::now());
    };
    MaestroDelTemporizador = -1;
    Sonar(5000);
    const auto antes = milisegundos();
    EXPECT_FALSE(LleganMasPronto());
    const auto tardo = milisegundos() - antes;
    EXPECT_GE(tardo, std::chrono::milliseconds(30));
    EXPECT_LT(tardo, std::chrono::milliseconds(1000));
    // Y así una tras otra durante más de un segundo: alguna cruza el paso de
    // un segundo al siguiente del reloj, y tampoco se alarga ni se corta
    // (el reloj en milisegundos cuenta también los segundos).
    for (int i = 0; i < 40; ++i) {
        const auto desde = milisegundos();
        EXPECT_FALSE(LleganMasPronto());
        const auto duro = milisegundos() - desde;
        EXPECT_GE(duro, std::chrono::milliseconds(30)) << "espera " << i;
        EXPECT_LT(duro, std::chrono::milliseconds(500)) << "espera " << i;
    }
    Callar();
    SalirModoTecla();
    CerrarPlataforma();
    close(maestro);
    close(esclavo);
}

// Un aviso en la salida de errores llega entero aunque las señales corten
// la escritura a medias (un aviso largo y un lector lento, con una señal
// cada milisegundo); con un errno de antes que diga EINTR se escribe una vez;
// y con la salida de errores cerrada vuelve en seguida, sin repetir nada.
TEST_F(PlataformaPosix, UnAvisoLlegaEnteroYUnaSalidaDeErroresQueNoSirveNoLoDetiene) {
    int tubo[2];
    ASSERT_EQ(pipe(tubo), 0);
    const int errores = dup(STDERR_FILENO);
    ASSERT_GE(errores, 0);
    ASSERT_EQ(dup2(tubo[1], STDERR_FILENO), STDERR_FILENO);
    close(tubo[1]);
    std::string leido;
    std::thread lector([&] {
        // Las señales, para la escritura, no para el lector.
        sigset_t alarma;
        sigemptyset(&alarma);
        sigaddset(&alarma, SIGALRM);
        pthread_sigmask(SIG_BLOCK, &alarma, nullptr);
        char trozo[4096];
        for (ssize_t n; (n = read(tubo[0], trozo, sizeof trozo)) > 0;) {
            leido.append(trozo, static_cast<std::size_t>(n));
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    });
    MaestroDelTemporizador = -1;
    Sonar(1000);
    const std::string aviso(std::size_t{1} << 20, 'a');
    EscribirAviso(aviso);
    Callar();
    errno = EINTR;
    EscribirAviso("bits16: una vez.\n");
    // Cerrar la salida de errores cierra la tubería: el lector acaba.
    ASSERT_EQ(dup2(errores, STDERR_FILENO), STDERR_FILENO);
    lector.join();
    EXPECT_EQ(leido.size(), aviso.size() + 17);
    EXPECT_EQ(leido.substr(aviso.size()), "bits16: una vez.\n");
    close(STDERR_FILENO);
    EscribirAviso("bits16: a nadie.\n");
    ASSERT_EQ(dup2(errores, STDERR_FILENO), STDERR_FILENO);
    close(errores);
    close(tubo[0]);
}

}  // namespace
