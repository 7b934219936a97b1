// Lo que hace un proceso ahora, según /proc: para esperar a su estado en
// lugar de esperar un rato.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

// La letra del estado del proceso en /proc: 'T' si está parado, 'S' si espera.
inline char EstadoDelProceso(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string linea;
    std::getline(stat, linea);
    const std::size_t fin = linea.rfind(')');
    return fin == std::string::npos ? '?' : linea[fin + 2];
}

// Espera, sin pausas fijas, a que el proceso esté en ese estado.
inline bool EsperarEstado(pid_t pid, char estado) {
    for (int i = 0; i < 2000 && EstadoDelProceso(pid) != estado; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return EstadoDelProceso(pid) == estado;
}

// Espera dormido, sin gastar CPU: en veinte miradas seguidas, siempre 'S'.
// Un bucle que reintenta sin esperar estaría en marcha ('R').
inline bool DuermeMientrasEspera(pid_t pid) {
    if (!EsperarEstado(pid, 'S')) return false;
    for (int i = 0; i < 20; ++i) {
        if (EstadoDelProceso(pid) != 'S') return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}
