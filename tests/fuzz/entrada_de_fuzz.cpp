#include "entrada_de_fuzz.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

#include "console/consola.h"

void AbrirConsolaSobre(const uint8_t* bytes, std::size_t cuantos) {
    static const int entrada = memfd_create("entrada", 0);
    static const int salida = open("/dev/null", O_WRONLY);
    if (entrada < 0 || salida < 0) std::abort();
    if (ftruncate(entrada, 0) != 0) std::abort();
    for (std::size_t escritos = 0; escritos < cuantos;) {
        const ssize_t n =
            pwrite(entrada, bytes + escritos, cuantos - escritos, static_cast<off_t>(escritos));
        if (n <= 0) std::abort();
        escritos += static_cast<std::size_t>(n);
    }
    lseek(entrada, 0, SEEK_SET);
    AbrirConsola(entrada, salida);
}
