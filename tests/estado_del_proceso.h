// Lo que hace un proceso ahora, según /proc: para esperar a su estado en
// lugar de esperar un rato.
#pragma once

#include <sys/syscall.h>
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

// La llamada al sistema en la que está el proceso, como la da /proc: su
// número y lo demás, o "running".
inline std::string LlamadaDelProceso(pid_t pid) {
    std::ifstream llamada("/proc/" + std::to_string(pid) + "/syscall");
    std::string linea;
    std::getline(llamada, linea);
    return linea;
}

// Espera dormido, sin gastar CPU: primero, a que esté dentro de poll (un 'S'
// del arranque, antes, no cuenta); luego, en veinte miradas seguidas,
// siempre 'S'. Un bucle que reintenta sin esperar estaría en marcha ('R').
inline bool DuermeMientrasEspera(pid_t pid) {
    const std::string enPoll = std::to_string(SYS_poll) + " ";
    const std::string enPpoll = std::to_string(SYS_ppoll) + " ";
    bool esperando = false;
    for (int i = 0; i < 2000 && !esperando; ++i) {
        const std::string linea = LlamadaDelProceso(pid);
        esperando = (linea.starts_with(enPoll) || linea.starts_with(enPpoll)) &&
                    EstadoDelProceso(pid) == 'S';
        if (!esperando) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!esperando) return false;
    for (int i = 0; i < 20; ++i) {
        if (EstadoDelProceso(pid) != 'S') return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Espera a que el proceso duerma dentro de read: lo que escribió antes ya
// está en el terminal, y lo que se teclee ahora es para esa lectura. Con un
// modo del terminal o un texto en pantalla no basta: el modo cambia antes de
// limpiar la pantalla, y un texto puede estar y seguir llegando más.
inline bool EsperarLectura(pid_t pid) {
    const std::string leyendo = std::to_string(SYS_read) + " ";
    for (int i = 0; i < 2000; ++i) {
        std::ifstream llamada("/proc/" + std::to_string(pid) + "/syscall");
        std::string linea;
        std::getline(llamada, linea);
        if (linea.starts_with(leyendo) && EstadoDelProceso(pid) == 'S') return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}
