// Las teclas de la consola de Windows como bytes de un terminal.
#include "console/windows/teclas_windows.h"

#include <cstring>
#include <iterator>
#include <string_view>

namespace {

struct TeclaVirtual {
    WORD tecla;
    std::string_view secuencia;  // lo que sigue al Esc, como en xterm
};

constexpr TeclaVirtual TablaDeTeclas[] = {
    {VK_UP, "[A"},    {VK_DOWN, "[B"},   {VK_RIGHT, "[C"}, {VK_LEFT, "[D"},    {VK_HOME, "[H"},
    {VK_END, "[F"},   {VK_PRIOR, "[5~"}, {VK_NEXT, "[6~"}, {VK_INSERT, "[2~"}, {VK_DELETE, "[3~"},
    {VK_F1, "OP"},    {VK_F2, "OQ"},     {VK_F3, "OR"},    {VK_F4, "OS"},      {VK_F5, "[15~"},
    {VK_F6, "[17~"},  {VK_F7, "[18~"},   {VK_F8, "[19~"},  {VK_F9, "[20~"},    {VK_F10, "[21~"},
    {VK_F11, "[23~"}, {VK_F12, "[24~"},
};

bool EsAlto(wchar_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

}  // namespace

std::size_t Utf8DeUtf16(const wchar_t* unidades, std::size_t cuantas, wchar_t& altoPendiente,
                        char* destino, std::size_t capacidad) {
    if (cuantas == 0) return 0;
    wchar_t trozo[1025];
    std::size_t n = 0;
    if (altoPendiente != 0) trozo[n++] = altoPendiente;
    altoPendiente = 0;
    std::size_t total = 0;
    for (std::size_t i = 0; i < cuantas; ++i) {
        trozo[n++] = unidades[i];
        const bool ultima = i + 1 == cuantas;
        if (n < std::size(trozo) - 1 && !ultima) continue;
        // Una primera mitad al final de lo que hay: espera a la segunda.
        if (EsAlto(trozo[n - 1])) altoPendiente = trozo[--n];
        // Con un destino de 0 bytes, WideCharToMultiByte solo mediría.
        const int bytes =
            n == 0 || capacidad == total
                ? 0
                : WideCharToMultiByte(CP_UTF8, 0, trozo, static_cast<int>(n), destino + total,
                                      static_cast<int>(capacidad - total), nullptr, nullptr);
        total += static_cast<std::size_t>(bytes > 0 ? bytes : 0);
        n = 0;
        if (!ultima && altoPendiente != 0) {
            trozo[n++] = altoPendiente;
            altoPendiente = 0;
        }
    }
    return total;
}

std::size_t BytesDePulsacion(const KEY_EVENT_RECORD& evento, wchar_t& altoPendiente,
                             char (&destino)[MaximoPorPulsacion]) {
    const wchar_t caracter = evento.uChar.UnicodeChar;
    // Lo tecleado con Alt y el teclado numérico llega al soltar Alt.
    if (evento.bKeyDown == FALSE) {
        if (evento.wVirtualKeyCode != VK_MENU || caracter == 0) return 0;
        return Utf8DeUtf16(&caracter, 1, altoPendiente, destino, MaximoPorPulsacion);
    }
    if (caracter == 0) {
        for (const TeclaVirtual& t : TablaDeTeclas) {
            if (t.tecla == evento.wVirtualKeyCode) {
                destino[0] = '\x1b';
                std::memcpy(destino + 1, t.secuencia.data(), t.secuencia.size());
                return 1 + t.secuencia.size();
            }
        }
        return 0;  // Mayúsculas, Ctrl, Alt, bloqueos y teclas sin nada que dar
    }
    // Un carácter fuera del plano básico llega en dos eventos, sus dos mitades.
    if (EsAlto(caracter))
        return Utf8DeUtf16(&caracter, 1, altoPendiente, destino, MaximoPorPulsacion);
    // AltGr llega como Ctrl y Alt: escribe un carácter, no es Alt.
    const DWORD estado = evento.dwControlKeyState;
    const bool alt = (estado & (LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED)) != 0;
    const bool ctrl = (estado & (LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED)) != 0;
    std::size_t n = 0;
    if (alt && !ctrl) destino[n++] = '\x1b';
    return n + Utf8DeUtf16(&caracter, 1, altoPendiente, destino + n, MaximoPorPulsacion - n);
}

unsigned VecesDePulsacion(const KEY_EVENT_RECORD& evento) {
    return evento.wRepeatCount == 0 ? 1u : evento.wRepeatCount;
}
