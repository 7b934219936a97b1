// Lo que cada pantalla dice a la plataforma que muestra (la web lo dibuja):
// el menú entero sobre la plataforma falsa, con un guion, y lo anotado
// comparado con lo que sale de <bit> y de la aritmética.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "bits/bits.h"
#include "consola_de_prueba.h"
#include "console/anotacion.h"
#include "menu.h"

namespace {

struct CasoAnotacion {
    const char* que;
    std::string guion;  // desde el menú; la última anotación hecha es la que cuenta
    Anotacion esperada;
};

constexpr uint16_t Uno(int b) {
    return static_cast<uint16_t>(1u << b);
}

// La última anotación de una opción ya hecha.
Anotacion UltimaHecha() {
    Anotacion ultima;
    for (const Anotacion& a : Falsa().anotaciones) {
        if (a.hecha) ultima = a;
    }
    return ultima;
}

TEST(Anotaciones, CadaOpcionDiceLoQueCalculoYMostro) {
    const uint16_t v = 4660;  // 0001001000110100
    const auto rotl = [](uint16_t x, int k) { return std::rotl(x, k); };
    const CasoAnotacion casos[] = {
        {"opción 1",
         "14660\nx",
         {.opcion = 1, .hecha = true, .valor = v, .resultado = v, .base = 10}},
        {"opción 1, 017: en octal",
         "1017\nx",
         {.opcion = 1, .hecha = true, .valor = 15, .resultado = 15, .base = 8}},
        {"opción 1, 0x1F: en hexadecimal",
         "10x1F\nx",
         {.opcion = 1, .hecha = true, .valor = 31, .resultado = 31, .base = 16}},
        {"opción 1, 08: un 0, y el 8 se queda en la línea",
         "108\nx",
         {.opcion = 1,
          .hecha = true,
          .valor = 0,
          .resultado = 0,
          .base = 10,
          .quedaEnLaLinea = true}},
        {"opción 1, 12abc: lo que sigue se queda en la línea",
         "112abc\nx",
         {.opcion = 1,
          .hecha = true,
          .valor = 12,
          .resultado = 12,
          .base = 10,
          .quedaEnLaLinea = true}},
        {"opción 1, 12 y blancos: nada que contestar",
         "112  \nx",
         {.opcion = 1, .hecha = true, .valor = 12, .resultado = 12, .base = 10}},
        {"opción 2",
         "2101\nx",
         {.opcion = 2, .hecha = true, .valor = 5, .resultado = 5, .caracteres = 3}},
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
          .bajada = 4,
          .base = 10}},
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
          .bajada = 2,
          .base = 10}},
        {"opción 3, N mayor que Pos: nada",
         "14660\nx33\n2\nx",
         {.opcion = 3,
          .hecha = true,
          .valor = v,
          .resultado = 0,
          .N = 3,
          .Pos = 2,
          .ancho = 3,
          .bajada = -1,
          .base = 10}},
        {"opción 3, posición 0: nada",
         "14660\nx34\n0\nx",
         {.opcion = 3,
          .hecha = true,
          .valor = v,
          .resultado = 0,
          .N = 4,
          .Pos = 0,
          .ancho = 4,
          .bajada = -4,
          .base = 10}},
        {"opción 3, posición 17: el campo baja 16, fuera",
         "14660\nx31\n17\nx",
         {.opcion = 3,
          .hecha = true,
          .valor = v,
          .resultado = 0,
          .N = 1,
          .Pos = 17,
          .ancho = 1,
          .bajada = 16,
          .base = 10}},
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
          .bajada = 6,
          .base = 10}},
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
          .bajada = 0,
          .base = 10}},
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
          .base = 10}},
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
          .base = 10}},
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
          .base = 10}},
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
          .base = 10}},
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
          .base = 10}},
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
         {.opcion = 1, .hecha = true, .valor = v, .resultado = v, .entradaFallida = true}},
    };
    for (const CasoAnotacion& caso : casos) {
        SCOPED_TRACE(caso.que);
        ConsolaDePrueba consola(caso.guion + "q");
        EjecutarMenu();
        const Anotacion a = UltimaHecha();
        const Anotacion& e = caso.esperada;
        // Cada campo, de la misma lista que la estructura: uno nuevo también se mira.
#define COMPARAR(tipo, nombre) EXPECT_EQ(a.nombre, e.nombre) << #nombre;
        BITS16_CAMPOS_DE_ANOTACION(COMPARAR)
#undef COMPARAR
    }
}

// El menú, y cada opción al empezar con lo que tiene antes de pedir nada.
TEST(Anotaciones, ElMenuYElPrincipioDeCadaOpcion) {
    ConsolaDePrueba consola("14660\nx34\n8\nx5xq");
    EjecutarMenu();
    const auto& anotadas = Falsa().anotaciones;
    ASSERT_EQ(anotadas.size(), 10u);
    for (std::size_t i : {0u, 3u, 6u, 9u})
        EXPECT_EQ(anotadas[i].opcion, 0) << "el menú, anotación " << i;
    EXPECT_EQ(anotadas[3].valor, 4660);
    EXPECT_FALSE(anotadas[4].hecha);
    EXPECT_EQ(anotadas[4].opcion, 3);
    EXPECT_EQ(anotadas[4].valor, 4660);
    EXPECT_EQ(anotadas[7].opcion, 5);
    EXPECT_EQ(anotadas[7].N, 4);  // lo que dejó la opción 3
    EXPECT_EQ(anotadas[7].Pos, 8);
}

// El campo marcado es el que se extrae, para cualquier ancho y posición: los
// bits marcados del valor, bajados, son el resultado, y las marcas del
// resultado son las del valor bajadas.
TEST(Anotaciones, LasMarcasDelCampoSonLasDeLaExtraccion) {
    for (int N = -2; N <= 20; ++N) {
        for (int Pos = -2; Pos <= 20; ++Pos) {
            const auto n = static_cast<int16_t>(N);
            const auto p = static_cast<int16_t>(Pos);
            const uint16_t marcas = MascaraDelCampo(n, p);
            const int d = Pos - N;
            const uint16_t abajo =
                d >= 0 && d < 16 ? static_cast<uint16_t>(marcas >> d) : uint16_t{0};
            ASSERT_EQ(ObtenerNBitsDesdePos(0xFFFF, n, p), abajo) << N << ", " << Pos;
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
        const int k = (N < 0 ? -N : N) % 16;
        uint16_t esperada = 0;
        for (int b = 0; b < 16; ++b) {
            const uint16_t bit = Uno(b);
            const uint16_t movido = N > 0 ? std::rotl(bit, k) : std::rotr(bit, k);
            if (N > 0 ? movido < bit : movido > bit)
                esperada = static_cast<uint16_t>(esperada | bit);
        }
        EXPECT_EQ(BitsQueDanLaVuelta(static_cast<int16_t>(N)), esperada) << "N = " << N;
    }
    EXPECT_EQ(BitsQueDanLaVuelta(-32768), 0);  // 32768 lugares: vueltas enteras
}

// El giro a la izquierda que se anota es la rotación que hace RotarBits.
TEST(Anotaciones, ElGiroALaIzquierdaEsLaRotacionPorN) {
    for (int N :
         {-32768, -32767, -25535, -40, -17, -16, -15, -3, -1, 0, 1, 3, 15, 16, 17, 40, 32767}) {
        const auto n = static_cast<int16_t>(N);
        EXPECT_LT(GiroALaIzquierda(n), 16) << N;
        for (uint16_t valor : {uint16_t{1}, uint16_t{4660}, uint16_t{0xA5A5}})
            EXPECT_EQ(RotarBits(valor, n), std::rotl(valor, GiroALaIzquierda(n))) << N;
    }
}

}  // namespace
