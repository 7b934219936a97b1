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
        // La secuencia más larga que se guarda, 32 bytes, se toma entera.
        {"1\x1b[" + std::string(30, '1') + "2\r", "línea", "12\n", "12\n", 35},
        {"1\x1bx\r", "línea", "1x\n", "1x\n", 4},  // un Esc solo no deja nada
        {"1\x1b", "sigue", "", "1", 2},
        {"1\t\x01"
         "2\r",
         "línea", "12\n", "12\n", 5},  // otros controles, nada
        {"1\x1f"
         "2\r",
         "línea", "12\n", "12\n", 4},                         // el último de ellos
        {"14660 4\r", "línea", "14660 4\n", "14660 4\n", 8},  // los blancos, sí
        // Sin Esc delante, «[» y «O» son texto, también al empezar.
        {"[1\r", "línea", "[1\n", "[1\n", 3},
        {"O1\r", "línea", "O1\n", "O1\n", 3},
        // Los controles C1 (C2 80 a C2 9F), como los C0: ni en la línea ni
        // en el eco; lo que los sigue es texto.
        {"1\xc2\x9b"
         "2J2\r",
         "línea", "12J2\n", "12J2\n", 7},  // CSI: borraría la pantalla
        {"\xc2\x9b"
         "6n\r",
         "línea", "6n\n", "6n\n", 5},  // pediría al terminal dónde está el cursor
        {"\xc2\x9d"
         "8;;h\xc2\x9cX\xc2\x9d"
         "8;;\xc2\x9c\r",
         "línea", "8;;hX8;;\n", "8;;hX8;;\n", 17},  // OSC 8: un enlace
        {"\xc2\x90q\xc2\x9c\xc2\x80\xc2\x9f"
         "1\r",
         "línea", "q1\n", "q1\n", 11},  // DCS y los dos extremos
        {"\xc2\x9b"
         "2147483647S\r",
         "línea", "2147483647S\n", "2147483647S\n", 14},
        // Lo demás con C2 delante sigue: U+00A0, o un C2 suelto.
        {"\xc2\xa0"
         "1\r",
         "línea",
         "\xc2\xa0"
         "1\n",
         "\xc2\xa0"
         "1\n",
         4},
        {"\xc2"
         "1\r",
         "línea",
         "\xc2"
         "1\n",
         "\xc2"
         "1\n",
         3},
        {"\xc2\r", "línea", "\xc2\n", "\xc2\n", 2},
        {"\xc2\x7f"
         "1\r",
         "línea", "1\n", "\xc2\b \b1\n", 4},
        {"\xc2\x1b[A\xc2\x85"
         "1\r",
         "línea",
         "\xc2"
         "1\n",
         "\xc2"
         "1\n",
         8},  // el C2 de antes de la flecha no empieza el C1 de después
        // UTF-8 roto: Retroceso borra como un terminal, hasta un byte que
        // no es de continuación, y nunca más allá del principio.
        {"\x80\x7f\x7f"
         "1\r",
         "línea", "1\n", "\x80\b \b1\n", 5},
        {"a\x80\x80\x7f"
         "b\r",
         "línea", "b\n", "a\x80\x80\b \bb\n", 6},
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
    // Tras Ctrl-C, lo tecleado antes no vuelve.
    ASSERT_EQ(Editar(editor, "56\x03").paso, Paso::Interrupcion);
    ASSERT_EQ(Editar(editor, "7\r").paso, Paso::Linea);
    EXPECT_EQ(editor.Linea(), "7\n");
}

// El eco se junta hasta que la plataforma lo escribe y lo olvida.
TEST(EditorDeLinea, ElEcoSeJuntaHastaOlvidarlo) {
    EditorDeLinea editor;
    for (const char byte : {'1', '2', '\x7f', '3'})
        editor.Teclear(static_cast<unsigned char>(byte), false);
    EXPECT_EQ(editor.Eco(), "12\b \b3");
    editor.OlvidarEco();
    EXPECT_EQ(editor.Eco(), "");
    editor.Teclear('4', false);
    EXPECT_EQ(editor.Eco(), "4");
}

// En el borde del largo máximo, un carácter de 2, 3 o 4 bytes cabe entero o
// se pierde entero; lo que cabe después, sí entra.
TEST(EditorDeLinea, UnaLineaNoPasaDelLargoMaximoNiPartiendoUnCaracter) {
    struct Caso {
        std::string caracter;
        std::size_t libres;  // lo que queda hasta el largo máximo
        bool cabe;
    };
    const Caso casos[] = {
        {"ñ", 2, true},
        {"ñ", 1, false},
        {"€", 3, true},
        {"€", 2, false},
        {"😀", 4, true},
        {"😀", 3, false},
        // Con el primer byte de cada largo: C0 anuncia dos, E0 y EF tres.
        {"\xc0\x80", 2, true},
        {"\xc0\x80", 1, false},
        {"\xe0\xa0\x80", 3, true},
        {"\xe0\xa0\x80", 2, false},
        {"\xef\xbf\xbf", 3, true},
        {"\xef\xbf\xbf", 2, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.caracter << " con " << caso.libres << " libres");
        EditorDeLinea editor;
        const std::string antes(EditorDeLinea::LargoMaximo - caso.libres, '1');
        const Resultado r = Editar(editor, antes + caso.caracter + "2\r");
        ASSERT_EQ(r.paso, Paso::Linea);
        const std::string queda = caso.cabe ? antes + caso.caracter : antes + "2";
        EXPECT_EQ(editor.Linea(), queda + "\n");
        EXPECT_EQ(r.eco, queda + "\n");
    }
}

// Una línea cabe como la de un terminal en modo línea: 4095 bytes; lo que
// sigue no entra.
TEST(EditorDeLinea, UnaLineaCabeComoLaDeUnTerminal) {
    EditorDeLinea editor;
    ASSERT_EQ(Editar(editor, std::string(4096, '7') + "\r").paso, Paso::Linea);
    EXPECT_EQ(editor.Linea(), std::string(4095, '7') + "\n");
}

// Ctrl-U borra de la pantalla cada carácter de la línea, también de la más
// larga que cabe: 4095 bytes, el largo de una línea de un terminal.
TEST(EditorDeLinea, CtrlUBorraDeLaPantallaTodaLaLinea) {
    for (const std::size_t largo : {std::size_t{3}, std::size_t{1400}, std::size_t{4095}}) {
        SCOPED_TRACE(testing::Message() << largo << " caracteres");
        EditorDeLinea editor;
        const std::string linea(largo, '7');
        EXPECT_EQ(Editar(editor, linea).eco, linea);
        EXPECT_EQ(editor.Teclear(21, false), Paso::Sigue);  // Ctrl-U
        std::string borrado;
        for (std::size_t i = 0; i < largo; ++i)
            borrado += "\b \b";
        EXPECT_EQ(editor.Eco(), borrado);
        editor.OlvidarEco();
        Editar(editor, "5\r");
        EXPECT_EQ(editor.Linea(), "5\n");
    }
}

}  // namespace

// Un eco que no se olvida nunca se llena: lo que no cabe no se escribe, y
// lo que cabía sigue en su orden (con AddressSanitizer, una escritura de más
// pararía la prueba).
TEST(EditorDeLinea, UnEcoLlenoNoPasaDeSuSitio) {
    EditorDeLinea editor;
    for (int i = 0; i < 5000; ++i)
        editor.Teclear('a', false);
    editor.Teclear(0x15, false);  // Ctrl-U: 4095 veces "\b \b"
    const std::string_view eco = editor.Eco();
    const std::size_t cabe = 3 * EditorDeLinea::LargoMaximo + 8;
    ASSERT_EQ(eco.size(), cabe);
    EXPECT_EQ(eco.substr(0, EditorDeLinea::LargoMaximo),
              std::string(EditorDeLinea::LargoMaximo, 'a'));
    EXPECT_EQ(eco.substr(EditorDeLinea::LargoMaximo, 3), "\b \b");
    editor.OlvidarEco();
    editor.Teclear('b', false);
    EXPECT_EQ(editor.Eco(), "b");
}
