// Lo que cada pantalla dice a la plataforma que muestra (la web lo dibuja):
// el menú entero sobre la plataforma falsa, con un guion, y lo anotado
// comparado con lo que sale de <bit> y de la aritmética.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "bits/bits.h"
#include "consola_de_prueba.h"
#include "menu.h"
#include "opciones/anotacion.h"

namespace {

// One scripted run of the menu. The first character of guion picks the option, what follows up to
// \n is the line typed, and x is the key that leaves the pause: "14660\nx" is option 1 with 4660.
struct CasoAnotacion {
    const char* que;
    std::string guion;  // desde el menú; la última anotación hecha es la que cuenta
    // Fields a case doesn't name are value-initialised to 0, false or empty, and they are compared
    // too, so leaving one out states that it must keep its default.
    Anotada esperada;
};

// b must lie between 0 and 15: the shift is done in unsigned and then cut to 16 bits, so Uno(2) is
// 4 but Uno(16) would be 0.
constexpr uint16_t Uno(int b) {
    return static_cast<uint16_t>(1u << b);
}

// Campo a campo; de dónde viene cada bit se mira aparte (DeDondeVieneCadaBit).
template <typename T>
void Comparar(const T& a, const T& e, const char* nombre) {
    // EXPECT rather than ASSERT, so one run reports each field that differs, by its name.
    EXPECT_EQ(a, e) << nombre;
}
// For their types these two non-template overloads match as well as the template and so win over
// it. The body above is then not instantiated for them, and the arrays need no operator==.
void Comparar(const Origenes&, const Origenes&, const char*) {}
// Lo que vale cada carácter, aparte (LoQueValeCadaCaracterYElGiroALaDerecha).
void Comparar(const ValoresDeCaracteres&, const ValoresDeCaracteres&, const char*) {}

// La última anotación de una opción ya hecha.
Anotada UltimaHecha() {
    // If no annotation is marked hecha, this default one is returned, and a case that expects
    // hecha to be true then fails on that field.
    Anotada ultima;
    // There is no early exit because a later finished option must replace an earlier one. The menu
    // drawn after the pause also annotates, but not as hecha, so it doesn't hide the option's
    // result.
    for (const Anotada& a : Falsa().anotaciones) {
        if (a.hecha) ultima = a;
    }
    return ultima;
}

// Each case drives the real menu from key to annotation, so it checks the reading of the number,
// the calculation and the annotation together.
TEST(Anotaciones, CadaOpcionDiceLoQueCalculoYMostro) {
    // 4660 is 0x1234: its nibbles and its two bytes all differ, so a wrong shift or a missing byte
    // swap changes the result.
    const uint16_t v = 4660;  // 0001001000110100
    // std::rotl takes only unsigned types. The uint16_t parameter lets the table write rotl(5, 1)
    // with a plain literal and fixes the width of the rotation at 16 bits.
    const auto rotl = [](uint16_t x, int k) { return std::rotl(x, k); };
    // Designated initialisers must follow the order in which Anotada declares its fields, which is
    // that of the macro lists. Worked example, N = 4 and Pos = 8: diferencia is 4, mascara 15, the
    // marks on the value 0x00F0, and (0x1234 >> 4) & 0xF gives 3. For 40001 the count read with
    // sign is 40001 - 65536 = -25535, and 25535 % 16 = 15 places right, which equals 1 left.
    const CasoAnotacion casos[] = {
        {"opción 1",
         "14660\nx",
         {.opcion = 1,
          .hecha = true,
          .valor = v,
          .resultado = v,
          .base = 10,
          .numeroLeido = true,
          .numeroTecleado = 4660}},
        {"opción 1, 017: en octal",
         "1017\nx",
         {.opcion = 1,
          .hecha = true,
          .valor = 15,
          .resultado = 15,
          .base = 8,
          .numeroLeido = true,
          .numeroTecleado = 15}},
        {"opción 1, 0x1F: en hexadecimal",
         "10x1F\nx",
         {.opcion = 1,
          .hecha = true,
          .valor = 31,
          .resultado = 31,
          .base = 16,
          .numeroLeido = true,
          .numeroTecleado = 31}},
        {"opción 1, 08: un 0, y el 8 se queda en la línea",
         "108\nx",
         {.opcion = 1,
          .hecha = true,
          .valor = 0,
          .resultado = 0,
          .quedaEnLaLinea = true,
          .base = 10,
          .numeroLeido = true}},
        {"opción 1, 12abc: lo que sigue se queda en la línea",
         "112abc\nx",
         {.opcion = 1,
          .hecha = true,
          .valor = 12,
          .resultado = 12,
          .quedaEnLaLinea = true,
          .base = 10,
          .numeroLeido = true,
          .numeroTecleado = 12}},
        {"opción 1, 12 y blancos: nada que contestar",
         "112  \nx",
         {.opcion = 1,
          .hecha = true,
          .valor = 12,
          .resultado = 12,
          .base = 10,
          .numeroLeido = true,
          .numeroTecleado = 12}},
        {"opción 2",
         "2101\nx",
         {.opcion = 2,
          .hecha = true,
          .valor = 5,
          .resultado = 5,
          .caracteres = 3,
          .cadena = "101",
          .tecleados = 3}},
        {"opción 2 tras una lectura fallida: la cadena vacía, 0",
         "1abc\nx2x",
         {.opcion = 2, .hecha = true, .valor = 0, .resultado = 0, .entradaFallida = true}},
        {"opción 3, 4 bits desde la posición 8",
         "14660\nx34\n8\nx",
         {.opcion = 3,
          .hecha = true,
          .valor = v,
          .resultado = (v >> 4) & 0xF,
          .marcadosEnValor = 0x00F0,
          .marcadosEnResultado = 0x000F,
          .N = 4,
          .Pos = 8,
          .ancho = 4,
          .mascara = 15,
          .bajada = 4,
          .diferencia = 4,
          .base = 10,
          .numeroLeido = true,
          .numeroTecleado = 8}},
        {"opción 3, ancho 0: un bit, el de la posición Pos + 1",
         "14660\nx30\n2\nx",
         {.opcion = 3,
          .hecha = true,
          .valor = v,
          .resultado = (v >> 2) & 1,
          .marcadosEnValor = Uno(2),
          .marcadosEnResultado = 1,
          .N = 0,
          .Pos = 2,
          .ancho = 0,
          .mascara = 1,
          .bajada = 2,
          .diferencia = 2,
          .base = 10,
          .numeroLeido = true,
          .numeroTecleado = 2}},
        {"opción 3, N mayor que Pos: nada",
         "14660\nx33\n2\nx",
         {.opcion = 3,
          .hecha = true,
          .valor = v,
          .resultado = 0,
          .N = 3,
          .Pos = 2,
          .ancho = 3,
          .mascara = 7,
          .bajada = -1,
          .diferencia = -1,
          .base = 10,
          .numeroLeido = true,
          .numeroTecleado = 2}},
        {"opción 3, posición 0: nada",
         "14660\nx34\n0\nx",
         {.opcion = 3,
          .hecha = true,
          .valor = v,
          .resultado = 0,
          .N = 4,
          .Pos = 0,
          .ancho = 4,
          .mascara = 15,
          .bajada = -4,
          .diferencia = -4,
          .base = 10,
          .numeroLeido = true}},
        {"opción 3, posición 17: el campo baja 16, fuera",
         "14660\nx31\n17\nx",
         {.opcion = 3,
          .hecha = true,
          .valor = v,
          .resultado = 0,
          .N = 1,
          .Pos = 17,
          .ancho = 1,
          .mascara = 1,
          .bajada = 16,
          .diferencia = 16,
          .base = 10,
          .numeroLeido = true,
          .numeroTecleado = 17}},
        {"opción 3, N = -1: 65535 sin signo, -1 como ancho",
         "14660\nx3-1\n5\nx",
         {.opcion = 3,
          .hecha = true,
          .valor = v,
          .resultado = (v >> 6) & 1,
          .marcadosEnValor = Uno(6),
          .marcadosEnResultado = 1,
          .N = 65535,
          .Pos = 5,
          .ancho = -1,
          .mascara = 1,
          .bajada = 6,
          .diferencia = 6,
          .base = 10,
          .numeroLeido = true,
          .numeroTecleado = 5}},
        {"opción 3, ancho 20: los 16",
         "14660\nx320\n20\nx",
         {.opcion = 3,
          .hecha = true,
          .valor = v,
          .resultado = v,
          .marcadosEnValor = 0xFFFF,
          .marcadosEnResultado = 0xFFFF,
          .N = 20,
          .Pos = 20,
          .ancho = 20,
          .mascara = 65535,
          .bajada = 0,
          .diferencia = 0,
          .base = 10,
          .numeroLeido = true,
          .numeroTecleado = 20}},
        {"opción 3 antes de ninguna otra 3, N fallido: Pos empieza en 0 y N en 0, el bit 1",
         "11\nx3abc\nx",
         {.opcion = 3,
          .hecha = true,
          .valor = 1,
          .resultado = 1,
          .marcadosEnValor = 1,
          .marcadosEnResultado = 1,
          .N = 0,
          .Pos = 0,
          .mascara = 1,
          .entradaFallida = true}},
        {"opción 4, -3: tres a la derecha",
         "15\nx4-3\nx",
         {.opcion = 4,
          .hecha = true,
          .valor = 5,
          .resultado = std::rotr(uint16_t{5}, 3),
          .marcadosEnValor = 0x0007,
          .marcadosEnResultado = std::rotr(uint16_t{7}, 3),
          .izquierda = rotl(5, 1),
          .derecha = std::rotr(uint16_t{5}, 1),
          .N = 65533,
          .cuenta = -3,
          .giroALaIzquierda = 13,

          .giroALaDerecha = 3,
          .base = 10,
          .numeroLeido = true,
          .negativo = true,
          .noCabia = true,
          .numeroTecleado = -3}},
        {"opción 4, 17: una vuelta y un lugar a la izquierda",
         "14660\nx417\nx",
         {.opcion = 4,
          .hecha = true,
          .valor = v,
          .resultado = rotl(v, 1),
          .marcadosEnValor = 0x8000,
          .marcadosEnResultado = 1,
          .izquierda = rotl(v, 1),
          .derecha = std::rotr(v, 1),
          .N = 17,
          .cuenta = 17,
          .giroALaIzquierda = 1,

          .giroALaDerecha = 15,
          .base = 10,
          .numeroLeido = true,
          .numeroTecleado = 17}},
        {"opción 4, -1",
         "14660\nx4-1\nx",
         {.opcion = 4,
          .hecha = true,
          .valor = v,
          .resultado = std::rotr(v, 1),
          .marcadosEnValor = 1,
          .marcadosEnResultado = 0x8000,
          .izquierda = rotl(v, 1),
          .derecha = std::rotr(v, 1),
          .N = 65535,
          .cuenta = -1,
          .giroALaIzquierda = 15,

          .giroALaDerecha = 1,
          .base = 10,
          .numeroLeido = true,
          .negativo = true,
          .noCabia = true,
          .numeroTecleado = -1}},
        {"opción 4, 40001: con signo, 25535 a la derecha",
         "14660\nx440001\nx",
         {.opcion = 4,
          .hecha = true,
          .valor = v,
          .resultado = std::rotr(v, 15),
          .marcadosEnValor = 0x7FFF,
          .marcadosEnResultado = std::rotr(uint16_t{0x7FFF}, 15),
          .izquierda = rotl(v, 1),
          .derecha = std::rotr(v, 1),
          .N = 40001,
          .cuenta = -25535,
          .giroALaIzquierda = 1,

          .giroALaDerecha = 15,
          .base = 10,
          .numeroLeido = true,
          .numeroTecleado = 40001}},
        {"opción 4, 16: ninguno da la vuelta",
         "14660\nx416\nx",
         {.opcion = 4,
          .hecha = true,
          .valor = v,
          .resultado = v,
          .izquierda = rotl(v, 1),
          .derecha = std::rotr(v, 1),
          .N = 16,
          .cuenta = 16,
          .base = 10,
          .numeroLeido = true,
          .numeroTecleado = 16}},
        {"opción 5", "14660\nx5x", {.opcion = 5, .hecha = true, .valor = v, .resultado = 11336}},
        {"opción 6",
         "14660\nx6x",
         {.opcion = 6,
          .hecha = true,
          .valor = v,
          .resultado = 0x3412,
          .byteAlto = 0x12,
          .byteBajo = 0x34}},
        {"una lectura fallida deja el valor",
         "14660\nx1abc\nx",
         {.opcion = 1,
          .hecha = true,
          .valor = v,
          .resultado = v,
          .entradaFallida = true,
          .sinCifra = true}},
    };
    // The cases are independent of one another: each runs the menu from its start with its own
    // script.
    for (const CasoAnotacion& caso : casos) {
        SCOPED_TRACE(caso.que);
        // The added q leaves the menu once the script is used up, so EjecutarMenu returns without
        // depending on the end of the input.
        ConsolaDePrueba consola(caso.guion + "q");
        EjecutarMenu();
        // The macro below expands to a.campo and e.campo, so these two locals must keep the names
        // a and e.
        const Anotada a = UltimaHecha();
        const Anotada& e = caso.esperada;
        // Cada campo, de la misma lista que la estructura: uno nuevo también se mira.
#define COMPARAR(tipo, nombre) Comparar(a.nombre, e.nombre, #nombre);
        // Both lists are needed: the first holds the fields the options fill in, the second those
        // the console adds about its readings.
        BITS16_CAMPOS_DE_ANOTACION(COMPARAR)
        BITS16_HECHOS_DE_LA_CONSOLA(COMPARAR)
#undef COMPARAR
        EXPECT_FALSE(Falsa().errorDeContrato);
    }
}

// Lo que la consola sabe de las lecturas, como lo anota.
struct Lecturas {
    // Stays true when the number read doesn't fit, as with 70000. The order of these members
    // matters: DeLaAnotacion fills them by position, and swapping two of the same type would still
    // compile but mix up their meanings.
    bool numeroLeido = false;
    // Covers a lone sign as well as letters: both "-" and "abc" set it.
    bool sinCifra = false;
    // Set for 0x followed by nothing or by a non-hexadecimal character such as g; sinCifra stays
    // false then, so the two causes can be told apart.
    bool nadaTrasElPrefijo = false;
    // The input ended where a number was due, even if blanks came first. A string cut short by the
    // end of the input sets entradaTerminada instead, without entradaFallida.
    bool sinEntrada = false;
    // The answer came from what an earlier line left over. After "12abc", choosing option 1 again
    // reads abc without anything new being typed, and fails.
    bool deLoDeAntes = false;
    // Trailing blanks don't count: "12  " leaves it false, "12abc" sets it.
    bool quedaEnLaLinea = false;
    // Goes with whichever cause stopped a number, but can outlast it: in the previous test, option
    // 2 after "abc" is still annotated with this set and sinCifra already clear.
    bool entradaFallida = false;
    bool entradaTerminada = false;
    // Records the sign as typed, so -0 sets it although its value fits.
    bool negativo = false;
    // Judged on the number as typed against 0 to 65535, not on the 16 bits kept: -1 and 70000 set
    // it, 65535 and -0 don't. 4294967296 also sets it, although it wraps to 0 in 32 bits.
    bool noCabia = false;
    // Counts the bytes of the whole string typed, beyond the 19 that are kept: a string of 40
    // gives 40 here and 19 in caracteres.
    int tecleados = 0;
    // Counts bytes, not letters: á is two bytes in UTF-8 and gives 2.
    int noAscii = 0;
    int caracteres = 0;
    // Looks only at the last 16 characters, the ones that reach the 16-bit value; "ab" before
    // sixteen ones gives 0.
    int noBinarios = 0;
    // Pos - N worked out in int, so it can exceed 16 bits: 5 - (-32768) = 32773.
    int diferencia = 0;
    // The same difference after wrapping to signed 16 bits: 32773 - 65536 = -32763. While the
    // difference fits, as in 4 - 2, both fields are equal.
    int bajada = 0;
    // Lets EXPECT_EQ compare the whole set at once, so a flag that is wrongly set fails a case
    // that doesn't mention it.
    bool operator==(const Lecturas&) const = default;
};

// GoogleTest finds this function through the namespace of Lecturas, so it must stay beside it;
// without it a failure would print raw bytes instead of named fields.
void PrintTo(const Lecturas& l, std::ostream* os) {
    *os << "{leído " << l.numeroLeido << ", sin cifra " << l.sinCifra << ", tras 0x "
        << l.nadaTrasElPrefijo << ", sin entrada " << l.sinEntrada << ", de antes " << l.deLoDeAntes
        << ", queda " << l.quedaEnLaLinea << ", fallida " << l.entradaFallida << ", terminada "
        << l.entradaTerminada << ", negativo " << l.negativo << ", no cabía " << l.noCabia
        << ", tecleados " << l.tecleados << ", no ASCII " << l.noAscii << ", caracteres "
        << l.caracteres << ", no binarios " << l.noBinarios << ", diferencia " << l.diferencia
        << ", bajada " << l.bajada << "}";
}

Lecturas DeLaAnotacion(const Anotada& a) {
    // Filled by position: a field added to Lecturas needs its place here and in PrintTo, or it
    // keeps its default and goes unchecked.
    return {a.numeroLeido, a.sinCifra,       a.nadaTrasElPrefijo, a.sinEntrada,
            a.deLoDeAntes, a.quedaEnLaLinea, a.entradaFallida,    a.entradaTerminada,
            a.negativo,    a.noCabia,        a.tecleados,         a.noAscii,
            a.caracteres,  a.noBinarios,     a.diferencia,        a.bajada};
}

// Cada forma de acabar una lectura, con lo que dice de ella la última
// anotación hecha. El guion va entero: sin «q», la entrada se acaba.
TEST(Anotaciones, CadaLecturaDiceComoAcabo) {
    // Twenty is one more than the 19 characters stored, the shortest length at which the string
    // loses its beginning.
    const std::string veinte(20, '1');
    const struct {
        const char* que;
        // A std::string and not a const char*, because one script contains a NUL: it is built with
        // an explicit length of 5, as otherwise it would stop at that byte.
        std::string guion;
        // The result of the last reading of the script. In "15 7 9\nx1xq" option 1 takes 5, the
        // second option 1 takes 7 from the rest, and 9 still waits, hence deLoDeAntes and
        // quedaEnLaLinea together.
        Lecturas esperadas;
    } casos[] = {
        {"un número", "14660\nxq", {.numeroLeido = true}},
        {"sin cifra", "1abc\nxq", {.sinCifra = true, .entradaFallida = true}},
        {"un signo sin cifra", "1-\nxq", {.sinCifra = true, .entradaFallida = true}},
        {"70000 no cabe", "170000\nxq", {.numeroLeido = true, .noCabia = true}},
        {"65535 cabe", "165535\nxq", {.numeroLeido = true}},
        {"99999999999 no cabe, aunque dé la vuelta en 32 bits",
         "199999999999\nxq",
         {.numeroLeido = true, .noCabia = true}},
        {"4294967296 da la vuelta a 0 en 32 bits y no cabía",
         "14294967296\nxq",
         {.numeroLeido = true, .noCabia = true}},
        {"-1", "1-1\nxq", {.numeroLeido = true, .negativo = true, .noCabia = true}},
        {"-0 cabe", "1-0\nxq", {.numeroLeido = true, .negativo = true}},
        {"-0x1f", "1-0x1f\nxq", {.numeroLeido = true, .negativo = true, .noCabia = true}},
        {"0x y nada más", "10x\nxq", {.nadaTrasElPrefijo = true, .entradaFallida = true}},
        {"0x y algo que no es hexadecimal",
         "10xg\nxq",
         {.nadaTrasElPrefijo = true, .entradaFallida = true}},
        {"la entrada se acaba", "1", {.sinEntrada = true, .entradaFallida = true}},
        {"la entrada se acaba tras blancos", "1  ", {.sinEntrada = true, .entradaFallida = true}},
        {"lo que quedó de antes no empieza por una cifra",
         "112abc\nx1xq",
         {.sinCifra = true, .deLoDeAntes = true, .entradaFallida = true}},
        {"lo que quedó de antes contesta", "109\nx1xq", {.numeroLeido = true, .deLoDeAntes = true}},
        {"un número del resto apartado, y aún queda",
         "15 7 9\nx1xq",
         {.numeroLeido = true, .deLoDeAntes = true, .quedaEnLaLinea = true}},
        {"solo blancos tras el número, y la entrada se acaba", "112  ", {.numeroLeido = true}},
        {"una cadena de 20 caracteres guarda los 19 últimos",
         "2" + veinte + "\nxq",
         {.tecleados = 20, .caracteres = 19}},
        {"una de 40", "2" + veinte + veinte + "\nxq", {.tecleados = 40, .caracteres = 19}},
        {"á: dos bytes",
         "2\xc3\xa1\nxq",
         {.tecleados = 2, .noAscii = 2, .caracteres = 2, .noBinarios = 2}},
        {"0b101: la b cuenta", "20b101\nxq", {.tecleados = 5, .caracteres = 5, .noBinarios = 1}},
        // Solo cuentan los 16 últimos: uno que no es binario, justo dentro o
        // justo fuera de ellos.
        {"17 caracteres, el 2.º no es binario y cuenta",
         std::string("212") + std::string(15, '1') + "\nxq",
         {.tecleados = 17, .caracteres = 17, .noBinarios = 1}},
        {"18, el 16.º desde el final no es binario y cuenta",
         std::string("2112") + std::string(15, '1') + "\nxq",
         {.tecleados = 18, .caracteres = 18, .noBinarios = 1}},
        {"17, el 1.º no es binario y no cuenta",
         std::string("22") + std::string(16, '1') + "\nxq",
         {.tecleados = 17, .caracteres = 17}},
        {"18, el 17.º desde el final no es binario y no cuenta",
         std::string("212") + std::string(16, '1') + "\nxq",
         {.tecleados = 18, .caracteres = 18}},
        {"19, el 4.º no es binario y cuenta",
         std::string("21112") + std::string(15, '1') + "\nxq",
         {.tecleados = 19, .caracteres = 19, .noBinarios = 1}},
        // Un NUL donde se lee un número no es el fin de la entrada: no es una cifra.
        {"un NUL donde va un número",
         std::string("1\0\nxq", 5),
         {.sinCifra = true, .entradaFallida = true}},
        {"solo cuentan los 16 últimos",
         "2ab" + std::string(16, '1') + "\nxq",
         {.tecleados = 18, .caracteres = 18}},
        {"una cadena del resto de antes",
         "11010 1010\nx2xq",
         {.deLoDeAntes = true, .tecleados = 4, .caracteres = 4}},
        {"una cadena al acabarse la entrada", "2", {.entradaTerminada = true}},
        {"Pos - N no cabe en 16 bits: 5 - (-32768)",
         "332768\n5\nxq",
         {.numeroLeido = true, .diferencia = 32773, .bajada = -32763}},
        {"32767 - (-5)",
         "3-5\n32767\nxq",
         {.numeroLeido = true, .diferencia = 32772, .bajada = -32764}},
        {"-32768 - 5",
         "35\n-32768\nxq",
         {.numeroLeido = true,
          .negativo = true,
          .noCabia = true,
          .diferencia = -32773,
          .bajada = 32763}},
        {"4 - 2, sin vuelta", "32\n4\nxq", {.numeroLeido = true, .diferencia = 2, .bajada = 2}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.que);
        // No q is added here: in the scripts that test the end of the input it would be read as
        // the answer, and "2" would become a string holding q.
        ConsolaDePrueba consola(caso.guion);
        EjecutarMenu();
        EXPECT_EQ(DeLaAnotacion(UltimaHecha()), caso.esperadas);
    }
}

// El menú, y cada opción al empezar con lo que tiene antes de pedir nada.
TEST(Anotaciones, ElMenuYElPrincipioDeCadaOpcion) {
    // The annotations should come in this order: menu, option 1 at its start and done, menu,
    // option 3 at its start, between its readings and done, menu, option 5 at its start and done,
    // menu. That makes 11, with the menu at 0, 3, 7 and 10.
    ConsolaDePrueba consola("14660\nx34\n8\nx5xq");
    EjecutarMenu();
    const auto& anotadas = Falsa().anotaciones;
    // Must be an ASSERT: the fixed indices below would run past the end of a shorter vector.
    ASSERT_EQ(anotadas.size(), 11u);
    for (std::size_t i : {0u, 3u, 7u, 10u})
        EXPECT_EQ(anotadas[i].opcion, 0) << "el menú, anotación " << i;
    // The menu already carries the value that option 1 left.
    EXPECT_EQ(anotadas[3].valor, 4660);
    EXPECT_FALSE(anotadas[4].hecha);
    EXPECT_EQ(anotadas[4].opcion, 3);
    EXPECT_EQ(anotadas[4].valor, 4660);
    // Option 1 did read a number, so this shows that the facts about a reading are cleared when
    // another option begins.
    EXPECT_FALSE(anotadas[4].numeroLeido);
    // Entre las dos lecturas de la opción 3: N ya leído, la posición aún no.
    EXPECT_FALSE(anotadas[5].hecha);
    EXPECT_EQ(anotadas[5].opcion, 3);
    EXPECT_TRUE(anotadas[5].numeroLeido);
    EXPECT_EQ(anotadas[5].N, 4);
    // Pos still holds its starting 0, as no earlier option 3 had set it.
    EXPECT_EQ(anotadas[5].Pos, 0);
    EXPECT_EQ(anotadas[8].opcion, 5);
    // N and Pos outlive their option: option 5 doesn't use them, yet its annotation still carries
    // them.
    EXPECT_EQ(anotadas[8].N, 4);  // lo que dejó la opción 3
    EXPECT_EQ(anotadas[8].Pos, 8);
}

// El campo marcado es el que se extrae, para cualquier ancho y posición: los
// bits marcados del valor, bajados, son el resultado, y las marcas del
// resultado son las del valor bajadas.
TEST(Anotaciones, LasMarcasDelCampoSonLasDeLaExtraccion) {
    // From -2 to 20 both ranges go past 0 and 16, so negative widths, widths above 16 and
    // positions outside the value are all tried.
    for (int N = -2; N <= 20; ++N) {
        for (int Pos = -2; Pos <= 20; ++Pos) {
            const auto n = static_cast<int16_t>(N);
            const auto p = static_cast<int16_t>(Pos);
            const uint16_t marcas = MascaraDelCampo(n, p);
            // Computed in int; here it runs from -22 to 22.
            const int d = Pos - N;
            // A negative shift count is undefined, so the mask is moved only when d is between 0
            // and 15; outside that, the expected field is empty. With N = 4 and Pos = 8, 0x00F0 >>
            // 4 gives 0x000F.
            const uint16_t abajo =
                d >= 0 && d < 16 ? static_cast<uint16_t>(marcas >> d) : uint16_t{0};
            // Extracting from all ones returns the field's own mask moved down, which checks its
            // width and place at once.
            ASSERT_EQ(ObtenerNBitsDesdePos(0xFFFF, n, p), abajo) << N << ", " << Pos;
            // With real values the marked bits must be the extracted ones: 4660 & 0x00F0 is
            // 0x0030, and moved down 4 it is 3. When abajo is 0 the shift becomes 0, which avoids
            // a negative count, and the marks themselves must then be empty for the comparison to
            // hold.
            for (uint16_t v : {uint16_t{4660}, uint16_t{0xA5A5}, uint16_t{0xFFFF}})
                ASSERT_EQ(ObtenerNBitsDesdePos(v, n, p), (v & marcas) >> (abajo ? d : 0))
                    << v << ", " << N << ", " << Pos;
        }
    }
}

// Un bit da la vuelta si, rotado solo, su peso cruza el extremo: a la
// izquierda se hace menor, a la derecha mayor.
TEST(Anotaciones, DanLaVueltaLosBitsQueCruzanElExtremo) {
    for (int N = -40; N <= 40; ++N) {
        // Only the distance within one turn matters, so 17 marks the same bits as 1 and 16 marks
        // none.
        const int k = (N < 0 ? -N : N) % 16;
        uint16_t esperada = 0;
        for (int b = 0; b < 16; ++b) {
            const uint16_t bit = Uno(b);
            // N = 0 falls on the right-hand branch, where rotating by 0 moves nothing.
            const uint16_t movido = N > 0 ? std::rotl(bit, k) : std::rotr(bit, k);
            // The comparison is strict, so a bit that stays put isn't marked. For N = 3, bits 13,
            // 14 and 15 land on 0, 1 and 2 and become smaller: 0xE000. For N = -3, bits 0, 1 and 2
            // become larger: 0x0007.
            if (N > 0 ? movido < bit : movido > bit)
                esperada = static_cast<uint16_t>(esperada | bit);
        }
        EXPECT_EQ(BitsQueDanLaVuelta(static_cast<int16_t>(N)), esperada) << "N = " << N;
    }
    // The one int16_t whose magnitude doesn't fit in int16_t, hence a case of its own outside the
    // loop.
    EXPECT_EQ(BitsQueDanLaVuelta(-32768), 0);  // 32768 lugares: vueltas enteras
}

// El giro a la izquierda que se anota es la rotación que hace RotarBits.
TEST(Anotaciones, ElGiroALaIzquierdaEsLaRotacionPorN) {
    // The list takes both ends of int16_t, counts on each side of one full turn, and -25535, which
    // is what 40001 becomes when read with sign.
    for (int N :
         {-32768, -32767, -25535, -40, -17, -16, -15, -3, -1, 0, 1, 3, 15, 16, 17, 40, 32767}) {
        const auto n = static_cast<int16_t>(N);
        // The annotated turn is always reduced to less than one lap; -3, for instance, becomes 13.
        EXPECT_LT(GiroALaIzquierda(n), 16) << N;
        for (uint16_t valor : {uint16_t{1}, uint16_t{4660}, uint16_t{0xA5A5}})
            EXPECT_EQ(RotarBits(valor, n), std::rotl(valor, GiroALaIzquierda(n))) << N;
    }
}

// El número tal como se tecleó, con su signo, para que la página diga el
// que tecleó el estudiante y no solo el que guarda el programa.
TEST(Anotaciones, ElNumeroTalComoSeTecleo) {
    const struct {
        std::string guion;
        // An int because it holds the number before it is cut to 16 bits: 70000 and -40000 must
        // come through whole.
        int tecleado;
        // True when the number exceeds 2147483647. The number itself is then annotated as 0, and
        // this flag is what tells it from a 0 that was typed or a reading that failed.
        bool enorme;
    } casos[] = {
        {"170000\nxq", 70000, false},
        {"165535\nxq", 65535, false},
        {"1-1\nxq", -1, false},
        {"1-0x1f\nxq", -31, false},
        {"1017\nxq", 15, false},
        {"12147483647\nxq", 2147483647, false},
        {"12147483648\nxq", 0, true},
        {"199999999999\nxq", 0, true},
        {"14294967296\nxq", 0, true},
        // Da la vuelta en 32 bits hasta 5, por debajo de 2^31, y aún lleva
        // otra cifra: sigue sin caber.
        {"142949673010\nxq", 0, true},
        {"1abc\nxq", 0, false},
        {"399999\n-40000\nxq", -40000, false},
    };
    // The script with two readings, 99999 and then -40000, expects the second: each reading
    // replaces the number noted before.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.guion);
        ConsolaDePrueba consola(caso.guion);
        EjecutarMenu();
        const Anotada a = UltimaHecha();
        EXPECT_EQ(a.numeroTecleado, caso.tecleado);
        EXPECT_EQ(a.numeroEnorme, caso.enorme);
    }
}

// Lo que anotan las opciones 2 y 4 para que la página no lo calcule: lo que
// vale cada carácter de la cadena guardada, y la rotación a la derecha a la
// que equivale la cuenta, la de <bit> hacia el otro lado.
TEST(Anotaciones, LoQueValeCadaCaracterYElGiroALaDerecha) {
    // Plain digits, two non-ASCII bytes, characters that aren't binary, and a run of ones longer
    // than the 16 positions of the value.
    for (const char* cadena : {"101", "\xc3\xa9", "2a", "1111111111111111111"}) {
        SCOPED_TRACE(cadena);
        ConsolaDePrueba consola(std::string("2") + cadena + "\nxq");
        EjecutarMenu();
        const ValoresDeCaracteres v = UltimaHecha().valorDeCadaCaracter;
        // The expected values come from calling the helper on the literal, while v went through
        // the menu, so equality shows that option 2 annotates the values of the string it stored.
        const ValoresDeCaracteres e = ValorDeCadaCaracter(cadena);
        // Compares the whole array, so the places beyond the end of the string must match as well.
        EXPECT_TRUE(std::equal(std::begin(v.de), std::end(v.de), std::begin(e.de)));
    }
    for (int N :
         {-32768, -32767, -40, -32, -17, -16, -15, -3, -1, 0, 1, 3, 15, 16, 17, 32, 40, 32767}) {
        SCOPED_TRACE(N);
        // The count is typed without a sign: -3 becomes "65533", the same 16 bits, which the
        // option must read back as -3.
        const auto n = static_cast<uint16_t>(N);
        ConsolaDePrueba consola("14660\nx4" + std::to_string(n) + "\nxq");
        EjecutarMenu();
        const Anotada a = UltimaHecha();
        // In C++ the remainder keeps the sign of N, so 16 is added before reducing again: -3 % 16
        // is -3, and the result is 13.
        const int izquierda = ((N % 16) + 16) % 16;
        EXPECT_EQ(a.giroALaIzquierda, izquierda);
        // The outer % 16 turns 16 into 0 when there is no rotation; for 13 to the left it gives 3
        // to the right.
        EXPECT_EQ(a.giroALaDerecha, (16 - izquierda) % 16);
        // Ties the annotated turn to the result shown, since both could otherwise agree on a wrong
        // direction.
        EXPECT_EQ(std::rotr(uint16_t{4660}, a.giroALaDerecha), a.resultado);
        EXPECT_FALSE(Falsa().errorDeContrato);
    }
}

// De dónde viene cada bit de una fila: lo que dice <bit> de un bit solo,
// rotado, y la aritmética de las posiciones en el espejo y en los bytes.
std::vector<int> DeDonde(const Origenes& o) {
    // A vector can be compared with == and is printed element by element when a check fails.
    return {std::begin(o.de), std::end(o.de)};
}

TEST(Anotaciones, DeDondeVieneCadaBit) {
    for (int N = -40; N <= 40; ++N) {
        // k a la izquierda, con k de 0 a 15, es lo que hace cualquier N.
        const int k = ((N % 16) + 16) % 16;
        // The index is the place a bit lands on, counted from 0 at the lowest; the value is where
        // it came from, counted from 1 to 16, with 0 for a place filled from nowhere. A rotation
        // overwrites every one of these zeros.
        std::vector<int> esperado(16, 0);
        for (int q = 1; q <= 16; ++q) {
            const auto bit = static_cast<uint16_t>(1u << (q - 1));
            // With a single bit set, countr_zero gives its landing place. For k = 1, source 16
            // lands on index 0 and source 1 on index 1.
            esperado[static_cast<std::size_t>(std::countr_zero(std::rotl(bit, k)))] = q;
        }
        EXPECT_EQ(DeDonde(OrigenesDeLaRotacion(static_cast<int16_t>(N))), esperado) << "N = " << N;
    }
    // 32768 places are whole turns, so the lowest count must give the same origins as no rotation.
    EXPECT_EQ(DeDonde(OrigenesDeLaRotacion(-32768)), DeDonde(OrigenesDeLaRotacion(0)));
    std::vector<int> espejo, alto, bajo, cruzado;
    // p is the destination counted from 1, and pushing in order puts it at index p - 1. Position 1
    // comes from 16 in the mirror, from 9 in the high byte and the swap, and from 1 in the low
    // byte; the upper half of both byte rows has no origin.
    for (int p = 1; p <= 16; ++p) {
        espejo.push_back(17 - p);
        alto.push_back(p <= 8 ? p + 8 : 0);
        bajo.push_back(p <= 8 ? p : 0);
        cruzado.push_back(p <= 8 ? p + 8 : p - 8);
    }
    EXPECT_EQ(DeDonde(OrigenesDelEspejo()), espejo);
    EXPECT_EQ(DeDonde(OrigenesDelByteAlto()), alto);
    EXPECT_EQ(DeDonde(OrigenesDelByteBajo()), bajo);
    EXPECT_EQ(DeDonde(OrigenesDelIntercambio()), cruzado);

    // Y cada opción anota las de sus filas.
    ConsolaDePrueba consola("14660\nx4-3\nx5x6xq");
    EjecutarMenu();
    // Keeps the finished options in the order they ran, 1, 4, 5 and 6. Index 0 is the option 1
    // that only sets the value, so the checks begin at 1.
    std::vector<Anotada> hechas;
    for (const Anotada& a : Falsa().anotaciones)
        if (a.hecha) hechas.push_back(a);
    // An ASSERT because the indices below reach 3.
    ASSERT_EQ(hechas.size(), 4u);
    EXPECT_FALSE(Falsa().errorDeContrato);
    // Option 4 shows three rows, and each has its own origins: one place left, one place right,
    // and the count typed, here -3.
    EXPECT_EQ(DeDonde(hechas[1].origenIzquierda), DeDonde(OrigenesDeLaRotacion(1)));
    EXPECT_EQ(DeDonde(hechas[1].origenDerecha), DeDonde(OrigenesDeLaRotacion(-1)));
    EXPECT_EQ(DeDonde(hechas[1].origenDelResultado), DeDonde(OrigenesDeLaRotacion(-3)));
    EXPECT_EQ(DeDonde(hechas[2].origenDelResultado), espejo);
    // Option 6 also fills three rows: the two bytes on their own, and the swap as its result.
    EXPECT_EQ(DeDonde(hechas[3].origenAlto), alto);
    EXPECT_EQ(DeDonde(hechas[3].origenBajo), bajo);
    EXPECT_EQ(DeDonde(hechas[3].origenDelResultado), cruzado);
}

}  // namespace
