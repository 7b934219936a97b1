// El programa de verdad con un guion por la entrada, como lo usa un profesor:
// toda la salida, comparada con la transcripción esperada.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

struct Ejecucion {
    std::string salida;
    int estado;  // el de waitpid
};

std::string LeerTodo(int fd) {
    std::string texto(static_cast<std::size_t>(lseek(fd, 0, SEEK_END)), '\0');
    if (!texto.empty() && pread(fd, texto.data(), texto.size(), 0) < 0) texto.clear();
    return texto;
}

// La entrada llega por una tubería, como en "guion | bits16".
Ejecucion Ejecutar(const std::string& guion) {
    int tubo[2];
    if (pipe(tubo) != 0) return {"", -1};
    const int salida = memfd_create("salida", 0);
    const pid_t hijo = fork();
    if (hijo == 0) {
        dup2(tubo[0], 0);
        dup2(salida, 1);
        close(tubo[0]);
        close(tubo[1]);
        execl(BITS16, BITS16, nullptr);
        _exit(127);
    }
    close(tubo[0]);
    // Quien escribe no debe morir si el programa deja de leer antes.
    signal(SIGPIPE, SIG_IGN);
    for (std::size_t escritos = 0; escritos < guion.size();) {
        const ssize_t n = write(tubo[1], guion.data() + escritos, guion.size() - escritos);
        if (n <= 0) break;
        escritos += static_cast<std::size_t>(n);
    }
    close(tubo[1]);
    int estado = -1;
    waitpid(hijo, &estado, 0);
    Ejecucion e{LeerTodo(salida), estado};
    close(salida);
    return e;
}

// La salida con el borrado de pantalla a la vista como [CLS].
std::string SinEscapes(std::string texto) {
    const std::string borrar = "\x1b[H\x1b[2J\x1b[3J";
    for (std::size_t i; (i = texto.find(borrar)) != std::string::npos;) {
        texto.replace(i, borrar.size(), "[CLS]");
    }
    return texto;
}

const std::string Menu =
    "[CLS]1. Digite decimal\n"
    "2. Digite binario\n"
    "3. Extraer N bits de los 16, desde una posición\n"
    "4. Rotar a izquierda y derecha\n"
    "5. Se invierten todos los bits:\n"
    "6. Bytes menos y más significativo:\n"
    "Cualquier otro caracter para terminar[CLS]";

// Lo que muestra una ejecución que atiende estos diálogos y termina.
std::string Transcripcion(const std::vector<std::string>& dialogos) {
    std::string texto;
    for (const std::string& d : dialogos)
        texto += Menu + d;
    return texto + Menu;
}

const std::string Decimal = "Digite un número entero en base decimal(0 al 65536): ";
const std::string Binario =
    "Digite un numero en Binario (maximo 16 Digitos).\n"
    "A continuación se mostrara su representación como Entero: Como entero = ";

std::string Extraccion(const std::string& valor, const std::string& N, const std::string& campo) {
    return valor +
           "\n\nSe extraerán N bits de los 16, desde una posición: "
           "\nDigite el número de bits a extraer N(1 a 16): "
           "\nDigite desde que posición de bit quiere extraer(" +
           N + " a 16): " + campo + "\n";
}

std::string Rotacion(const std::string& valor, const std::string& izq, const std::string& der,
                     const std::string& rotado) {
    return valor + "\n\nSe rota un bit hacia la izquierda:\n" + izq +
           "\n\nSe rota un bit hacia la Derecha:\n" + der +
           "\n\nDigite el número de veces que quiere rotar los bits. "
           "\nNegativo para la derecha y positivo para la izquierda:" +
           rotado + "\n";
}

struct Caso {
    const char* que;
    std::string guion;
    std::vector<std::string> dialogos;
};

TEST(Guion, CadaOpcionMuestraSuPantallaExacta) {
    const Caso casos[] = {
        {"q al primer menú", "q", {}},
        {"entrada vacía", "", {}},
        {"opción 1", "14660\nx", {Decimal + "0001001000110100\n"}},
        {"65536 da 0", "165536\nx", {Decimal + "0000000000000000\n"}},
        {"70000", "170000\nx", {Decimal + "0001000101110000\n"}},
        {"-1", "1-1\nx", {Decimal + "1111111111111111\n"}},
        {"0x1F", "10x1F\nx", {Decimal + "0000000000011111\n"}},
        {"017", "1017\nx", {Decimal + "0000000000001111\n"}},
        {"09 deja el 9 para el ancho",
         "109\nx35\nx",
         {Decimal + "0000000000000000\n", Extraccion("0000000000000000", "9", "0000000000000000")}},
        {"abc falla para el resto de la ejecución",
         "15\nx1abc\nx1x2x",
         {Decimal + "0000000000000101\n", Decimal + "0000000000000101\n",
          Decimal + "0000000000000101\n", Binario + "0"}},
        {"dos números en una línea",
         "14660 4\nx38\nx",
         {Decimal + "0001001000110100\n", Extraccion("0001001000110100", "4", "0000000000000011")}},
        {"una tecla cualquiera, también Ctrl-C, en la pausa",
         "15\n\x03q",
         {Decimal + "0000000000000101\n"}},
        {"el fin de la entrada en la pausa", "15\n", {Decimal + "0000000000000101\n"}},
        {"el fin de la entrada dentro de un número", "1", {Decimal + "0000000000000000\n"}},
        {"opción 2", "2101\nx", {Binario + "5"}},
        {"opción 2 con una palabra larga",
         "2" + std::string(5000, '1') + "\nx",
         {Binario + "65535"}},
        {"opción 2 con el resto de la línea", "2101 11\nx2x", {Binario + "5", Binario + "3"}},
        {"opción 3 con ancho -1",
         "3-1\n3\nx",
         {Extraccion("0000000000000000", "65535", "0000000000000000")}},
        {"opción 4",
         "15\nx4-3\nx",
         {Decimal + "0000000000000101\n", Rotacion("0000000000000101", "0000000000001010",
                                                   "1000000000000010", "1010000000000000")}},
        {"opción 4 con la cuenta fallida rota por el ancho de la opción 3",
         "15\nx33\n3\nx4abc\nx",
         {Decimal + "0000000000000101\n", Extraccion("0000000000000101", "3", "0000000000000101"),
          Rotacion("0000000000000101", "0000000000001010", "1000000000000010",
                   "0000000000101000")}},
        {"opción 5 dos veces",
         "15\nx5x5x",
         {Decimal + "0000000000000101\n",
          "0000000000000101\n\nSe invierten todos los bits:\n1010000000000000\n",
          "0000000000000101\n\nSe invierten todos los bits:\n1010000000000000\n"}},
        {"opción 6",
         "14660\nx6x",
         {Decimal + "0001001000110100\n",
          "0001001000110100\n"
          "\nByte más significativo  : 0000000000010010\n"
          "\nByte menos significativo: 0000000000110100\n"
          "\nIntercambio de bytes    : 0011010000010010\n"}},
        {"una tecla de función en la pausa: su segundo código es la tecla del menú",
         "15\n\x1b[A1",
         {Decimal + "0000000000000101\n"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        const Ejecucion e = Ejecutar(caso.guion);
        EXPECT_EQ(SinEscapes(e.salida), Transcripcion(caso.dialogos));
        EXPECT_TRUE(WIFEXITED(e.estado) && WEXITSTATUS(e.estado) == 0) << e.estado;
    }
}

TEST(Guion, CualquierTeclaFueraDeUnoASeisTerminaEnElMenu) {
    for (int tecla :
         std::initializer_list<int>{0, 3, 27, '0', '7', '9', 'q', ' ', '\n', 128, 0xb1, 255}) {
        const std::string guion = {static_cast<char>(tecla), '1', '5', '\n'};
        EXPECT_EQ(SinEscapes(Ejecutar(guion).salida), Transcripcion({})) << "tecla " << tecla;
    }
}

}  // namespace
