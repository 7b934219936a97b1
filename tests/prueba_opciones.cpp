// Los diálogos tal como los ve quien teclea: la presentación en binario y
// la opción 2, sobre la plataforma falsa.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bits/bits.h"
#include "consola_de_prueba.h"
#include "opciones/opciones.h"

namespace {

// Checks how a value is shown in binary and how typed characters become a value, calling the
// functions directly instead of launching the program. These take no console as an argument, so a
// ConsolaDePrueba holding the typed text has to exist before each call. The expected values follow
// one rule: each character counts as its code minus '0', times the power of two of its place,
// modulo 65536.
TEST(EscribirBitsDeEntero, MuestraDieciseisDigitosYUnFinDeLinea) {
    const std::pair<uint16_t, const char*> casos[] = {
        {0, "0000000000000000\n"}, {65535, "1111111111111111\n"}, {32768, "1000000000000000\n"},
        {1, "0000000000000001\n"}, {4660, "0001001000110100\n"},  {43690, "1010101010101010\n"},
    };
    for (const auto& [valor, esperado] : casos) {
        SCOPED_TRACE(valor);
        ConsolaDePrueba consola("");
        EscribirBitsDeEntero(valor);
        EXPECT_EQ(consola.Salida(), esperado);
    }
}

// La opción 2 tal cual: lo que se teclea y el valor que resulta.
uint16_t ValorDeLaCadena(const std::string& tecleado) {
    ConsolaDePrueba consola(tecleado);
    // The cast keeps the low 16 bits, so a negative sum shows up as its value modulo 65536.
    return static_cast<uint16_t>(LeerEnBinarioValor());
}

TEST(LeerEnBinarioValor, CadaCaracterCuentaConSuValorYSuPeso) {
    // "101x" is 8 + 0 + 2 + 72 = 82, since 'x' is 120 - 48. "-1" is -3 * 2 + 1 = -5, that is
    // 65531.
    const std::pair<std::string, uint16_t> casos[] = {
        {"101", 5},
        {"0000000000000101", 5},
        {"0", 0},
        {"01", 1},
        {std::string(16, '1'), 65535},
        {"1" + std::string(15, '0'), 32768},
        {std::string(15, '1') + "0", 65534},
        {"1" + std::string(16, '0'), 0},
        {std::string(17, '1'), 65535},
        {std::string(19, '1'), 65535},
        {"1" + std::string(18, '0'), 0},
        {"2", 2},
        {"12", 4},
        {"21", 5},
        {"a", 49},
        {"x", 72},
        {"101x", 82},
        {"-1", 65531},
        {"\xa4", 65396},
        {" \t\n101", 5},
        {std::string(5000, '1'), 65535},
        {"", 0},
    };
    for (const auto& [tecleado, esperado] : casos) {
        SCOPED_TRACE(testing::Message() << "\"" << tecleado.substr(0, 30) << "\"");
        EXPECT_EQ(ValorDeLaCadena(tecleado), esperado);
    }
    std::string diez;
    for (int i = 0; i < 40; ++i)
        diez += "10";
    // The 80 characters end in 1010101010101010, which is 43690; the earlier ones weigh 65536 or
    // more and vanish.
    EXPECT_EQ(ValorDeLaCadena(diez), 43690);
}

TEST(LeerEnBinarioValor, CoincideConLaSumaModulo65536ParaCualquierByte) {
    // Starts at 1 because a NUL would end the string.
    for (int c = 1; c < 256; ++c) {
        // These bytes are blanks and would split the word after the first '1'.
        if (c == ' ' || (c >= '\t' && c <= '\r')) continue;
        const std::string tecleado = {'1', static_cast<char>(c), '0'};
        // Bytes from 128 up count as negative: 0xa4 is -92, so its digit is -140.
        const int digito = static_cast<signed char>(c) - '0';
        // The leading '1' weighs 4, the byte under test 2, and the final '0' adds nothing.
        const auto esperado = static_cast<uint16_t>(4 + digito * 2);
        EXPECT_EQ(ValorDeLaCadena(tecleado), esperado) << "byte " << c;
        // 19 veces el mismo byte: los pesos 2^0 a 2^18 suman 2^19 - 1.
        const auto largo = static_cast<uint16_t>(digito * ((1 << 19) - 1));
        EXPECT_EQ(ValorDeLaCadena(std::string(19, static_cast<char>(c))), largo) << "byte " << c;
    }
}

// Lo que vale cada carácter que cuenta, como lo anota la opción 2: sumados
// por sus pesos, dan el valor de la cadena; cada byte cuenta por sí mismo.
TEST(ValorDeCadaCaracter, CadaByteConSuValorYSumadosDanLaCadena) {
    struct Caso {
        std::string cadena;
        std::vector<int16_t> ultimos;  // de[0], de[1]...: del último hacia atrás
    };
    const Caso casos[] = {
        {"101", {1, 0, 1}},
        {"2a", {49, 2}},
        {"-0", {0, -3}},
        {"\xc3\xa9", {-135, -109}},  // é: dos bytes, cada uno con su código con signo
        {"\xc3\xa1", {-143, -109}},  // á
        {"", {}},
        {"2" + std::string(15, '0') + "1",
         std::vector<int16_t>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(testing::Message() << "\"" << caso.cadena << "\"");
        const ValoresDeCaracteres v = ValorDeCadaCaracter(caso.cadena.c_str());
        for (std::size_t k = 0; k < 16; ++k)
            EXPECT_EQ(v.de[k], k < caso.ultimos.size() ? caso.ultimos[k] : 0) << "peso 2^" << k;
    }
    // Sumados por sus pesos, módulo 65536, dan la cadena: también con bytes
    // que no son dígitos, y de 1 a 19 caracteres.
    for (int c = 1; c < 256; c += 7) {
        for (std::size_t largo = 1; largo <= 19; largo += 3) {
            std::string cadena(largo, '1');
            cadena[largo / 2] = static_cast<char>(c);
            const ValoresDeCaracteres v = ValorDeCadaCaracter(cadena.c_str());
            int suma = 0;
            for (int k = 0; k < 16; ++k)
                suma += v.de[k] * (1 << k);
            EXPECT_EQ(static_cast<uint16_t>(suma), ValorDeCadenaBinaria(cadena.c_str()))
                << "byte " << c << ", " << largo << " caracteres";
        }
    }
}

}  // namespace
