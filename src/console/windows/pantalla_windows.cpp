// La salida a una consola de Windows.
#include "console/windows/pantalla_windows.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>

#include "console/plataforma.h"
#include "console/utf8.h"

namespace {

HANDLE Salida = INVALID_HANDLE_VALUE;
bool ConSecuencias = false;  // la consola entiende las secuencias de escape

// El resto de un carácter UTF-8 que una escritura dejó a medias.
char Partido[4];
std::size_t LargoPartido = 0;

void LimpiarConLaApi() {
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (GetConsoleScreenBufferInfo(Salida, &info) == FALSE) return;
    const DWORD celdas = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
    DWORD hechas = 0;
    FillConsoleOutputCharacterW(Salida, L' ', celdas, COORD{0, 0}, &hechas);
    FillConsoleOutputAttribute(Salida, info.wAttributes, celdas, COORD{0, 0}, &hechas);
    SetConsoleCursorPosition(Salida, COORD{0, 0});
}

// Si la consola interpreta de verdad las secuencias de escape: una que no
// mueve el cursor no lo mueve. Alguna acepta el modo y las toma como texto;
// entonces se borra lo escrito y se limpia con la API.
bool EntiendeSecuencias() {
    CONSOLE_SCREEN_BUFFER_INFO antes, despues;
    if (GetConsoleScreenBufferInfo(Salida, &antes) == FALSE) return false;
    DWORD hechas = 0;
    WriteConsoleW(Salida, L"\x1b[0m", 4, &hechas, nullptr);
    if (GetConsoleScreenBufferInfo(Salida, &despues) == FALSE) return false;
    if (despues.dwCursorPosition.X == antes.dwCursorPosition.X &&
        despues.dwCursorPosition.Y == antes.dwCursorPosition.Y)
        return true;
    FillConsoleOutputCharacterW(Salida, L' ', 4, antes.dwCursorPosition, &hechas);
    SetConsoleCursorPosition(Salida, antes.dwCursorPosition);
    return false;
}

// A la consola, en UTF-16; un carácter partido espera a la escritura siguiente.
}  // namespace

bool EscribirEnPantalla(const char* bytes, std::size_t cuantos) {
    if (!ConSecuencias && std::string_view(bytes, cuantos) == SecuenciaDeLimpiar) {
        LimpiarConLaApi();
        return true;
    }
    while (cuantos > 0) {
        char trozo[4096 + 4];
        std::memcpy(trozo, Partido, LargoPartido);
        const std::size_t tomados = std::min(cuantos, sizeof trozo - LargoPartido);
        std::memcpy(trozo + LargoPartido, bytes, tomados);
        std::size_t largo = LargoPartido + tomados;
        bytes += tomados;
        cuantos -= tomados;
        // Se quitan del final los bytes de un carácter que aún no está entero.
        std::size_t corte = largo;
        for (std::size_t atras = 1; atras <= 3 && atras <= largo; ++atras) {
            const auto c = static_cast<unsigned char>(trozo[largo - atras]);
            if (EsContinuacion(c)) continue;
            const std::size_t necesita = LargoAnunciado(c);
            if (necesita > atras) corte = largo - atras;
            break;
        }
        LargoPartido = largo - corte;
        std::memcpy(Partido, trozo + corte, LargoPartido);
        wchar_t texto[std::size(trozo)];
        const int n = MultiByteToWideChar(CP_UTF8, 0, trozo, static_cast<int>(corte), texto,
                                          static_cast<int>(std::size(texto)));
        // Una escritura corta sigue donde se quedó.
        for (DWORD hechos = 0, escritos = 0; n > 0 && hechos < static_cast<DWORD>(n);
             hechos += escritos) {
            if (WriteConsoleW(Salida, texto + hechos, static_cast<DWORD>(n) - hechos, &escritos,
                              nullptr) == FALSE ||
                escritos == 0)
                return false;
        }
    }
    return true;
}

void PrepararPantalla(HANDLE salida, DWORD modo) {
    Salida = salida;
    LargoPartido = 0;
    const DWORD conSecuencias = modo | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING;
    ConSecuencias = SetConsoleMode(Salida, conSecuencias) != 0 && EntiendeSecuencias();
}
