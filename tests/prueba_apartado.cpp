// Lo apartado de una línea da, byte a byte, lo que daría la línea con sus
// blancos iguales, la traiga en los trozos que la traiga: cualquier mezcla
// de tramos repetidos y sueltos, frente a la línea misma.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "console/apartado.h"
#include "console/nucleo.h"

namespace {

// Lo que debe dar: la línea, con cada blanco como un espacio.
std::string ComoSeLee(std::string linea) {
    for (char& c : linea)
        if (EsBlanco(static_cast<unsigned char>(c))) c = ' ';
    return linea;
}

// Aparta la línea en trozos de los largos dados (el último, lo que quede),
// y la lee entera, mirando en cada byte si lo que queda es blanco.
void ComprobarLinea(const std::string& linea, const std::vector<std::size_t>& trozos) {
    VaciarApartado();
    std::size_t desde = 0;
    for (std::size_t largo : trozos) {
        largo = std::min(largo, linea.size() - desde);
        Apartar(reinterpret_cast<const unsigned char*>(linea.data()) + desde, largo);
        desde += largo;
    }
    Apartar(reinterpret_cast<const unsigned char*>(linea.data()) + desde, linea.size() - desde);
    const std::string esperada = ComoSeLee(linea);
    std::string leida;
    for (std::size_t i = 0; QuedaApartado(); ++i) {
        const bool blanco = esperada.find_first_not_of(' ', i) == std::string::npos;
        ASSERT_EQ(ApartadoEnBlanco(), blanco) << "en el byte " << i;
        leida += static_cast<char>(VerApartado());
        AvanzarApartado();
    }
    EXPECT_TRUE(ApartadoEnBlanco());
    EXPECT_EQ(leida, esperada);
}

TEST(Apartado, DaLaLineaConSusBlancosIguales) {
    const std::string cienA(100, 'a');
    const struct {
        std::string linea;
        std::vector<std::size_t> trozos;
    } casos[] = {
        {"", {}},
        {"7\n", {}},
        {" \t\v\f\r 12 x\n", {3}},
        {std::string(11, '1') + "2", {}},                    // un tramo justo bajo el que se aparta
        {std::string(12, '1') + "2", {}},                    // el primero que se aparta
        {"xy" + std::string(12, '1') + "2", {5}},            // tras unos sueltos, a trozos
        {cienA + "b" + cienA + "\n", {1, 1, 50}},            // un repetido, cortado por uno suelto
        {std::string(127, 'x') + std::string(20, 'x'), {}},  // un literal lleno y más iguales
        {std::string(126, 'q') + std::string(40, 'r') + "\n", {126, 1}},
        {std::string(5000, ' ') + "7", {4096}},
        {"\xff\x80" + std::string(30, '\x80') + "\n", {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.linea.substr(0, 40));
        ComprobarLinea(caso.linea, caso.trozos);
    }
}

// Al azar: tramos de 1 a 300 bytes iguales, de unos pocos bytes (blancos,
// cifras, letras, bytes altos), en trozos al azar.
TEST(Apartado, CualquierLineaAlAzarSeLeeIgual) {
    std::mt19937 azar(16);
    const std::string bytes = " \t\n0127ax-\x80\xff";
    for (int vez = 0; vez < 300; ++vez) {
        std::string linea;
        const int tramos = std::uniform_int_distribution<int>(0, 40)(azar);
        for (int t = 0; t < tramos; ++t) {
            const auto largo = std::uniform_int_distribution<std::size_t>(1, 300)(azar);
            linea.append(
                largo,
                bytes[std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(azar)]);
        }
        std::vector<std::size_t> trozos;
        for (std::size_t hecho = 0; hecho < linea.size();) {
            trozos.push_back(std::uniform_int_distribution<std::size_t>(1, 200)(azar));
            hecho += trozos.back();
        }
        SCOPED_TRACE(vez);
        ComprobarLinea(linea, trozos);
    }
}

}  // namespace
