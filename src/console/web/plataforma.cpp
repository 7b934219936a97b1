// La plataforma de la web: el programa corre en la página, dentro de un
// terminal de xterm.js. Las teclas llegan de la página a una cola, y una
// lectura que espera se suspende (ASYNCIFY) hasta que haya alguna. La página
// no tiene modo línea: las líneas las edita el editor común, con su eco.
// Lo que se pide a la página está en pagina.h; este fichero no sabe de
// Emscripten, y las pruebas lo enlazan con una página grabadora.
#include "console/plataforma.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "console/editor.h"
#include "console/web/pagina.h"

namespace {

bool EnModoTecla = false;
EditorDeLinea Editor;
// La línea entregada por el editor y lo que de ella ya se dio al núcleo.
std::string_view Entregada;

void Escribir(std::string_view texto) {
    if (!texto.empty()) EscribirEnLaPagina(texto.data(), texto.size());
}

// Teclas hasta que el editor da una línea; false si la entrada se acabó.
bool EditarLinea() {
    for (;;) {
        const auto byte = static_cast<unsigned char>(EsperarByte());
        const EditorDeLinea::Paso paso = Editor.Teclear(byte, HayBytesEnLaCola());
        Escribir(Editor.Eco());
        Editor.OlvidarEco();
        switch (paso) {
            case EditorDeLinea::Paso::Sigue:
                break;
            case EditorDeLinea::Paso::Linea:
                Entregada = Editor.Linea();
                return true;
            case EditorDeLinea::Paso::FinDeEntrada:
                return false;
            case EditorDeLinea::Paso::Interrupcion:
                // Como Ctrl-C en un terminal: el programa acaba ya.
                CerrarPlataforma();
                TerminarProceso(130);
        }
    }
}

}  // namespace

Terminales AbrirPlataforma(int, int) {
    EnModoTecla = false;
    Entregada = {};
    Editor = EditorDeLinea{};
    // La entrada es un teclado; la salida puede esperar en el búfer hasta
    // la próxima lectura, que llega en seguida.
    return {true, false};
}

void EntrarModoTecla() {
    EnModoTecla = true;
}

void SalirModoTecla() {
    EnModoTecla = false;
}

std::size_t LeerBytes(unsigned char* destino, std::size_t capacidad) {
    if (EnModoTecla) {
        destino[0] = static_cast<unsigned char>(EsperarByte());
        return 1;
    }
    if (Entregada.empty() && !EditarLinea()) return 0;
    const std::size_t n = std::min(capacidad, Entregada.size());
    std::memcpy(destino, Entregada.data(), n);
    Entregada.remove_prefix(n);
    return n;
}

// La página entrega de una vez todos los bytes de una tecla.
bool LleganMasPronto() {
    return HayBytesEnLaCola();
}

bool EscribirBytes(const char* bytes, std::size_t cuantos) {
    Escribir({bytes, cuantos});
    return true;
}

bool AnotacionesQueSirven() {
    return true;
}

// La página dibuja los bits al lado del terminal con la lista que le llega,
// sea cual sea: un hecho nuevo llega solo a la página.
void AnotarEnLaPlataforma(const Hecho* hechos, std::size_t cuantos) {
    cuantos = std::min(cuantos, MaximoDeHechos);
    std::string nombres;
    std::intptr_t valores[MaximoDeHechos];
    char tipos[MaximoDeHechos];
    const auto direccion = [](const void* p) { return reinterpret_cast<std::intptr_t>(p); };
    for (std::size_t i = 0; i < cuantos; ++i) {
        nombres.append(hechos[i].nombre).push_back(',');
        switch (hechos[i].tipo) {
            case Hecho::Tipo::Posiciones:
                valores[i] = direccion(hechos[i].posiciones);
                break;
            case Hecho::Tipo::Numeros:
                valores[i] = direccion(hechos[i].numeros);
                break;
            case Hecho::Tipo::Texto:
                valores[i] = direccion(hechos[i].texto);
                break;
            default:
                valores[i] = hechos[i].valor;
        }
        tipos[i] = static_cast<char>(hechos[i].tipo);
    }
    AnotarEnLaPagina(nombres.c_str(), valores, tipos);
}

void CerrarPlataforma() {
    AvisarFin();
}

// La página no tiene salida de errores. Tampoco le hace falta: sus líneas
// las edita el editor, y nunca se aparta más que un búfer.
void EscribirAviso(std::string_view) {}

// Sin proceso que acabar: el estado no llega a nadie. CerrarPlataforma ya
// avisó a la página.
void TerminarProceso(int) {
    NoVolverNunca();
}
