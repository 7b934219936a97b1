#include "console/editor.h"

#include "console/teclas.h"
#include "console/utf8.h"

namespace {

constexpr unsigned char CtrlC = 3;
constexpr unsigned char CtrlD = 4;
constexpr unsigned char CtrlH = 8;
constexpr unsigned char CtrlU = 21;
constexpr unsigned char Supr = 127;
// En UTF-8, los controles C1 (U+0080 a U+009F) son C2 y un byte de 80 a 9F.
constexpr unsigned char PrimeroDeC1 = 0xc2;
constexpr bool EsSegundoDeC1(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9f;
}

}  // namespace

void EditorDeLinea::Ecos(std::string_view texto) {
    for (char c : texto) {
        if (largoEco_ < sizeof eco_) eco_[largoEco_++] = c;
    }
}

// Un carácter entero o nada: si ya no cabe, se pierden todos sus bytes.
void EditorDeLinea::Anadir(unsigned char byte) {
    if (!EsContinuacion(byte)) perdiendo_ = largo_ + LargoAnunciado(byte) > LargoMaximo;
    if (perdiendo_ || largo_ == LargoMaximo) return;
    linea_[largo_++] = static_cast<char>(byte);
    Ecos({&linea_[largo_ - 1], 1});
}

// El carácter entero, con todos sus bytes UTF-8; en la pantalla ocupa uno.
void EditorDeLinea::BorrarCaracter() {
    if (largo_ == 0) return;
    while (largo_ > 1 && EsContinuacion(static_cast<unsigned char>(linea_[largo_ - 1])))
        --largo_;
    --largo_;
    Ecos("\b \b");
}

EditorDeLinea::Paso EditorDeLinea::Teclear(unsigned char byte, bool siguenMas) {
    if (entregada_) {
        largo_ = 0;
        entregada_ = false;
    }
    // El C2 de antes no se ve hasta saber si empezaba un C1: con él, se
    // pierden los dos; con otra cosa, es un byte más.
    if (c2_) {
        c2_ = false;
        if (EsSegundoDeC1(byte)) return Paso::Sigue;
        Anadir(PrimeroDeC1);
    }
    // Las teclas de cursor y de función no tienen sentido en una línea: se
    // toman enteras y no dejan nada.
    if (largoEscape_ > 0 || byte == CodigoEsc) {
        escape_[largoEscape_++] = byte;
        const Secuencia tecla = DecodificarEscape(escape_, largoEscape_, !siguenMas);
        if (tecla.longitud == 0) return Paso::Sigue;
        const std::size_t sobra = largoEscape_ - tecla.longitud;
        largoEscape_ = 0;
        // Lo que no era de la secuencia es otra tecla (a lo sumo el último byte).
        if (sobra > 0) return Teclear(byte, siguenMas);
        return Paso::Sigue;
    }
    switch (byte) {
        case '\r':
        case '\n':
            linea_[largo_++] = '\n';
            Ecos("\n");
            entregada_ = true;
            return Paso::Linea;
        case CtrlD:
            entregada_ = true;
            return largo_ == 0 ? Paso::FinDeEntrada : Paso::Linea;
        case CtrlC:
            Ecos("^C");
            largo_ = 0;
            return Paso::Interrupcion;
        case CtrlH:
        case Supr:
            BorrarCaracter();
            return Paso::Sigue;
        case CtrlU:
            while (largo_ > 0)
                BorrarCaracter();
            return Paso::Sigue;
        default:
            // Los demás códigos de control no se escriben ni se guardan.
            if (byte == PrimeroDeC1)
                c2_ = true;
            else if (byte >= 0x20)
                Anadir(byte);
            return Paso::Sigue;
    }
}
