// La lectura de números y de cadenas: blancos, signo, prefijos de base, la
// vuelta en 32 bits y el único estado de la entrada.
#include <algorithm>
#include <cassert>
#include <cstdint>
#include <limits>

#include "console/consola.h"
#include "console/nucleo.h"

namespace {

UltimaLectura Ultima;

// Al empezar una lectura: lo de la anterior ya no cuenta, salvo la base del
// último número, si este no llega a leerse.
void EmpezarLectura() {
    Ultima = {.base = Ultima.base, .deLoDeAntes = QuedaAlgoEnLaLinea()};
}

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

// Un entero con signo y prefijo de base, en 32 bits que dan la vuelta sin
// comprobar nada. Falso si no había número: la entrada queda fallida.
bool LeerEntero(uint32_t& valor) {
    if (EstadoDeLaEntrada() != EstadoEntrada::Buena) return false;
    EmpezarLectura();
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
            Ultima.base = 10;
            Ultima.numeroLeido = true;
            Ultima.negativo = negativo;
            return true;
        }
    }
    if (ValorDeDigito(c, base) < 0) {
        if (c < 0) {
            Ultima.sinEntrada = true;
        } else if (base == 16) {
            Ultima.nadaTrasElPrefijo = true;
        } else {
            Ultima.sinCifra = true;
        }
        MarcarEntradaFallida();
        return false;
    }
    uint32_t suma = 0;
    bool grande = false;  // pasó de 65535 alguna vez, aunque luego diera la vuelta
    for (int digito; (digito = ValorDeDigito(c, base)) >= 0; c = VerCaracter()) {
        suma = suma * base + static_cast<uint32_t>(digito);
        grande = grande || suma > UINT16_MAX;
        Avanzar();
    }
    valor = negativo ? 0u - suma : suma;
    Ultima.base = base;
    Ultima.numeroLeido = true;
    Ultima.negativo = negativo;
    Ultima.noCabia = grande || (negativo && suma != 0);
    return true;
}

}  // namespace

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
    EmpezarLectura();
    const std::size_t cabe = capacidad - 1;
    std::size_t total = 0;
    // Una palabra que no cabe da la vuelta por la cadena y al final se endereza.
    std::size_t noAscii = 0;
    for (int c = SaltarBlancos(); c >= 0 && !EsBlanco(c); c = VerCaracter()) {
        cadena[total % cabe] = static_cast<char>(c);
        ++total;
        if (c >= 0x80) ++noAscii;
        Avanzar();
    }
    if (total > cabe) std::rotate(cadena, cadena + total % cabe, cadena + cabe);
    cadena[std::min(total, cabe)] = '\0';
    constexpr std::size_t Tope = std::numeric_limits<int>::max();
    Ultima.tecleados = static_cast<int>(std::min(total, Tope));
    Ultima.noAscii = static_cast<int>(std::min(noAscii, Tope));
}
