// Lo apartado de una línea, en bloques: uno literal es su largo (1 a 127) y
// esos bytes; uno repetido es Repetido, el byte y cuántas veces va.
#include "console/apartado.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "console/nucleo.h"

namespace {

constexpr unsigned char Repetido = 0x80;
constexpr std::size_t LargoDeRepetido = 2 + sizeof(std::size_t);
constexpr unsigned char MaximoLiteral = 127;
// Desde cuántos bytes iguales seguidos sale más a cuenta un bloque repetido.
constexpr auto DesdeCuantos = static_cast<unsigned char>(LargoDeRepetido + 2);

unsigned char* Codigo = nullptr;
std::size_t Largo = 0;
std::size_t Capacidad = 0;
std::size_t Abierto = 0;    // dónde empieza el último bloque, el que crece
unsigned char Iguales = 0;  // los últimos bytes iguales del último bloque literal
std::size_t Leyendo = 0;    // el bloque que se está tomando
std::size_t TomadoDelBloque = 0;

std::size_t VecesDe(std::size_t bloque) {
    std::size_t veces;
    std::memcpy(&veces, Codigo + bloque + 2, sizeof veces);
    return veces;
}

void PonerVeces(std::size_t bloque, std::size_t veces) {
    std::memcpy(Codigo + bloque + 2, &veces, sizeof veces);
}

bool EsRepetido(std::size_t bloque) {
    return Codigo[bloque] == Repetido;
}

// El largo del bloque en Codigo, y cuántos bytes da.
std::size_t LargoDelBloque(std::size_t bloque) {
    return EsRepetido(bloque) ? LargoDeRepetido : 1u + Codigo[bloque];
}
std::size_t BytesDelBloque(std::size_t bloque) {
    return EsRepetido(bloque) ? VecesDe(bloque) : Codigo[bloque];
}

void Reservar(std::size_t mas) {
    if (Largo + mas <= Capacidad) return;
    const std::size_t capacidad = 2 * (Largo + mas) + 64;
    void* nuevo = std::realloc(Codigo, capacidad);
    if (nuevo == nullptr) AcabarSinMemoria();
    Codigo = static_cast<unsigned char*>(nuevo);
    Capacidad = capacidad;
}

void AnadirUno(unsigned char byte) {
    const bool hayBloque = Abierto < Largo;
    if (hayBloque && EsRepetido(Abierto) && Codigo[Abierto + 1] == byte) {
        PonerVeces(Abierto, VecesDe(Abierto) + 1);
        return;
    }
    const bool literal = hayBloque && !EsRepetido(Abierto);
    Iguales = literal && Codigo[Largo - 1] == byte ? static_cast<unsigned char>(Iguales + 1) : 1;
    if (literal && Iguales == DesdeCuantos) {
        // Los iguales salen del literal y pasan a un bloque repetido.
        Largo -= DesdeCuantos - 1u;
        Codigo[Abierto] = static_cast<unsigned char>(Codigo[Abierto] - (DesdeCuantos - 1u));
        if (Codigo[Abierto] == 0) Largo = Abierto;
        Reservar(LargoDeRepetido);
        Abierto = Largo;
        Codigo[Largo] = Repetido;
        Codigo[Largo + 1] = byte;
        Largo += LargoDeRepetido;
        PonerVeces(Abierto, DesdeCuantos);
        return;
    }
    if (!literal || Codigo[Abierto] == MaximoLiteral) {
        Reservar(1);
        Abierto = Largo;
        Codigo[Largo++] = 0;
        Iguales = 1;
    }
    Reservar(1);
    Codigo[Largo++] = byte;
    ++Codigo[Abierto];
}

}  // namespace

void VaciarApartado() {
    Largo = Abierto = Leyendo = TomadoDelBloque = 0;
    Iguales = 0;
}

void Apartar(const unsigned char* bytes, std::size_t cuantos) {
    for (std::size_t i = 0; i < cuantos; ++i)
        AnadirUno(EsBlanco(bytes[i]) ? ' ' : bytes[i]);
}

bool QuedaApartado() {
    return Leyendo < Largo;
}

int VerApartado() {
    return EsRepetido(Leyendo) ? Codigo[Leyendo + 1] : Codigo[Leyendo + 1 + TomadoDelBloque];
}

void AvanzarApartado() {
    if (++TomadoDelBloque < BytesDelBloque(Leyendo)) return;
    Leyendo += LargoDelBloque(Leyendo);
    TomadoDelBloque = 0;
}

bool ApartadoEnBlanco() {
    for (std::size_t bloque = Leyendo, desde = TomadoDelBloque; bloque < Largo;
         bloque += LargoDelBloque(bloque), desde = 0) {
        if (EsRepetido(bloque)) {
            if (Codigo[bloque + 1] != ' ') return false;
            continue;
        }
        for (std::size_t i = desde; i < Codigo[bloque]; ++i) {
            if (Codigo[bloque + 1 + i] != ' ') return false;
        }
    }
    return true;
}
