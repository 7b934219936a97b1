// Lo que el programa anota para la página, sin navegador: la plataforma de
// la web (console/web/plataforma.cpp) sobre una página grabadora que cumple
// las reglas de pagina.h como la del navegador. Así las pruebas de la página
// (web/pruebas/*.test.js) leen lo que anota el programa de esta construcción.
//
// Cada línea de la entrada es una sesión: sus teclas en hexadecimal,
// separadas por blancos. Una tecla son los bytes que la página pone juntos
// en la cola; llega cuando el programa ya espera, como del teclado. La
// salida, en JSON: por sesión, {"anotaciones": [...], "pantalla": "...",
// "termino": si el programa acabó, "cortes": los bytes de la pantalla ya
// escritos al anotar cada una}, cada anotación con los nombres y los
// valores que la página recibe.
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "console/consola.h"
#include "console/web/pagina.h"
#include "json.h"
#include "menu.h"

namespace {

struct SinTeclas {};  // la sesión no tiene más: acaba aquí

struct Sesion {
    std::vector<std::string> teclas;
    std::size_t tecla = 0;
    std::size_t byte = 0;
    std::string anotaciones;  // los objetos, separados por comas
    std::string pantalla;
    std::string cortes;  // cuántos bytes de la pantalla había al anotar cada uno
    bool termino = false;
};
Sesion Actual;

std::string Tecla(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

// Las 16 de una lista de posiciones o de números, en JSON.
template <typename Numero>
std::string Lista(const Numero* numeros) {
    std::string lista = "[";
    for (int p = 0; p < 16; ++p)
        lista += (p > 0 ? "," : "") + std::to_string(numeros[p]);
    return lista + "]";
}

}  // namespace

int EsperarByte() {
    Sesion& s = Actual;
    while (s.tecla < s.teclas.size() && s.byte == s.teclas[s.tecla].size()) {
        ++s.tecla;
        s.byte = 0;
    }
    if (s.tecla == s.teclas.size()) throw SinTeclas{};
    return static_cast<unsigned char>(s.teclas[s.tecla][s.byte++]);
}

bool HayBytesEnLaCola() {
    const Sesion& s = Actual;
    return s.tecla < s.teclas.size() && s.byte > 0 && s.byte < s.teclas[s.tecla].size();
}

void EscribirEnLaPagina(const char* bytes, std::size_t cuantos) {
    Actual.pantalla.append(bytes, cuantos);
}

void AvisarFin() {
    Actual.termino = true;
}

void AnotarEnLaPagina(const char* nombres, const std::intptr_t* valores, const char* tipos) {
    std::string objeto = "{";
    std::istringstream lista(nombres);
    std::string nombre;
    for (std::size_t i = 0; std::getline(lista, nombre, ','); ++i) {
        objeto += (i > 0 ? "," : "") + Json(nombre) + ":";
        const std::intptr_t valor = valores[i];
        switch (tipos[i]) {
            case 0:
                objeto += std::to_string(valor);
                break;
            case 1:
                objeto += valor != 0 ? "true" : "false";
                break;
            case 2:
                objeto += Lista(reinterpret_cast<const std::int8_t*>(valor));
                break;
            case 4:
                objeto += Lista(reinterpret_cast<const std::int16_t*>(valor));
                break;
            default:
                objeto += Json(valor != 0 ? reinterpret_cast<const char*>(valor) : "");
        }
    }
    if (!Actual.anotaciones.empty()) {
        Actual.anotaciones += ",";
        Actual.cortes += ",";
    }
    Actual.anotaciones += objeto + "}";
    Actual.cortes += std::to_string(Actual.pantalla.size());
}

void NoVolverNunca() {
    throw SinTeclas{};
}

int main() {
    std::string linea;
    std::string salida = "[";
    for (bool primera = true; std::getline(std::cin, linea); primera = false) {
        Actual = Sesion{};
        std::istringstream hex(linea);
        for (std::string tecla; hex >> tecla;)
            Actual.teclas.push_back(Tecla(tecla));
        try {
            AbrirConsola();
            EjecutarMenu();
            CerrarConsola();
        } catch (const SinTeclas&) {
        }
        salida += std::string(primera ? "" : ",") + "{\"anotaciones\":[" + Actual.anotaciones +
                  "],\"cortes\":[" + Actual.cortes + "],\"pantalla\":" + Json(Actual.pantalla) +
                  ",\"termino\":" + (Actual.termino ? "true" : "false") + "}";
    }
    std::puts((salida + "]").c_str());
}
