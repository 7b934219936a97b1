// El programa de verdad con un guion por la entrada, como lo usa un profesor:
// lanzarlo, esperar su salida entera y las transcripciones esperadas.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

struct Ejecucion {
    std::string salida;
    int estado;        // el de waitpid
    long memoriaEnKb;  // el pico de memoria residente
};

std::string LeerTodo(int fd);
void EscribirTodo(int fd, const std::string& texto);
// Un fallo que inunda la salida acaba en el hijo, no en la memoria de todos.
void LimitarLaSalida();
// El programa con esa entrada (-1: cerrada, como "bits16 <&-") y esa salida.
pid_t Lanzar(int entrada, int salida, const char* argumento = nullptr);
// Espera al hijo y lee toda su salida, que estaba en un fichero.
Ejecucion Esperar(pid_t hijo, int salida);
// La entrada llega por una tubería, como en "guion | bits16".
Ejecucion Ejecutar(const std::string& guion, const char* argumento = nullptr);
bool TerminoBien(const Ejecucion& e);

// La salida con el borrado de pantalla a la vista como [CLS].
std::string SinEscapes(std::string texto);
// Lo que muestra una ejecución que atiende estos diálogos y termina.
std::string Transcripcion(const std::vector<std::string>& dialogos);

extern const std::string Decimal;
extern const std::string Binario;
extern const std::string Invertido;
std::string Extraccion(const std::string& valor, const std::string& N, const std::string& campo);
std::string Rotacion(const std::string& valor, const std::string& izq, const std::string& der,
                     const std::string& rotado);
std::string Repetir(const std::string& texto, int veces);
// Un diálogo y luego otro mil veces.
std::vector<std::string> UnoYMilVeces(const std::string& primero, const std::string& otro);
