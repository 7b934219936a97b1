// El editor de línea: lo que se teclea, lo que se ve y la línea que entrega.
#include <gtest/gtest.h>

#include <string>

#include "console/editor.h"

namespace {

using Paso = EditorDeLinea::Paso;

const char* Nombre(Paso p) {
    return p == Paso::Sigue          ? "sigue"
           : p == Paso::Linea        ? "línea"
           : p == Paso::FinDeEntrada ? "fin de la entrada"
                                     : "interrupción";
}

struct CasoEditor {
    std::string tecleado;  // todo llega junto, como de una vez
    const char* paso;      // el del último byte tomado
    std::string linea;     // lo entregado
    std::string eco;       // lo que se ve
    std::size_t tomados;   // bytes que se llegan a teclear: tras la línea, nada más
};

struct Resultado {
    Paso paso = Paso::Sigue;
    std::string eco;
    std::size_t tomados = 0;
};

// Teclea hasta que el editor entrega algo, como hará una plataforma.
Resultado Editar(EditorDeLinea& editor, const std::string& tecleado) {
    Resultado r;
    while (r.tomados < tecleado.size() && r.paso == Paso::Sigue) {
        const auto byte = static_cast<unsigned char>(tecleado[r.tomados++]);
        r.paso = editor.Teclear(byte, r.tomados < tecleado.size());
        r.eco += editor.Eco();
        editor.OlvidarEco();
    }
    return r;
}

TEST(EditorDeLinea, EditaComoUnTerminalEnModoLinea) {
    const CasoEditor casos[] = {
        {"101\r", "línea", "101\n", "101\n", 4},
        {"101\n", "línea", "101\n", "101\n", 4},
        {"15\r7x", "línea", "15\n", "15\n", 3},  // lo de después espera
        {"12\x7f"
         "3\r",
         "línea", "13\n", "12\b \b3\n", 5},
        {"12\b3\r", "línea", "13\n", "12\b \b3\n", 5},
        {"\x7f\x7f"
         "1\r",
         "línea", "1\n", "1\n", 4},                    // nada que borrar
        {"añ\x7f\r", "línea", "a\n", "añ\b \b\n", 5},  // la ñ entera, dos bytes
        {"€\x7f\r", "línea", "\n", "€\b \b\n", 5},
        {"ab\x15"
         "7\r",
         "línea", "7\n", "ab\b \b\b \b7\n", 5},
        {"\x04", "fin de la entrada", "", "", 1},
        {"12\x04", "línea", "12", "12", 3},  // Ctrl-D con algo: sin fin de línea
        {"12\x03", "interrupción", "", "12^C", 3},
        {"1\x1b[A"
         "2\r",
         "línea", "12\n", "12\n", 6},  // el cursor no se ve
        {"1\x1b[15~2\r", "línea", "12\n", "12\n", 8},
        {"1\x1bx\r", "línea", "1x\n", "1x\n", 4},  // un Esc solo no deja nada
        {"1\x1b", "sigue", "", "1", 2},
        {"1\t\x01"
         "2\r",
         "línea", "12\n", "12\n", 5},  // otros controles, nada
    };
    for (const CasoEditor& caso : casos) {
        SCOPED_TRACE(testing::Message() << "tecleado \"" << caso.tecleado << "\"");
        EditorDeLinea editor;
        const Resultado r = Editar(editor, caso.tecleado);
        EXPECT_STREQ(Nombre(r.paso), caso.paso);
        if (r.paso == Paso::Linea) {
            EXPECT_EQ(editor.Linea(), caso.linea);
        }
        EXPECT_EQ(r.eco, caso.eco);
        EXPECT_EQ(r.tomados, caso.tomados);
    }
}

TEST(EditorDeLinea, TrasEntregarUnaLineaEmpiezaOtra) {
    EditorDeLinea editor;
    ASSERT_EQ(Editar(editor, "12\x04").paso, Paso::Linea);
    ASSERT_EQ(Editar(editor, "34\r").paso, Paso::Linea);
    EXPECT_EQ(editor.Linea(), "34\n");
    EXPECT_EQ(Editar(editor, "\x04").paso, Paso::FinDeEntrada);
}

TEST(EditorDeLinea, UnaLineaNoPasaDelLargoMaximoNiPartiendoUnCaracter) {
    EditorDeLinea editor;
    const std::string casi(EditorDeLinea::LargoMaximo - 1, '1');
    const Resultado r = Editar(editor, casi + "ñ22\r");
    ASSERT_EQ(r.paso, Paso::Linea);
    EXPECT_EQ(editor.Linea(), casi + "2\n");  // la ñ no cabe entera; un 2 sí
    EXPECT_EQ(r.eco, casi + "2\n");
}

}  // namespace
