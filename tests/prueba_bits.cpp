// Las operaciones de bits frente a oráculos que no comparten su código:
// <bit>, la aritmética y propiedades sobre los 65536 valores.
#include <gtest/gtest.h>

#include <bit>
#include <string>

#include "bits/bits.h"
#include "consola_de_prueba.h"

namespace {

// Cada palabra, de 0 a 65535.
template <typename F>
void ParaCadaValor(F&& prueba) {
    // The counter is 32 bits wide because a uint16_t would wrap from 65535 to 0 and the loop would
    // never end. An ASSERT that fails inside the lambda returns only from that call, so the walk
    // goes on with the next value.
    for (uint32_t v = 0; v <= 0xffff; ++v)
        prueba(static_cast<uint16_t>(v));
}

TEST(ConvertirDecimalABinario, NoDejaNadaDelValorAnteriorNiEscribe) {
    ConsolaDePrueba consola("");
    // Fills all sixteen cells of the shared Binario with ones first, so that a cell the conversion
    // of 0 left untouched would show up as a 1.
    ConvertirDecimalABinario(65535);
    ConvertirDecimalABinario(0);
    for (int16_t bit : Binario)
        EXPECT_EQ(bit, 0);
    ParaCadaValor([](uint16_t v) {
        ConvertirDecimalABinario(v);
        // Binario keeps the highest bit first: for v = 1 only Binario[15] is 1, and for v = 32768
        // only Binario[0].
        for (int i = 0; i < Bits; ++i)
            ASSERT_EQ(Binario[i], (v >> (15 - i)) & 1) << v;
    });
    EXPECT_EQ(consola.Salida(), "");
}

TEST(LongitudCadena, CuentaHastaElCero) {
    EXPECT_EQ(LongitudCadena(""), 0);
    EXPECT_EQ(LongitudCadena("1"), 1);
    EXPECT_EQ(LongitudCadena("1234567890123456789"), 19);
}

// Pos counts from 1 at the low end and names the field's highest bit: 4660 with N = 4 and Pos = 8
// gives (4660 >> 4) & 15 = 3. N and Pos are signed so that rows can reach zero, negative and
// extreme arguments.
struct CasoCampo {
    uint16_t valor;
    int16_t N;
    int16_t Pos;
    uint16_t esperado;
};

TEST(ObtenerNBitsDesdePos, DaLosCasosDeLaTabla) {
    const CasoCampo casos[] = {
        {4660, 16, 16, 0b0001001000110100},
        {4660, 4, 8, 0b11},
        {4660, 4, 4, 0b100},
        {4660, 8, 12, 0b100011},
        {32769, 1, 1, 1},
        {32769, 1, 16, 1},
        {4660, 1, 16, 0},
        {42405, 4, 18, 0b10},
        {4660, 0, 2, 1},
        {4660, 0, 0, 0},
        {4660, 20, 20, 4660},
        {4660, 17, 20, 0b1001000110},
        {4660, 40, 43, 0b1001000110},
        {65535, 1, 17, 0},
        {65535, 16, 47, 0},
        {65535, 3, 2, 0},
        {65535, 16, 0, 0},
        {65535, -1, 3, 1},
        {4660, -32768, -32768, 4660},
        {65535, -32768, -32765, 0b0001111111111111},
        {4660, 32767, -32768, 0b0000100100011010},
    };
    for (const CasoCampo& c : casos) {
        // EXPECT rather than ASSERT, so one wrong row does not hide the ones after it.
        EXPECT_EQ(ObtenerNBitsDesdePos(c.valor, c.N, c.Pos), c.esperado)
            << "Valor " << c.valor << ", N " << c.N << ", Pos " << c.Pos;
    }
}

// El ancho de la máscara según N: 2..16 da N; 17 en adelante y -32768, 16;
// lo demás, 1.
int AnchoDeMascara(int N) {
    if (N >= 2 && N <= 16) return N;
    if (N > 16 || N == -32768) return 16;
    return 1;
}

// Forma cerrada del campo: k bits desde el bit d, o nada fuera de la palabra.
uint16_t CampoEsperado(uint16_t valor, int N, int Pos) {
    // The distance wraps to 16 bits, as the table's extreme rows need: N = 32767 with Pos = -32768
    // gives -65535, which wraps to 1, and 4660 >> 1 is 2330.
    const int d = static_cast<int16_t>(static_cast<uint16_t>(Pos - N));
    // Also keeps the shift below within 0 to 15. With N = 3 and Pos = 2 the distance is -1 and the
    // result is 0.
    if (d < 0 || d > 15) return 0;
    // A field that sticks out above bit 15 is filled with zeros: 42405 with N = 4 and Pos = 18 has
    // d = 14, and only its two top bits, 10, remain.
    return static_cast<uint16_t>(static_cast<unsigned>(valor >> d) &
                                 ((1u << AnchoDeMascara(N)) - 1u));
}

TEST(ObtenerNBitsDesdePos, CoincideConLaFormaCerradaEnUnBarridoDeAnchosYPosiciones) {
    const uint16_t valores[] = {0xffff, 0x1234, 0xa5a5, 0x8001};
    const int anchosLargos[] = {32767, 32766, -32768, -32767, 1000, -1000};
    for (uint16_t valor : valores) {
        for (int N = -40; N <= 40; ++N) {
            // An int counter, since an int16_t could never exceed 32767 and end the loop. This
            // sweep makes over 21 million comparisons, so ASSERT stops at the first mismatch.
            for (int Pos = -32768; Pos <= 32767; ++Pos) {
                const auto n = static_cast<int16_t>(N);
                const auto p = static_cast<int16_t>(Pos);
                ASSERT_EQ(ObtenerNBitsDesdePos(valor, n, p), CampoEsperado(valor, N, Pos))
                    << "Valor " << valor << ", N " << N << ", Pos " << Pos;
            }
        }
        // Los anchos de muchas pasadas, en las distancias que importan.
        for (int N : anchosLargos) {
            // Distances on both sides of each edge of the word (-1 and 0, 15 and 16), plus some
            // far beyond it, where the result must be 0.
            for (int d : {-17, -16, -1, 0, 1, 7, 15, 16, 31, 32, 255, 256}) {
                // N + d may leave the 16-bit range: 32767 + 1 becomes -32768, and CampoEsperado
                // gets d = 1 back by wrapping the subtraction the same way.
                const auto p = static_cast<int16_t>(static_cast<uint16_t>(N + d));
                ASSERT_EQ(ObtenerNBitsDesdePos(valor, static_cast<int16_t>(N), p),
                          CampoEsperado(valor, N, p))
                    << "Valor " << valor << ", N " << N << ", d " << d;
            }
        }
    }
}

// La máscara de N, para todos los N de 16 bits: N bits de 1 a 16, uno solo
// con N de 1 o menos, 16 con N mayor, y 16 con -32768, cuyo N - 1 da la
// vuelta a 32767.
TEST(MascaraSinDesplazar, TieneLosBitsQueDaSuBucle) {
    for (int N = -32768; N <= 32767; ++N) {
        const uint16_t esperada = N == -32768 || N >= 16 ? uint16_t{0xFFFF}
                                  : N <= 1               ? uint16_t{1}
                                                         : static_cast<uint16_t>((1u << N) - 1u);
        ASSERT_EQ(MascaraSinDesplazar(static_cast<int16_t>(N)), esperada) << "N = " << N;
    }
}

TEST(Rotacion, UnLugarCoincideConRotlYRotr) {
    ParaCadaValor([](uint16_t v) {
        ASSERT_EQ(RotarUnBitHaciaLaIzq(v), std::rotl(v, 1)) << v;
        ASSERT_EQ(RotarUnBitHaciaLaDer(v), std::rotr(v, 1)) << v;
    });
}

// Positive N turns left, negative N right, and whole turns of 16 cancel out: 32767 leaves 15 to
// the left, the same as one to the right, so 4660 becomes 2330.
TEST(RotarBits, DaLosCasosDeLaTabla) {
    const std::tuple<uint16_t, int16_t, uint16_t> casos[] = {
        {32769, 1, 0b11},
        {32769, -1, 0b1100000000000000},
        {32769, 0, 32769},
        {32769, 16, 32769},
        {32769, 17, 0b11},
        {32769, -16, 32769},
        {32769, -17, 0b1100000000000000},
        {32769, -3, 0b0011000000000000},
        {5, -3, 0b1010000000000000},
        {5, 3, 0b101000},
        {4660, 4, 0b0010001101000001},
        {4660, -4, 0b0100000100100011},
        {4660, 32767, 0b0000100100011010},
        {4660, -32768, 4660},
        {4660, -32767, 0b0010010001101000},
        {4660, -25536, 4660},
    };
    for (const auto& [valor, N, esperado] : casos) {
        EXPECT_EQ(RotarBits(valor, N), esperado) << "Valor " << valor << ", N " << N;
    }
}

TEST(RotarBits, CoincideConRotlParaCadaCuenta) {
    const uint16_t valores[] = {0x0001, 0x1234, 0x8001, 0xa5a5, 0xfffe};
    for (uint16_t v : valores) {
        // The step of 97 is one more than a multiple of 16, so successive counts run through all
        // the remainders.
        for (int N = -32768; N <= 32767; N += 97) {
            // N % 16 keeps the sign of N, and std::rotl with a negative count rotates right: -17
            // leaves -1, one place to the right.
            ASSERT_EQ(RotarBits(v, static_cast<int16_t>(N)), std::rotl(v, N % 16))
                << "Valor " << v << ", N " << N;
        }
        // Counts around a whole turn and at the ends of the range; the stride above stops at 32707
        // and never reaches 32767.
        for (int N : {0, 16, 17, -16, -17, 32767, -32767, -32768}) {
            ASSERT_EQ(RotarBits(v, static_cast<int16_t>(N)), std::rotl(v, N % 16))
                << "Valor " << v << ", N " << N;
        }
    }
}

TEST(InvertirBits, DaLosCasosDeLaTabla) {
    const std::pair<uint16_t, uint16_t> casos[] = {
        {0, 0},     {1, 32768},    {32768, 1},     {65535, 65535}, {255, 65280},   {65280, 255},
        {5, 40960}, {4660, 11336}, {32769, 32769}, {384, 384},     {42405, 42405}, {23205, 42330},
    };
    for (const auto& [valor, esperado] : casos)
        EXPECT_EQ(InvertirBits(valor), esperado) << valor;
}

TEST(InvertirBits, EsUnEspejoQueNoComplementaNingunBit) {
    ParaCadaValor([](uint16_t v) {
        const uint16_t r = InvertirBits(v);
        ASSERT_EQ(InvertirBits(r), v);
        ASSERT_EQ(std::popcount(r), std::popcount(v)) << v;
        // The bit count alone would miss a complement of a value with eight ones, so each bit is
        // also checked at its mirrored place.
        for (int b = 0; b < 16; ++b)
            ASSERT_EQ((r >> (15 - b)) & 1, (v >> b) & 1) << v;
    });
}

TEST(Bytes, CoincidenConLaDivisionYElResto) {
    ParaCadaValor([](uint16_t v) {
        ASSERT_EQ(ByteMasSignificativo(v), v / 256) << v;
        ASSERT_EQ(ByteMenosSignificativo(v), v % 256) << v;
        // For 4660 the low byte is 52 and the high one 18, so the swap gives 52 * 256 + 18 =
        // 13330.
        ASSERT_EQ(IntercambiarBytesIzquierdoyDerec(v), (v % 256) * 256 + v / 256) << v;
        ASSERT_EQ(IntercambiarBytesIzquierdoyDerec(IntercambiarBytesIzquierdoyDerec(v)), v);
    });
}

// Lo que da cada error al predecir, frente a la aritmética y <bit>.
TEST(Errores, CadaUnoCoincideConSuOraculo) {
    ParaCadaValor([](uint16_t v) {
        // v es -m en complemento a dos, con m = 65536 - v.
        if (v >= 32769) {
            // 65535 is -1 and gives 32768 + 1 = 32769. The check starts at 32769 because the
            // magnitude of 32768 does not fit in 15 bits.
            ASSERT_EQ(ConSignoYMagnitud(v), 32768 + (65536 - v)) << v;
        }
        ASSERT_EQ(ComplementarBits(v), 65535 - v) << v;
        // Low nibbles go up and high ones down without mixing: 0x1234 gives 0x2040 + 0x0103 =
        // 0x2143.
        ASSERT_EQ(IntercambiarNibbles(v), (v & 0x0f0f) * 16 + (v & 0xf0f0) / 16) << v;
        ASSERT_EQ(IntercambiarNibbles(IntercambiarNibbles(v)), v);
        uint16_t espejo = 0;
        // Each bit is mirrored within its own byte: bit 0 goes to 7, and bit 10 to 13.
        for (int b = 0; b < 16; ++b)
            espejo = static_cast<uint16_t>(espejo | (((v >> b) & 1) << ((b / 8) * 8 + 7 - b % 8)));
        ASSERT_EQ(EspejoDeCadaByte(v), espejo) << v;
        for (int16_t n = -17; n <= 17; ++n) {
            // The shift is done in 32 bits and the remainder drops what leaves the word. Counts of
            // 16 or more, either way, must give 0.
            const uint32_t esperado = n >= 0 ? (n >= 16 ? 0u : (uint32_t{v} << n) % 65536)
                                             : (n <= -16 ? 0u : uint32_t{v} >> -n);
            ASSERT_EQ(DesplazarBits(v, n), esperado) << v << " por " << n;
        }
    });
}

// El campo en su sitio: los bits de las posiciones Pos - N + 1 a Pos del
// valor, y nada más; bajado, es el de la opción 3.
TEST(Errores, ElCampoSinBajarSonLosBitsDelCampoEnSuSitio) {
    for (int16_t n = 1; n <= 16; ++n) {
        for (int16_t pos = n; pos <= 16; ++pos) {
            // For n = 4 and pos = 8 the mask is 0xF0: 4660 keeps 48, and 48 >> 4 is 3. Starting
            // pos at n keeps the shift from being negative.
            const uint32_t mascara = ((1u << n) - 1u) << (pos - n);
            ParaCadaValor([&](uint16_t v) {
                ASSERT_EQ(CampoSinBajar(v, n, pos), v & mascara)
                    << v << ", N = " << n << ", Pos = " << pos;
                ASSERT_EQ(CampoSinBajar(v, n, pos) >> (pos - n), ObtenerNBitsDesdePos(v, n, pos));
            });
        }
    }
}

}  // namespace
