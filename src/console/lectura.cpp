// La lectura de números y de cadenas: blancos, signo, prefijos de base, la
// vuelta en 32 bits y el único estado de la entrada.
#include <algorithm>
#include <cassert>
#include <cstdint>
#include <limits>

#include "console/consola.h"
#include "console/nucleo.h"

namespace {

// Lo que se sabe de las lecturas para la anotación siguiente. Sin nadie que
// lea las anotaciones (Anotando), no se mira nada: cada lectura tiene dos
// formas, Mirar o no, y la de las consolas es la de siempre.
UltimaLectura Ultima;
bool Anotando = false;

int SaltarBlancos() {
    int c = VerCaracter();
    while (EsBlanco(c)) {
        Avanzar();
        c = VerCaracter();
    }
    return c;
}

int ValorDeDigito(int c, unsigned base) {
    int valor = 99;
    if (c >= '0' && c <= '9') valor = c - '0';
    if (c >= 'a' && c <= 'f') valor = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') valor = c - 'A' + 10;
    return valor < static_cast<int>(base) ? valor : -1;
}

// Al empezar una lectura: lo de la anterior ya no cuenta, salvo la base del
// último número, si este no llega a leerse.
void EmpezarLectura() {
    Ultima = {.base = Ultima.base, .deLoDeAntes = QuedaAlgoEnLaLinea()};
}

// Un entero con signo y prefijo de base, en 32 bits que dan la vuelta sin
// comprobar nada. Falso si no había número: la entrada queda fallida.
template <bool Mirar>
bool LeerEntero(uint32_t& valor) {
    if constexpr (Mirar) EmpezarLectura();
    int c = SaltarBlancos();
    const bool negativo = c == '-';
    if (c == '+' || c == '-') {
        Avanzar();
        c = VerCaracter();
    }
    unsigned base = 10;
    if (c == '0') {
        Avanzar();
        c = VerCaracter();
        if (c == 'x' || c == 'X') {
            Avanzar();
            c = VerCaracter();
            base = 16;
        } else if (ValorDeDigito(c, 8) >= 0) {
            base = 8;
        } else {
            valor = 0;  // un 0 solo; lo que le sigue queda sin leer
            if constexpr (Mirar) {
                Ultima.base = 10;
                Ultima.numeroLeido = true;
                Ultima.negativo = negativo;
            }
            return true;
        }
    }
    if (ValorDeDigito(c, base) < 0) {
        if constexpr (Mirar) {
            if (c < 0) {
                Ultima.sinEntrada = true;
            } else if (base == 16) {
                Ultima.nadaTrasElPrefijo = true;
            } else {
                Ultima.sinCifra = true;
            }
        }
        MarcarEntradaFallida();
        return false;
    }
    uint32_t suma = 0;
    bool grande = false;  // pasó de 65535 alguna vez, aunque luego diera la vuelta
    bool enorme = false;  // pasó de 2147483647: no cabe en un int tal como se tecleó
    for (int digito; (digito = ValorDeDigito(c, base)) >= 0; c = VerCaracter()) {
        if constexpr (Mirar) enorme |= suma > (INT32_MAX - static_cast<uint32_t>(digito)) / base;
        suma = suma * base + static_cast<uint32_t>(digito);
        if constexpr (Mirar) grande |= suma > UINT16_MAX;
        Avanzar();
    }
    valor = negativo ? 0u - suma : suma;
    if constexpr (Mirar) {
        Ultima.base = static_cast<int>(base);
        Ultima.numeroLeido = true;
        Ultima.negativo = negativo;
        Ultima.noCabia = grande || (negativo && suma != 0);
        Ultima.numeroEnorme = enorme;
        if (!enorme) {
            const auto magnitud = static_cast<int>(suma);
            Ultima.numeroTecleado = negativo ? -magnitud : magnitud;
        }
    }
    return true;
}

bool LeerEntero(uint32_t& valor) {
    if (EstadoDeLaEntrada() != EstadoEntrada::Buena) return false;
    return Anotando ? LeerEntero<true>(valor) : LeerEntero<false>(valor);
}

// La palabra, en la cadena de cabe caracteres y su cero.
template <bool Mirar>
void LeerPalabra(char* cadena, std::size_t cabe) {
    if constexpr (Mirar) EmpezarLectura();
    std::size_t total = 0;
    [[maybe_unused]] std::size_t noAscii = 0;
    // Una palabra que no cabe da la vuelta por la cadena y al final se endereza.
    for (int c = SaltarBlancos(); c >= 0 && !EsBlanco(c); c = VerCaracter()) {
        cadena[total % cabe] = static_cast<char>(c);
        ++total;
        if constexpr (Mirar) noAscii += static_cast<unsigned>(c) >> 7;  // c es de 0 a 255
        Avanzar();
    }
    if (total > cabe) std::rotate(cadena, cadena + total % cabe, cadena + cabe);
    cadena[std::min(total, cabe)] = '\0';
    if constexpr (Mirar) {
        constexpr std::size_t Tope = std::numeric_limits<int>::max();
        Ultima.tecleados = static_cast<int>(std::min(total, Tope));
        Ultima.noAscii = static_cast<int>(std::min(noAscii, Tope));
    }
}

}  // namespace

void ReiniciarLectura(bool anotando) {
    Anotando = anotando;
    Ultima = {};
}

UltimaLectura TomarUltimaLectura() {
    const UltimaLectura ultima = Ultima;
    Ultima = {};
    return ultima;
}

void LeerNumero(uint16_t& destino) {
    uint32_t valor;
    if (LeerEntero(valor)) destino = static_cast<uint16_t>(valor);
}

void LeerNumero(int16_t& destino) {
    uint32_t valor;
    if (LeerEntero(valor)) destino = static_cast<int16_t>(static_cast<uint16_t>(valor));
}

void LeerCadena(char* cadena, std::size_t capacidad) {
    // Sin sitio para un carácter y su cero no hay cadena que guardar.
    assert(capacidad >= 2);
    if (capacidad < 2) return;
    cadena[0] = '\0';
    if (EstadoDeLaEntrada() != EstadoEntrada::Buena) return;
    if (Anotando) {
        LeerPalabra<true>(cadena, capacidad - 1);
    } else {
        LeerPalabra<false>(cadena, capacidad - 1);
    }
}
