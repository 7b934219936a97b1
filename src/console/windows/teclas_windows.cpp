// Las teclas de la consola de Windows como bytes de un terminal.
#include "console/windows/teclas_windows.h"

#include <cstring>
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

std::size_t BytesDePulsacion(const KEY_EVENT_RECORD& evento, wchar_t& altoPendiente,
                             char (&destino)[MaximoPorPulsacion]) {
    if (!evento.bKeyDown) return 0;
    const wchar_t caracter = evento.uChar.UnicodeChar;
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
    wchar_t mitades[2] = {caracter, 0};
    int cuantas = 1;
    if (EsAlto(caracter)) {
        altoPendiente = caracter;
        return 0;
    }
    if (altoPendiente != 0) {
        mitades[0] = altoPendiente;
        mitades[1] = caracter;
        cuantas = 2;
    }
    altoPendiente = 0;
    // AltGr llega como Ctrl y Alt: escribe un carácter, no es Alt.
    const DWORD estado = evento.dwControlKeyState;
    const bool alt = (estado & (LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED)) != 0;
    const bool ctrl = (estado & (LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED)) != 0;
    std::size_t n = 0;
    if (alt && !ctrl) destino[n++] = '\x1b';
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, mitades, cuantas, destino + n,
                            static_cast<int>(MaximoPorPulsacion - n), nullptr, nullptr);
    return n + static_cast<std::size_t>(bytes > 0 ? bytes : 0);
}
