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

// Un punto de código en UTF-8.
std::size_t Utf8(char32_t c, char* destino) {
    auto byte = [](char32_t valor) { return static_cast<char>(static_cast<unsigned char>(valor)); };
    if (c < 0x80) {
        destino[0] = byte(c);
        return 1;
    }
    if (c < 0x800) {
        destino[0] = byte(0xC0 | (c >> 6));
        destino[1] = byte(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        destino[0] = byte(0xE0 | (c >> 12));
        destino[1] = byte(0x80 | ((c >> 6) & 0x3F));
        destino[2] = byte(0x80 | (c & 0x3F));
        return 3;
    }
    destino[0] = byte(0xF0 | (c >> 18));
    destino[1] = byte(0x80 | ((c >> 12) & 0x3F));
    destino[2] = byte(0x80 | ((c >> 6) & 0x3F));
    destino[3] = byte(0x80 | (c & 0x3F));
    return 4;
}

bool EsAlto(wchar_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool EsBajo(wchar_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}
char32_t Unir(wchar_t alto, wchar_t bajo) {
    return 0x10000 + ((static_cast<char32_t>(alto) - 0xD800) << 10) +
           (static_cast<char32_t>(bajo) - 0xDC00);
}

constexpr char32_t Sustituto = 0xFFFD;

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
    if (EsAlto(caracter)) {
        altoPendiente = caracter;
        return 0;
    }
    char32_t punto = caracter;
    if (EsBajo(caracter)) {
        punto = altoPendiente != 0 ? Unir(altoPendiente, caracter) : Sustituto;
    }
    altoPendiente = 0;
    // AltGr llega como Ctrl y Alt: escribe un carácter, no es Alt.
    const DWORD estado = evento.dwControlKeyState;
    const bool alt = (estado & (LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED)) != 0;
    const bool ctrl = (estado & (LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED)) != 0;
    std::size_t n = 0;
    if (alt && !ctrl) destino[n++] = '\x1b';
    return n + Utf8(punto, destino + n);
}

std::size_t Utf16AUtf8(const wchar_t* texto, std::size_t cuantos, char* destino,
                       std::size_t capacidad) {
    std::size_t escritos = 0;
    for (std::size_t i = 0; i < cuantos; ++i) {
        char32_t punto = texto[i];
        if (EsAlto(texto[i]) && i + 1 < cuantos && EsBajo(texto[i + 1])) {
            punto = Unir(texto[i], texto[i + 1]);
            ++i;
        } else if (EsAlto(texto[i]) || EsBajo(texto[i])) {
            punto = Sustituto;
        }
        char bytes[4];
        const std::size_t n = Utf8(punto, bytes);
        if (escritos + n > capacidad) break;
        std::memcpy(destino + escritos, bytes, n);
        escritos += n;
    }
    return escritos;
}
