// Consola sobre POSIX: termios para el teclado, read y write sin más.
//
// La entrada pasa por un solo búfer, Bufer. Las teclas se toman de él byte a
// byte; los números y las cadenas toman líneas enteras, como las entrega un
// terminal en modo línea. Si una tecla llega a leerse con una línea a medio
// tomar, el resto de esa línea se aparta en Linea y espera allí a la próxima
// lectura de número o cadena: nunca llega a una tecla.
//
// El modo crudo del terminal dura solo lo que dura la lectura de una tecla.
// Fuera de ella el terminal tiene sus ajustes de siempre, los que se guardan
// al empezar y se restauran al terminar, también ante las señales que matan.
#include "console/consola.h"

#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

int Entrada = 0;
int Salida = 1;
bool EntradaEsTerminal = false;
bool SalidaEsTerminal = false;

termios Original{};
termios Crudo{};
volatile sig_atomic_t TerminalGuardado = 0;
volatile sig_atomic_t EnModoCrudo = 0;

unsigned char Bufer[1 << 16];
std::size_t Inicio = 0;  // primer byte aún no tomado
std::size_t Fin = 0;     // tras el último byte leído

// El resto apartado de la línea a medio tomar. Casi siempre es corto; solo
// crece, y nunca más que la línea, si un guion trae una línea enorme.
char* Linea = nullptr;
std::size_t LargoLinea = 0;
std::size_t CapacidadLinea = 0;
std::size_t PosLinea = 0;   // lo que ya se tomó de Linea
bool LineaAbierta = false;  // se tomó una línea de Bufer y no se llegó a su fin

EstadoEntrada Estado = EstadoEntrada::Buena;
int SegundoCodigo = -1;  // el de la última tecla extendida, aún por dar

char Pendiente[1 << 16];  // salida aún no escrita
std::size_t Usados = 0;

// Tras un Esc, lo que tarda en llegar el resto de una secuencia de un terminal.
constexpr int EsperaDeSecuencia = 30;  // milisegundos

// ---- Terminal ----

void PonerAjustes(const termios& ajustes) {
    tcsetattr(Entrada, TCSANOW, &ajustes);
}

void EntrarModoCrudo() {
    EnModoCrudo = 1;
    PonerAjustes(Crudo);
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
    struct sigaction antes {};
    sigaction(senal, nullptr, &antes);
    if (antes.sa_handler != SIG_IGN) Instalar(senal, manejador);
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
    if (TerminalGuardado != 0) tcsetattr(Entrada, TCSANOW, &Original);
    Instalar(senal, SIG_DFL);
    raise(senal);
    Desbloquear(senal);
}

// Ctrl-Z de otro proceso mientras se espera una tecla: el usuario recupera su
// terminal mientras el programa está parado, y la lectura sigue al volver.
void AlSuspender(int) {
    const int error = errno;
    if (TerminalGuardado != 0) tcsetattr(Entrada, TCSANOW, &Original);
    Instalar(SIGTSTP, SIG_DFL);
    raise(SIGTSTP);
    Desbloquear(SIGTSTP);  // aquí se para; sigue con SIGCONT
    Instalar(SIGTSTP, AlSuspender);
    if (EnModoCrudo != 0) tcsetattr(Entrada, TCSANOW, &Crudo);
    errno = error;
}

void PrepararTerminal() {
    if (tcgetattr(Entrada, &Original) != 0) {
        EntradaEsTerminal = false;
        return;
    }
    Crudo = Original;
    Crudo.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | ISIG | IEXTEN);
    Crudo.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | BRKINT | INPCK | ISTRIP);
    Crudo.c_cflag |= CS8;
    Crudo.c_cc[VMIN] = 1;
    Crudo.c_cc[VTIME] = 0;
    TerminalGuardado = 1;
    for (int senal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT})
        Vigilar(senal, AlMorir);
    Vigilar(SIGTSTP, AlSuspender);
}

// ---- Salida ----

bool EscribirPendiente() {
    std::size_t escritos = 0;
    while (escritos < Usados) {
        const ssize_t n = write(Salida, Pendiente + escritos, Usados - escritos);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        escritos += static_cast<std::size_t>(n);
    }
    const bool completo = escritos == Usados;
    Usados = 0;
    return completo;
}

void RestaurarTerminal() {
    if (TerminalGuardado != 0) PonerAjustes(Original);
    EnModoCrudo = 0;
}

// Fuera de línea: así escribir un carácter en el búfer, lo que más se hace,
// no paga los registros que necesita la llamada a write.
[[gnu::noinline]] void Vaciar() {
    if (EscribirPendiente()) return;
    // Nadie lee ya la salida (una tubería cerrada, un terminal que se fue).
    RestaurarTerminal();
    _exit(1);
}

void Escribir(std::string_view texto) {
    if (texto.size() > sizeof Pendiente - Usados) {
        Vaciar();
        // Lo que no cabe ni en el búfer vacío sale directamente.
        for (; texto.size() > sizeof Pendiente; texto.remove_prefix(sizeof Pendiente)) {
            std::memcpy(Pendiente, texto.data(), sizeof Pendiente);
            Usados = sizeof Pendiente;
            Vaciar();
        }
    }
    std::memcpy(Pendiente + Usados, texto.data(), texto.size());
    Usados += texto.size();
    // En un terminal se ve cada escritura; si no, se escribe todo junto antes
    // de esperar entrada y al final.
    if (SalidaEsTerminal) Vaciar();
}

// Las cifras van directamente a su sitio en el búfer, de la última a la primera.
void EscribirCifras(int32_t numero) {
    const bool negativo = numero < 0;
    uint32_t resto = negativo ? 0u - static_cast<uint32_t>(numero) : static_cast<uint32_t>(numero);
    std::size_t cifras = 1;
    for (uint32_t r = resto; r >= 10; r /= 10)
        ++cifras;
    if (negativo) Pendiente[Usados++] = '-';
    Usados += cifras;
    for (char* p = Pendiente + Usados; cifras > 0; --cifras, resto /= 10) {
        *--p = static_cast<char>('0' + resto % 10);
    }
}

void EscribirEntero(int32_t numero) {
    if (sizeof Pendiente - Usados < 8) Vaciar();
    // Los dígitos binarios son la mayoría de los números que se escriben.
    if (numero >= 0 && numero < 10) {
        Pendiente[Usados++] = static_cast<char>('0' + numero);
    } else {
        EscribirCifras(numero);
    }
    if (SalidaEsTerminal) Vaciar();
}

// ---- Entrada ----

// Lee más bytes tras los que ya hay. En modo crudo, de uno en uno, para no
// tomar del terminal más teclas de las que se piden.
bool Leer() {
    if (Inicio == Fin) {
        Inicio = Fin = 0;
    } else if (Fin == sizeof Bufer) {
        std::memmove(Bufer, Bufer + Inicio, Fin - Inicio);
        Fin -= Inicio;
        Inicio = 0;
    }
    Vaciar();  // lo escrito se ve antes de esperar
    const std::size_t tamano = EnModoCrudo != 0 ? 1 : sizeof Bufer - Fin;
    ssize_t n;
    do {
        n = read(Entrada, Bufer + Fin, tamano);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) return false;
    Fin += static_cast<std::size_t>(n);
    return true;
}

// Si llega algo en seguida: un terminal manda las secuencias de golpe.
bool LlegaPronto() {
    pollfd espera{Entrada, POLLIN, 0};
    int n;
    do {
        n = poll(&espera, 1, EsperaDeSecuencia);
    } while (n < 0 && errno == EINTR);
    return n > 0;
}

bool HayBytes(std::size_t cuantos, bool breve) {
    while (Fin - Inicio < cuantos) {
        if (breve && !LlegaPronto()) return false;
        if (!Leer()) return false;
    }
    return true;
}

void AnadirALinea(const unsigned char* bytes, std::size_t cuantos) {
    if (LargoLinea + cuantos > CapacidadLinea) {
        const std::size_t capacidad = std::max<std::size_t>(4096, 2 * (LargoLinea + cuantos));
        void* nueva = std::realloc(Linea, capacidad);
        if (nueva == nullptr) {
            RestaurarTerminal();
            _exit(1);
        }
        Linea = static_cast<char*>(nueva);
        CapacidadLinea = capacidad;
    }
    std::memcpy(Linea + LargoLinea, bytes, cuantos);
    LargoLinea += cuantos;
}

// Antes de tomar teclas, el resto de la línea empezada pasa a Linea.
void ApartarLinea() {
    LargoLinea = PosLinea = 0;  // ya se tomó entera: la línea abierta viene después
    while (LineaAbierta) {
        if (Inicio == Fin) {
            // El terminal entrega la línea entera en una lectura.
            if (EntradaEsTerminal || !Leer()) break;
        }
        const unsigned char* desde = Bufer + Inicio;
        const auto* fin = static_cast<const unsigned char*>(std::memchr(desde, '\n', Fin - Inicio));
        const std::size_t cuantos = fin ? static_cast<std::size_t>(fin - desde) + 1 : Fin - Inicio;
        AnadirALinea(desde, cuantos);
        Inicio += cuantos;
        LineaAbierta = fin == nullptr;
    }
    LineaAbierta = false;
}

// El siguiente carácter para números y cadenas, o -1 al acabarse la entrada.
// Mirar un carácter de Bufer ya es tomar su línea.
int VerCaracter() {
    if (PosLinea < LargoLinea) return static_cast<unsigned char>(Linea[PosLinea]);
    if (Inicio == Fin && !Leer()) {
        Estado = EstadoEntrada::Terminada;
        return -1;
    }
    LineaAbierta = true;
    return Bufer[Inicio];
}

void Avanzar() {
    if (PosLinea < LargoLinea) {
        ++PosLinea;
    } else {
        LineaAbierta = Bufer[Inicio] != '\n';
        ++Inicio;
    }
}

bool EsBlanco(int c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

int SaltarBlancos() {
    int c = VerCaracter();
    while (EsBlanco(c)) {
        Avanzar();
        c = VerCaracter();
    }
    return c;
}

int ValorDeDigito(int c, unsigned base) {
    int valor = 99;
    if (c >= '0' && c <= '9') valor = c - '0';
    if (c >= 'a' && c <= 'f') valor = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') valor = c - 'A' + 10;
    return valor < static_cast<int>(base) ? valor : -1;
}

// Un entero con signo y prefijo de base, en 32 bits que dan la vuelta sin
// comprobar nada. Falso si no había número: la entrada queda fallida.
bool LeerEntero(uint32_t& valor) {
    if (Estado != EstadoEntrada::Buena) return false;
    int c = SaltarBlancos();
    const bool negativo = c == '-';
    if (c == '+' || c == '-') {
        Avanzar();
        c = VerCaracter();
    }
    unsigned base = 10;
    if (c == '0') {
        Avanzar();
        c = VerCaracter();
        if (c == 'x' || c == 'X') {
            Avanzar();
            c = VerCaracter();
            base = 16;
        } else if (ValorDeDigito(c, 8) >= 0) {
            base = 8;
        } else {
            valor = 0;  // un 0 solo; lo que le sigue queda sin leer
            return true;
        }
    }
    if (ValorDeDigito(c, base) < 0) {
        Estado = EstadoEntrada::Fallida;
        return false;
    }
    uint32_t suma = 0;
    for (int digito; (digito = ValorDeDigito(c, base)) >= 0; c = VerCaracter()) {
        suma = suma * base + static_cast<uint32_t>(digito);
        Avanzar();
    }
    valor = negativo ? 0u - suma : suma;
    return true;
}

// ---- Secuencias de escape ----

struct TeclaDeTabla {
    std::string_view secuencia;  // lo que sigue al ESC
    int codigo;
};

// Las formas de xterm, de la consola de Linux y de rxvt.
constexpr TeclaDeTabla TablaDeEscapes[] = {
    {"[A", 72},   {"[B", 80},   {"[C", 77},   {"[D", 75},    {"[H", 71},    {"[F", 79},
    {"OA", 72},   {"OB", 80},   {"OC", 77},   {"OD", 75},    {"OH", 71},    {"OF", 79},
    {"OP", 59},   {"OQ", 60},   {"OR", 61},   {"OS", 62},    {"[[A", 59},   {"[[B", 60},
    {"[[C", 61},  {"[[D", 62},  {"[[E", 63},  {"[1~", 71},   {"[2~", 82},   {"[3~", 83},
    {"[4~", 79},  {"[5~", 73},  {"[6~", 81},  {"[7~", 71},   {"[8~", 79},   {"[11~", 59},
    {"[12~", 60}, {"[13~", 61}, {"[14~", 62}, {"[15~", 63},  {"[17~", 64},  {"[18~", 65},
    {"[19~", 66}, {"[20~", 67}, {"[21~", 68}, {"[23~", 133}, {"[24~", 134},
};

// Una secuencia más larga no es de ninguna tecla: se toma hasta aquí y basta.
constexpr std::size_t LongitudMaxima = 32;

bool EsFinal(unsigned char c) {
    return c >= 0x40 && c <= 0x7e;
}
bool EsParametro(unsigned char c) {
    return c >= 0x20 && c <= 0x3f;
}

}  // namespace

Secuencia DecodificarEscape(const unsigned char* bytes, std::size_t cuantos, bool completa) {
    if (cuantos < 2) return {completa ? 1u : 0u, CodigoEsc};
    const unsigned char tipo = bytes[1];
    if (tipo != '[' && tipo != 'O') return {1, CodigoEsc};
    // ESC O y un byte final; ESC [ [ y un byte final (consola de Linux);
    // ESC [, parámetros y un byte final.
    std::size_t i = 2;
    if (tipo == '[' && cuantos > 2 && bytes[2] == '[') i = 3;
    const bool conParametros = tipo == '[' && i == 2;
    std::size_t longitud = 0;
    for (; i < cuantos && i < LongitudMaxima; ++i) {
        if (EsFinal(bytes[i])) {
            longitud = i + 1;
            break;
        }
        if (!conParametros || !EsParametro(bytes[i])) {
            longitud = i;  // una secuencia rota: se toma lo que iba de ella
            break;
        }
    }
    if (longitud == 0) {
        if (!completa && cuantos < LongitudMaxima) return {0, 0};
        longitud = std::min(cuantos, LongitudMaxima);
    }
    const std::string_view leida(reinterpret_cast<const char*>(bytes) + 1, longitud - 1);
    for (const TeclaDeTabla& tecla : TablaDeEscapes) {
        if (tecla.secuencia == leida) return {longitud, tecla.codigo};
    }
    return {longitud, TeclaDesconocida};
}

void AbrirConsola(int entrada, int salida) {
    Entrada = entrada;
    Salida = salida;
    Inicio = Fin = Usados = PosLinea = LargoLinea = 0;
    LineaAbierta = false;
    Estado = EstadoEntrada::Buena;
    SegundoCodigo = -1;
    TerminalGuardado = 0;
    EnModoCrudo = 0;
    EntradaEsTerminal = isatty(entrada) == 1;
    SalidaEsTerminal = isatty(salida) == 1;
    if (EntradaEsTerminal) PrepararTerminal();
}

void CerrarConsola() {
    Vaciar();
    RestaurarTerminal();
}

void LimpiarPantalla() {
    Escribir("\x1b[H\x1b[2J\x1b[3J");
}

void EscribirTexto(std::string_view texto) {
    Escribir(texto);
}

void EscribirNumero(int16_t numero) {
    EscribirEntero(numero);
}

void EscribirNumero(uint16_t numero) {
    EscribirEntero(numero);
}

void TerminarLinea() {
    Escribir("\n");
}

int LeerTecla() {
    if (SegundoCodigo >= 0) {
        const int codigo = SegundoCodigo;
        SegundoCodigo = -1;
        return codigo;
    }
    if (LineaAbierta) ApartarLinea();
    if (EntradaEsTerminal) EntrarModoCrudo();
    int codigo = TeclaFinDeEntrada;
    if (HayBytes(1, false)) {
        codigo = Bufer[Inicio];
        if (codigo == CodigoEsc) {
            Secuencia tecla = DecodificarEscape(Bufer + Inicio, Fin - Inicio, false);
            while (tecla.longitud == 0) {
                const bool llegaMas = HayBytes(Fin - Inicio + 1, true);
                tecla = DecodificarEscape(Bufer + Inicio, Fin - Inicio, !llegaMas);
            }
            Inicio += tecla.longitud;
            if (tecla.codigo != CodigoEsc) {
                SegundoCodigo = tecla.codigo;
                codigo = 0;
            }
        } else {
            ++Inicio;
        }
    }
    if (EntradaEsTerminal) RestaurarTerminal();
    return codigo;
}

void LeerNumero(uint16_t& destino) {
    uint32_t valor;
    if (LeerEntero(valor)) destino = static_cast<uint16_t>(valor);
}

void LeerNumero(int16_t& destino) {
    uint32_t valor;
    if (LeerEntero(valor)) destino = static_cast<int16_t>(static_cast<uint16_t>(valor));
}

void LeerCadena(char* cadena, std::size_t capacidad) {
    cadena[0] = '\0';
    if (Estado != EstadoEntrada::Buena) return;
    const std::size_t cabe = capacidad - 1;
    std::size_t total = 0;
    // Una palabra que no cabe da la vuelta por la cadena y al final se endereza.
    for (int c = SaltarBlancos(); c >= 0 && !EsBlanco(c); c = VerCaracter()) {
        cadena[total % cabe] = static_cast<char>(c);
        ++total;
        Avanzar();
    }
    if (total > cabe) std::rotate(cadena, cadena + total % cabe, cadena + cabe);
    cadena[std::min(total, cabe)] = '\0';
}

EstadoEntrada EstadoDeLaEntrada() {
    return Estado;
}
