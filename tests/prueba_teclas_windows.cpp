// Las pulsaciones de la consola de Windows, como bytes y como las teclas que
// el núcleo saca de ellos.
#include <gtest/gtest.h>

#include <string>

#include "console/teclas.h"
#include "console/windows/teclas_windows.h"

namespace {

KEY_EVENT_RECORD Pulsacion(WORD teclaVirtual, wchar_t caracter, DWORD control = 0,
                           BOOL bajada = TRUE) {
    KEY_EVENT_RECORD evento{};
    evento.bKeyDown = bajada;
    evento.wRepeatCount = 1;
    evento.wVirtualKeyCode = teclaVirtual;
    evento.uChar.UnicodeChar = caracter;
    evento.dwControlKeyState = control;
    return evento;
}

std::string Bytes(const KEY_EVENT_RECORD& evento, wchar_t& alto) {
    char destino[MaximoPorPulsacion];
    return std::string(destino, BytesDePulsacion(evento, alto, destino));
}

struct TeclaEspecial {
    WORD teclaVirtual;
    int segundoCodigo;  // el del teclado del PC
};

// Cada tecla de cursor y de función da la secuencia que el decodificador
// común convierte en su segundo código.
TEST(TeclasWindows, LasTeclasEspecialesDanSuSegundoCodigo) {
    const TeclaEspecial tabla[] = {
        {VK_UP, 72},   {VK_DOWN, 80},  {VK_LEFT, 75}, {VK_RIGHT, 77},  {VK_HOME, 71},
        {VK_END, 79},  {VK_PRIOR, 73}, {VK_NEXT, 81}, {VK_INSERT, 82}, {VK_DELETE, 83},
        {VK_F1, 59},   {VK_F2, 60},    {VK_F3, 61},   {VK_F4, 62},     {VK_F5, 63},
        {VK_F6, 64},   {VK_F7, 65},    {VK_F8, 66},   {VK_F9, 67},     {VK_F10, 68},
        {VK_F11, 133}, {VK_F12, 134},
    };
    for (const TeclaEspecial& t : tabla) {
        wchar_t alto = 0;
        const std::string bytes = Bytes(Pulsacion(t.teclaVirtual, 0), alto);
        const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
        const Secuencia s = DecodificarEscape(b, bytes.size(), true);
        EXPECT_EQ(s.longitud, bytes.size()) << "tecla virtual " << t.teclaVirtual;
        EXPECT_EQ(s.codigo, t.segundoCodigo) << "tecla virtual " << t.teclaVirtual;
    }
}

struct Caso {
    const char* nombre;
    KEY_EVENT_RECORD evento;
    std::string bytes;
};

TEST(TeclasWindows, CadaPulsacionDaLosBytesDeUnTerminal) {
    const Caso casos[] = {
        {"una letra", Pulsacion('A', L'a'), "a"},
        {"ñ en UTF-8", Pulsacion(0, L'\u00f1'), "\xc3\xb1"},
        {"€ en UTF-8", Pulsacion(0, L'\u20ac'), "\xe2\x82\xac"},
        {"Esc", Pulsacion(VK_ESCAPE, 27), "\x1b"},
        {"Enter", Pulsacion(VK_RETURN, L'\r'), "\r"},
        {"Ctrl-C", Pulsacion('C', 3, LEFT_CTRL_PRESSED), "\x03"},
        {"Alt+1", Pulsacion('1', L'1', LEFT_ALT_PRESSED),
         "\x1b"
         "1"},
        {"AltGr+2, la arroba de un teclado español",
         Pulsacion('2', L'@', RIGHT_ALT_PRESSED | LEFT_CTRL_PRESSED), "@"},
        {"una tecla que se suelta", Pulsacion('A', L'a', 0, FALSE), ""},
        {"Mayúsculas sola", Pulsacion(VK_SHIFT, 0, SHIFT_PRESSED), ""},
        {"Ctrl sola", Pulsacion(VK_CONTROL, 0, LEFT_CTRL_PRESSED), ""},
        {"Alt sola", Pulsacion(VK_MENU, 0, LEFT_ALT_PRESSED), ""},
        {"Bloq Mayús", Pulsacion(VK_CAPITAL, 0), ""},
        {"media surrogada baja sola", Pulsacion(0, static_cast<wchar_t>(0xDE00)), "\xef\xbf\xbd"},
        {"Alt y 0241 en el teclado numérico: la ñ al soltar Alt",
         Pulsacion(VK_MENU, L'\u00f1', 0, FALSE), "\xc3\xb1"},
        {"Alt que se suelta sin nada", Pulsacion(VK_MENU, 0, 0, FALSE), ""},
    };
    for (const Caso& c : casos) {
        wchar_t alto = 0;
        EXPECT_EQ(Bytes(c.evento, alto), c.bytes) << c.nombre;
    }
}

// Una tecla mantenida cuenta tantas veces como dice la consola; un evento
// que dice 0, una vez.
TEST(TeclasWindows, UnaPulsacionCuentaLasVecesQueSeRepiteYAlMenosUna) {
    const struct {
        WORD repeticiones;
        unsigned veces;
    } casos[] = {{0, 1}, {1, 1}, {3, 3}, {65535, 65535}};
    for (const auto& c : casos) {
        KEY_EVENT_RECORD evento = Pulsacion('A', L'a');
        evento.wRepeatCount = c.repeticiones;
        EXPECT_EQ(VecesDePulsacion(evento), c.veces) << "wRepeatCount " << c.repeticiones;
    }
}

// Fuera del plano básico, un carácter llega en dos eventos.
TEST(TeclasWindows, UnCaracterEnDosEventosEsUnoSolo) {
    wchar_t alto = 0;
    EXPECT_EQ(Bytes(Pulsacion(0, static_cast<wchar_t>(0xD83D)), alto), "");
    EXPECT_EQ(Bytes(Pulsacion(0, static_cast<wchar_t>(0xDE00)), alto), "\xf0\x9f\x98\x80");
    EXPECT_EQ(alto, 0);
}

// Una línea de la consola llega a trozos; un carácter partido entre dos
// trozos sale entero, no como dos U+FFFD.
TEST(TeclasWindows, UnCaracterPartidoEntreDosTrozosDeTextoEsUnoSolo) {
    std::wstring primero(1023, L'a');
    primero += static_cast<wchar_t>(0xD83D);
    const wchar_t segundo[] = {static_cast<wchar_t>(0xDE00), L'\r', L'\n'};
    wchar_t alto = 0;
    char bytes[3 * 1024 + 4];
    std::string texto(bytes,
                      Utf8DeUtf16(primero.data(), primero.size(), alto, bytes, sizeof bytes));
    EXPECT_EQ(texto, std::string(1023, 'a'));
    texto.assign(bytes, Utf8DeUtf16(segundo, 3, alto, bytes, sizeof bytes));
    EXPECT_EQ(texto, "\xf0\x9f\x98\x80\r\n");
    EXPECT_EQ(alto, 0);
}

}  // namespace
