// Lo que se anota para explicar una pantalla al lado (la web dibuja con ello
// los bits): una lista de hechos con nombre, cada uno un número, un sí o no,
// una lista de 16 posiciones, un texto o una lista de 16 números. La consola no sabe qué significan
// los que pone quien anota; añade los suyos, los de la entrada, y da la lista entera a la
// plataforma.
#pragma once

#include <cstddef>
#include <cstdint>

struct Hecho {
    enum class Tipo : std::uint8_t {
        Numero,
        SiONo,       // valor se lee como sí (distinto de 0) o no
        Posiciones,  // posiciones[i], de 0 a 16, es lo de la posición i + 1
        Texto,       // texto, acabado en un 0 (nada, un texto vacío)
        Numeros,     // numeros[i], con signo, es lo de la posición i + 1
    };
    const char* nombre;
    int valor;
    Tipo tipo;
    const std::int8_t* posiciones;  // con Posiciones, las 16; si no, nada
    const char* texto;              // con Texto; si no, nada
    const std::int16_t* numeros;    // con Numeros, los 16; si no, nada
};
constexpr std::size_t PosicionesDeUnHecho = 16;

constexpr Hecho HechoDe(const char* nombre, bool valor) {
    return {nombre, valor ? 1 : 0, Hecho::Tipo::SiONo, nullptr, nullptr, nullptr};
}
constexpr Hecho HechoDe(const char* nombre, int valor) {
    return {nombre, valor, Hecho::Tipo::Numero, nullptr, nullptr, nullptr};
}
constexpr Hecho HechoDe(const char* nombre, const char* texto) {
    return {nombre, 0, Hecho::Tipo::Texto, nullptr, texto, nullptr};
}

// Como mucho, los que caben en una anotación con los de la consola.
constexpr std::size_t MaximoDeHechos = 64;

// Los que pone la consola en cada anotación, con su tipo y su nombre:
// - entradaFallida: una lectura de número ya falló en esta ejecución;
//   entradaTerminada: la entrada se acabó (Ctrl-D).
// - base: la del último número leído desde la anotación anterior (8, 10 o
//   16; 0 si no se leyó ninguno).
// - quedaEnLaLinea: tras lo leído, la línea tecleada aún tiene algo que no
//   es blanco, y contestará la próxima lectura sin esperar.
// - De la última lectura de número desde la anotación anterior (todo no si
//   no hubo ninguna, o si la entrada ya no daba nada): numeroLeido, se leyó;
//   si falló, por qué: sinCifra, no había cifra donde tocaba;
//   nadaTrasElPrefijo, tras 0x no venía ninguna cifra hexadecimal;
//   sinEntrada, la entrada se acabó.
// - deLoDeAntes: la última lectura, de número o de cadena, empezó con lo que
//   quedaba de una línea anterior: no esperó a que se tecleara nada.
// - negativo y noCabia: el último número leído llevaba un signo menos; y,
//   tal como se tecleó, no estaba entre 0 y 65535 (se guardan sus 16 bits
//   menos significativos). numeroTecleado: ese número tal como se tecleó,
//   con su signo; numeroEnorme: no cabía en un int de 32 bits (de más de
//   2147483647), y numeroTecleado es 0.
// - tecleados: en la última lectura de cadena, los bytes de la palabra,
//   también los que no cupieron; noAscii: cuántos de ellos no son ASCII
//   (una letra con tilde o una ñ son dos bytes, cada uno con su código).
#define BITS16_HECHOS_DE_LA_ENTRADA(CAMPO) \
    CAMPO(bool, entradaFallida)            \
    CAMPO(bool, entradaTerminada)          \
    CAMPO(bool, quedaEnLaLinea)
// Los de la última lectura (UltimaLectura, en nucleo.h, los guarda).
#define BITS16_HECHOS_DE_LA_LECTURA(CAMPO) \
    CAMPO(int, base)                       \
    CAMPO(bool, numeroLeido)               \
    CAMPO(bool, sinCifra)                  \
    CAMPO(bool, nadaTrasElPrefijo)         \
    CAMPO(bool, sinEntrada)                \
    CAMPO(bool, deLoDeAntes)               \
    CAMPO(bool, negativo)                  \
    CAMPO(bool, noCabia)                   \
    CAMPO(int, numeroTecleado)             \
    CAMPO(bool, numeroEnorme)              \
    CAMPO(int, tecleados)                  \
    CAMPO(int, noAscii)
#define BITS16_HECHOS_DE_LA_CONSOLA(CAMPO) \
    BITS16_HECHOS_DE_LA_ENTRADA(CAMPO)     \
    BITS16_HECHOS_DE_LA_LECTURA(CAMPO)

// Un hecho de una de esas listas, con su nombre: de.nombre.
#define BITS16_HECHO(tipo, nombre, de) HechoDe(#nombre, (de).nombre)
