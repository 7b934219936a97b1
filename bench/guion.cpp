// guion N: escribe en la salida el guion típico de N opciones.
#include "guion.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const std::string guion = GuionTipico(argc > 1 ? std::atol(argv[1]) : 10000);
    return std::fwrite(guion.data(), 1, guion.size(), stdout) == guion.size() ? 0 : 1;
}
