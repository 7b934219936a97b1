// La plataforma de Windows: la consola con sus modos y sus eventos de
// teclado, o ReadFile y WriteFile sobre los bytes exactos si la entrada o la
// salida van a un fichero o a una tubería.
#include "console/plataforma.h"

#include <io.h>
#include <windows.h>

#include <cstring>

#include "console/windows/pantalla_windows.h"
#include "console/windows/teclas_windows.h"

namespace {

HANDLE Entrada = INVALID_HANDLE_VALUE;
HANDLE Salida = INVALID_HANDLE_VALUE;
bool EntradaEsConsola = false;
bool SalidaEsConsola = false;
DWORD ModoEntrada = 0;  // los de antes de empezar, para devolverlos
DWORD ModoSalida = 0;
// Lo lee el manejador de Ctrl-C, que Windows llama desde otro hilo.
volatile LONG EnModoTecla = 0;

// Bytes ya convertidos y aún sin dar: una secuencia, un carácter, una línea.
char Cola[1 << 14];
std::size_t Inicio = 0;
std::size_t Fin = 0;
wchar_t AltoPendiente = 0;

constexpr int EsperaDeSecuencia = 30;  // milisegundos, como en un terminal
// Lo que da la consola en modo línea: editar, repetir lo tecleado y Ctrl-C.
constexpr DWORD ModoLinea = ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_PROCESSED_INPUT;

void Restaurar() {
    if (EntradaEsConsola) SetConsoleMode(Entrada, ModoEntrada);
    if (SalidaEsConsola) SetConsoleMode(Salida, ModoSalida);
}

// Con la entrada sin procesar, Windows da Ctrl-C como la tecla 3; alguna
// consola (Wine) lo manda aun así como señal, y entonces se devuelve a la
// entrada como esa tecla. Fuera del modo tecla, Ctrl-C y Ctrl-Break acaban
// el programa como siempre en Windows, y cerrar la ventana también, con la
// consola como estaba.
BOOL WINAPI AlControl(DWORD suceso) {
    if (suceso == CTRL_C_EVENT && EnModoTecla != 0) {
        INPUT_RECORD tecla{};
        tecla.EventType = KEY_EVENT;
        tecla.Event.KeyEvent = {TRUE, 1, 'C', 0, {}, LEFT_CTRL_PRESSED};
        tecla.Event.KeyEvent.uChar.UnicodeChar = 3;
        DWORD escritos = 0;
        WriteConsoleInputW(Entrada, &tecla, 1, &escritos);
        return TRUE;
    }
    Restaurar();
    if (suceso == CTRL_C_EVENT || suceso == CTRL_BREAK_EVENT) ExitProcess(STATUS_CONTROL_C_EXIT);
    return FALSE;
}

HANDLE Manejador(int descriptor) {
    // El CRT da el HANDLE de un descriptor como un entero.
    const intptr_t manejador = _get_osfhandle(descriptor);
    return reinterpret_cast<HANDLE>(manejador);  // NOLINT(performance-no-int-to-ptr)
}

void Encolar(const char* bytes, std::size_t cuantos) {
    if (Inicio == Fin) Inicio = Fin = 0;
    if (cuantos > sizeof Cola - Fin) return;  // teclas repetidas de más: se pierden
    std::memcpy(Cola + Fin, bytes, cuantos);
    Fin += cuantos;
}

// Modo tecla: eventos hasta que una pulsación da bytes.
void LeerPulsaciones() {
    while (Inicio == Fin) {
        INPUT_RECORD evento;
        DWORD leidos = 0;
        if (ReadConsoleInputW(Entrada, &evento, 1, &leidos) == FALSE || leidos == 0) return;
        if (evento.EventType != KEY_EVENT) continue;
        char bytes[MaximoPorPulsacion];
        const std::size_t n = BytesDePulsacion(evento.Event.KeyEvent, AltoPendiente, bytes);
        const unsigned veces = n > 0 ? VecesDePulsacion(evento.Event.KeyEvent) : 0;
        for (unsigned vez = 0; vez < veces; ++vez)
            Encolar(bytes, n);
    }
}

// Modo línea: la consola edita y repite lo tecleado; llega en UTF-16 y acaba
// en "\r\n". Ctrl-Z al principio de una línea es el fin de la entrada.
bool LeerLinea() {
    wchar_t linea[1024];
    do {
        DWORD leidos = 0;
        if (ReadConsoleW(Entrada, linea, DWORD{std::size(linea)}, &leidos, nullptr) == FALSE)
            return false;
        if (leidos == 0) {
            Sleep(10);  // un Ctrl-C interrumpe la lectura; su manejador acaba
            continue;
        }
        char bytes[3 * std::size(linea) + 4];  // lo más que ocupa en UTF-8
        // Un carácter partido entre dos trozos espera entero al siguiente.
        Encolar(bytes, Utf8DeUtf16(linea, leidos, AltoPendiente, bytes, sizeof bytes));
        // Una línea más larga que la cola sale a trozos: el resto, en la
        // lectura siguiente.
    } while ((Inicio == Fin || Cola[Fin - 1] != '\n') &&
             sizeof Cola - Fin >= 3 * std::size(linea) + 4);
    if (Cola[Inicio] == '\x1a') {
        Inicio = Fin = 0;
        return false;
    }
    return true;
}

}  // namespace

Terminales AbrirPlataforma(int entrada, int salida) {
    Entrada = Manejador(entrada);
    Salida = Manejador(salida);
    Inicio = Fin = 0;
    AltoPendiente = 0;
    EnModoTecla = 0;
    EntradaEsConsola = GetConsoleMode(Entrada, &ModoEntrada) != 0;
    SalidaEsConsola = GetConsoleMode(Salida, &ModoSalida) != 0;
    if (SalidaEsConsola) PrepararPantalla(Salida, ModoSalida);
    if (EntradaEsConsola) {
        SetConsoleMode(Entrada, ModoEntrada | ModoLinea);
    }
    if (EntradaEsConsola || SalidaEsConsola) SetConsoleCtrlHandler(AlControl, TRUE);
    return {EntradaEsConsola, SalidaEsConsola};
}

void EntrarModoTecla() {
    EnModoTecla = 1;
    SetConsoleMode(Entrada, ModoEntrada & ~(ModoLinea | ENABLE_VIRTUAL_TERMINAL_INPUT));
}

// Primero la marca: un Ctrl-C de aquí en adelante ya vuelve a matar.
void SalirModoTecla() {
    EnModoTecla = 0;
    SetConsoleMode(Entrada, ModoEntrada | ModoLinea);
}

std::size_t LeerBytes(unsigned char* destino, std::size_t capacidad) {
    if (Inicio == Fin && EntradaEsConsola) {
        if (EnModoTecla != 0) {
            LeerPulsaciones();
        } else if (!LeerLinea()) {
            return 0;
        }
    }
    if (Inicio < Fin) {
        // En modo tecla, un byte: el resto de la tecla espera en la cola.
        const std::size_t n = EnModoTecla != 0 ? 1 : std::min(capacidad, Fin - Inicio);
        std::memcpy(destino, Cola + Inicio, n);
        Inicio += n;
        return n;
    }
    if (EntradaEsConsola) return 0;
    DWORD leidos = 0;
    const DWORD pedidos = capacidad > (1u << 30) ? (1u << 30) : static_cast<DWORD>(capacidad);
    if (ReadFile(Entrada, destino, pedidos, &leidos, nullptr) == FALSE)
        return 0;  // tubería cerrada
    return leidos;
}

bool LleganMasPronto() {
    if (Inicio < Fin) return true;
    if (EntradaEsConsola) return false;  // cada tecla llega entera en su evento
    if (GetFileType(Entrada) != FILE_TYPE_PIPE) return true;  // un fichero no espera
    // Contra un reloj que no salta: Sleep(1) puede dormir un tic entero (15,6 ms).
    const ULONGLONG limite = GetTickCount64() + EsperaDeSecuencia;
    do {
        DWORD disponibles = 0;
        if (PeekNamedPipe(Entrada, nullptr, 0, nullptr, &disponibles, nullptr) == FALSE)
            return true;
        if (disponibles > 0) return true;
        Sleep(1);
    } while (GetTickCount64() < limite);
    return false;
}

bool EscribirBytes(const char* bytes, std::size_t cuantos) {
    if (SalidaEsConsola) return EscribirEnPantalla(bytes, cuantos);
    while (cuantos > 0) {
        const DWORD pedidos = cuantos > (1u << 30) ? (1u << 30) : static_cast<DWORD>(cuantos);
        DWORD escritos = 0;
        if (WriteFile(Salida, bytes, pedidos, &escritos, nullptr) == FALSE || escritos == 0)
            return false;
        bytes += escritos;
        cuantos -= escritos;
    }
    return true;
}

// Una consola no tiene dónde explicar nada.
bool AnotacionesQueSirven() {
    return false;
}
void AnotarEnLaPlataforma(const Hecho*, std::size_t) {}

void CerrarPlataforma() {
    EnModoTecla = 0;
    Restaurar();
    if (EntradaEsConsola || SalidaEsConsola) SetConsoleCtrlHandler(AlControl, FALSE);
}

void EscribirAviso(std::string_view texto) {
    const HANDLE errores = GetStdHandle(STD_ERROR_HANDLE);
    if (errores == nullptr || errores == INVALID_HANDLE_VALUE) return;
    DWORD escritos = 0;
    WriteFile(errores, texto.data(), static_cast<DWORD>(texto.size()), &escritos, nullptr);
}

void TerminarProceso(int estado) {
    ExitProcess(static_cast<UINT>(estado));
}
