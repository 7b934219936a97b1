// Lo mínimo que puede costar arrancar, mostrar el menú y terminar: los mismos
// bytes que bits16 escribe con la entrada "q", en una sola escritura.
#include <unistd.h>

int main() {
    static const char menu[] =
        "\x1b[H\x1b[2J\x1b[3J"
        "1. Digite decimal\n"
        "2. Digite binario\n"
        "3. Extraer N bits de los 16, desde una posición\n"
        "4. Rotar a izquierda y derecha\n"
        "5. Se invierten todos los bits:\n"
        "6. Bytes menos y más significativo:\n"
        "Cualquier otro caracter para terminar"
        "\x1b[H\x1b[2J\x1b[3J";
    return write(1, menu, sizeof menu - 1) == sizeof menu - 1 ? 0 : 1;
}
