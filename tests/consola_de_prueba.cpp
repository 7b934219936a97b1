#include "consola_de_prueba.h"

#include <sys/mman.h>
#include <unistd.h>

#include "console/consola.h"

ConsolaDePrueba::ConsolaDePrueba(std::string_view entrada)
    : entrada_(memfd_create("entrada", 0)), salida_(memfd_create("salida", 0)) {
    for (std::size_t escritos = 0; escritos < entrada.size();) {
        const ssize_t n = write(entrada_, entrada.data() + escritos, entrada.size() - escritos);
        if (n <= 0) break;
        escritos += static_cast<std::size_t>(n);
    }
    lseek(entrada_, 0, SEEK_SET);
    AbrirConsola(entrada_, salida_);
}

ConsolaDePrueba::~ConsolaDePrueba() {
    CerrarConsola();
    close(entrada_);
    close(salida_);
}

std::string ConsolaDePrueba::Salida() {
    CerrarConsola();  // escribe lo pendiente; la consola sigue abierta
    std::string texto(static_cast<std::size_t>(lseek(salida_, 0, SEEK_END)), '\0');
    if (!texto.empty() && pread(salida_, texto.data(), texto.size(), 0) < 0) texto.clear();
    return texto;
}
