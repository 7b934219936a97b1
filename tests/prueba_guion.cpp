// El programa de verdad con un guion por la entrada, como lo usa un profesor:
// toda la salida, comparada con la transcripción esperada.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "guion_de_prueba.h"

namespace {

// One script and what it must produce. guion is a std::string because one case carries a NUL and
// others run to tens of thousands of bytes. dialogos holds one entry for each option screen, in
// order, and is empty when the menu ends at once.
struct Caso {
    const char* que;
    std::string guion;
    std::vector<std::string> dialogos;
};

// Each script mixes menu keys, typed lines and pause keys. In "14660\nx" the key 1 picks the
// option, 4660 is the number (0x1234, hence 0001001000110100), x leaves the pause, and the end of
// input ends the next menu. Likewise "170000\nx" enters 70000, which keeps 70000 - 65536 = 4464 in
// 16 bits.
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
        {"07, octal", "107\nx", {Decimal + "0000000000000111\n"}},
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
        {"opción 2 con un NUL: la cadena acaba en él",
         std::string("21\0"
                     "01\nx",
                     7),
         {Binario + "1"}},
        {"opción 2 con una palabra larga",
         "2" + std::string(5000, '1') + "\nx",
         {Binario + "65535"}},
        {"opción 2 con el resto de la línea", "2101 11\nx2x", {Binario + "5", Binario + "3"}},
        {"el N del principio es 0: opción 3 sin entrada",
         "3",
         {Extraccion("0000000000000000", "0", "0000000000000000")}},
        {"el N del principio es 0: opción 4 sin entrada rota 0 lugares",
         "15\nx4",
         {Decimal + "0000000000000101\n", Rotacion("0000000000000101", "0000000000001010",
                                                   "1000000000000010", "0000000000000101")}},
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
        // Un guion escrito en Windows: el \r es un blanco más del resto de la línea.
        {"opción 1 con CRLF", "14660\r\nx", {Decimal + "0001001000110100\n"}},
        {"opción 2 con CRLF", "2101\r\nx", {Binario + "5"}},
        {"una tecla de función en la pausa: su segundo código es la tecla del menú",
         "15\n\x1b[A1",
         {Decimal + "0000000000000101\n"}},
        {"una secuencia partida por el borde del búfer de 64 KiB",
         "15" + std::string(65'531, ' ') + "\n\x1b[Aq",
         {Decimal + "0000000000000101\n"}},
        {"un guion que acaba en media secuencia",
         "15\nx5x\x1b[",
         {Decimal + "0000000000000101\n", Invertido}},
        {"el resto de una línea de 70 000 cifras, entero para la opción 2",
         "15 " + std::string(70'000, '1') + "\nx2x",
         {Decimal + "0000000000000101\n", Binario + "65535"}},
        {"más de 64 KiB de salida sin leer nada entre medias", "15\nx" + Repetir("5x", 1000),
         UnoYMilVeces(Decimal + "0000000000000101\n", Invertido)},
    };
    for (const Caso& caso : casos) {
        // Many cases share the two checks below, so the trace is what tells which script failed.
        SCOPED_TRACE(caso.que);
        const Ejecucion e = Ejecutar(caso.guion);
        // The whole output is compared, not a fragment of it, so a menu too many or a screen out
        // of order fails as well.
        EXPECT_EQ(SinEscapes(e.salida), Transcripcion(caso.dialogos));
        EXPECT_TRUE(WIFEXITED(e.estado) && WEXITSTATUS(e.estado) == 0) << e.estado;
    }
}

// The bytes "15\n" after the key are bait: if the menu did not end, option 1 would run and its
// dialogue would show up in the output.
TEST(Guion, CualquierTeclaFueraDeUnoASeisTerminaEnElMenu) {
    for (int tecla :
         std::initializer_list<int>{0, 3, 27, '0', '7', '9', 'q', ' ', '\n', 128, 0xb1, 255}) {
        // The brace list builds a string of four characters whatever the key is, so key 0 stays in
        // it as a real NUL. The cast turns 128, 0xb1 and 255 into the single bytes the program
        // reads.
        const std::string guion = {static_cast<char>(tecla), '1', '5', '\n'};
        EXPECT_EQ(SinEscapes(Ejecutar(guion).salida), Transcripcion({})) << "tecla " << tecla;
    }
}

// El programa no lee la línea de órdenes: con argumentos hace lo mismo.
TEST(Guion, LosArgumentosNoCambianNada) {
    const std::string guion = "14660\nx6x";
    // The run without arguments is the reference, and it has to end well first; otherwise the
    // comparisons below could match two equal failures.
    const Ejecucion sin = Ejecutar(guion);
    ASSERT_TRUE(TerminoBien(sin)) << sin.estado;
    for (const char* argumento : {"--help", "--version", "-x", "guion.txt", ""}) {
        const Ejecucion con = Ejecutar(guion, argumento);
        // Here the raw outputs are compared, escape sequences included, since both come from the
        // same program and script.
        EXPECT_EQ(con.salida, sin.salida) << "argumento: " << argumento;
        EXPECT_TRUE(TerminoBien(con)) << "argumento: " << argumento << ", estado " << con.estado;
    }
}

// Lanzar gets -1 where the next test hands it a real descriptor. The expected transcript is the
// one for an empty script: the first menu and nothing more.
TEST(Guion, ConLaEntradaCerradaTerminaEnSeguida) {
    const int salida = memfd_create("salida", MFD_CLOEXEC);
    const Ejecucion e = Esperar(Lanzar(-1, salida), salida);
    EXPECT_EQ(SinEscapes(e.salida), Transcripcion({}));
    EXPECT_TRUE(TerminoBien(e)) << e.estado;
}

// Reading /dev/null gives 0 bytes at once, an end of input that comes from a valid descriptor.
TEST(Guion, ConLaEntradaEnDevNullTerminaEnSeguida) {
    const int nulo = open("/dev/null", O_RDONLY | O_CLOEXEC);
    const int salida = memfd_create("salida", MFD_CLOEXEC);
    const Ejecucion e = Esperar(Lanzar(nulo, salida), salida);
    close(nulo);
    EXPECT_EQ(SinEscapes(e.salida), Transcripcion({}));
    EXPECT_TRUE(TerminoBien(e)) << e.estado;
}

// Un guion con una línea enorme en medio, escrito a trozos. El pico de
// memoria lo mide /usr/bin/time: el de un hijo directo contaría también las
// páginas de este proceso antes del exec.
Ejecucion EjecutarConLineaLarga(const std::string& antes, char relleno, std::size_t largo,
                                const std::string& despues) {
    const int guion = memfd_create("guion", MFD_CLOEXEC);
    EscribirTodo(guion, antes);
    // The filler goes out in pieces of 64 KiB, so this process does not build the whole line in
    // memory either.
    const std::string trozo(1 << 16, relleno);
    // The last piece is cut to what is left: for 10,000,000 characters, 152 full pieces make
    // 9,961,472 and the final one has 38,528. With largo 0 nothing is written, which is how the
    // callers get their base figure.
    for (std::size_t escritos = 0; escritos < largo; escritos += trozo.size()) {
        EscribirTodo(guion, trozo.substr(0, std::min(trozo.size(), largo - escritos)));
    }
    EscribirTodo(guion, despues);
    // The child inherits this same file offset. Without rewinding it would start at the end of the
    // script and read nothing.
    lseek(guion, 0, SEEK_SET);
    const int salida = memfd_create("salida", MFD_CLOEXEC);
    const int medida = memfd_create("medida", 0);
    const pid_t hijo = fork();
    if (hijo == 0) {
        dup2(guion, 0);
        dup2(salida, 1);
        // time writes its report to standard error, so that descriptor goes to a file of its own,
        // apart from the program's output.
        dup2(medida, 2);
        LimitarLaSalida();
        // %M is the peak resident memory in KiB. time ends with the status of the command it ran,
        // so e.estado still speaks for the program.
        execl("/usr/bin/time", "time", "-f", "%M", BITS16, nullptr);
        // Reached only if the exec fails. _exit leaves without running the exit handlers or
        // flushing the buffers copied from the test process.
        _exit(127);
    }
    Ejecucion e = Esperar(hijo, salida);
    // The report is complete only once Esperar has returned. The leading "0" keeps std::stol from
    // throwing when there is no number at the start: an empty report gives 0, and "3456" is read
    // as 03456, still decimal.
    e.memoriaEnKb = std::stol("0" + LeerTodo(medida));
    close(medida);
    close(guion);
    return e;
}

TEST(Guion, UnaLineaDeDiezMillonesDeCaracteresNoHaceCrecerLaMemoria) {
    const std::size_t largo = 10'000'000;
    // The base is the same option with a short line, so the subtraction below leaves only what the
    // long line adds.
    const long base = EjecutarConLineaLarga("1", ' ', 0, "5\nx").memoriaEnKb;
    // The ten million blanks sit between the menu key and 4660, so the number read has to skip
    // them all.
    const Ejecucion numero = EjecutarConLineaLarga("1", ' ', largo, "4660\nx");
    EXPECT_EQ(SinEscapes(numero.salida), Transcripcion({Decimal + "0001001000110100\n"}));
    EXPECT_TRUE(TerminoBien(numero));
    // The result is 65535, sixteen ones, although the line has ten million: the digits beyond
    // those do not change the value.
    const Ejecucion cadena = EjecutarConLineaLarga("2", '1', largo, "\nx");
    EXPECT_EQ(SinEscapes(cadena.salida), Transcripcion({Binario + "65535"}));
    EXPECT_TRUE(TerminoBien(cadena));
    // Se lee a trozos: la línea pasa sin quedarse en memoria.
    for (long memoria : {numero.memoriaEnKb, cadena.memoriaEnKb}) {
        // The margin is 1 MiB, while the line held whole would take more than 9 MiB.
        EXPECT_LT(memoria - base, 1024) << "base " << base << " KiB";
    }
}

// Una tecla leída con una línea enorme a medio tomar: el resto se aparta
// para la lectura siguiente sin ocupar lo que ocupa, y da lo mismo. «17 »
// y la línea; luego la pausa y la opción 2 (o la 1), que leen lo apartado.
TEST(Guion, LoQueUnaTeclaApartaDeUnaLineaEnormeNoHaceCrecerLaMemoria) {
    const std::size_t largo = 50'000'000;
    const long base = EjecutarConLineaLarga("17 ", 'a', 0, "\nx").memoriaEnKb;
    // The key z ends the pause while the letters are still unread, and option 2 then gets them.
    // The value is 49 × 65535 = 3,211,215, and taking away 48 × 65536 leaves 65,487.
    const Ejecucion letras = EjecutarConLineaLarga("17 ", 'a', largo, "\nz2x");
    // 16 «a», cada una 49 por su peso: 49 × 65535, en 16 bits.
    EXPECT_EQ(SinEscapes(letras.salida),
              Transcripcion({Decimal + "0000000000000111\n", Binario + "65487"}));
    EXPECT_TRUE(TerminoBien(letras));
    const Ejecucion cifras = EjecutarConLineaLarga("17 ", '1', largo, "\nz1x");
    // 111…1, 50 millones de unos, en 32 bits que dan la vuelta, cifra a cifra.
    uint32_t suma = 0;
    // Unsigned arithmetic wraps by definition, so this loop gives the expected value modulo 2^32
    // without storing the digits.
    for (std::size_t i = 0; i < largo; ++i)
        suma = suma * 10 + 1;
    std::string bits(16, '0');
    // Bit 0 goes to position 15, the last character, so the text reads from the highest bit to the
    // lowest.
    for (int b = 0; b < 16; ++b)
        if ((suma >> b) & 1u) bits[static_cast<std::size_t>(15 - b)] = '1';
    EXPECT_EQ(SinEscapes(cifras.salida),
              Transcripcion({Decimal + "0000000000000111\n", Decimal + bits + "\n"}));
    EXPECT_TRUE(TerminoBien(cifras));
    for (long memoria : {letras.memoriaEnKb, cifras.memoriaEnKb}) {
        // Fifty million characters would take over 47 MiB if kept as they are, against the 1 MiB
        // allowed here.
        EXPECT_LT(memoria - base, 1024) << "base " << base << " KiB";
    }
}

// "bits16 < guion | head -c 100": quien lee se va y el programa acaba.
int SalidaCerradaPronto(bool sigpipeIgnorada) {
    // Returns the raw status from waitpid, or -1 if the pipe or the fork fails or the program
    // outlives the limit. On Linux -1 satisfies neither WIFEXITED nor WIFSIGNALED, so the caller's
    // checks fail with it.
    const int guion = memfd_create("guion", MFD_CLOEXEC);
    std::string opciones;
    // A hundred thousand rounds print far more than a pipe holds by default, so the program still
    // has output to write when the reader leaves.
    for (int i = 0; i < 100'000; ++i)
        opciones += "15\nx";
    EscribirTodo(guion, opciones);
    lseek(guion, 0, SEEK_SET);
    int tubo[2];
    if (pipe2(tubo, O_CLOEXEC) != 0) return -1;
    const pid_t hijo = fork();
    if (hijo == 0) {
        dup2(guion, 0);
        dup2(tubo[1], 1);
        // A pipe breaks only when no read end is open. If the child kept its own copy, its writes
        // would block instead of failing.
        close(tubo[0]);
        // An ignored signal stays ignored through fork and exec, so the default action is set
        // explicitly too, whatever this process had inherited or changed.
        signal(SIGPIPE, sigpipeIgnorada ? SIG_IGN : SIG_DFL);
        execl(BITS16, BITS16, nullptr);
        _exit(127);
    }
    // With the write end closed here, read returns 0 if the child dies early, instead of waiting
    // forever.
    close(tubo[1]);
    close(guion);
    if (hijo < 0) return -1;  // y nunca kill(-1, ...)
    char cien[100];
    // A read from a pipe may bring fewer bytes than asked for, so it repeats until it has the
    // hundred, the end or an error.
    for (std::size_t leidos = 0; leidos < sizeof cien;) {
        const ssize_t n = read(tubo[0], cien + leidos, sizeof cien - leidos);
        if (n <= 0) break;
        leidos += static_cast<std::size_t>(n);
    }
    // This closes the last read end, and from here on the program's writes fail.
    close(tubo[0]);
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int estado = -1;
    // WNOHANG returns 0 while the child is still running. After 20 seconds it is killed and then
    // waited for, so that no zombie remains.
    while (waitpid(hijo, &estado, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > limite) {
            kill(hijo, SIGKILL);
            waitpid(hijo, &estado, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return estado;
}

TEST(Guion, SiSeCierraLaSalidaElProgramaAcabaEnSeguida) {
    const int porSenal = SalidaCerradaPronto(false);
#ifdef BITS16_BAJO_WINE
    // Windows no tiene SIGPIPE: la escritura falla y el programa acaba con 1.
    EXPECT_TRUE(WIFEXITED(porSenal) && WEXITSTATUS(porSenal) == 1) << porSenal;
#else
    EXPECT_TRUE(WIFSIGNALED(porSenal) && WTERMSIG(porSenal) == SIGPIPE) << porSenal;
#endif
    // With the signal ignored, the write returns an error instead of killing the process, and the
    // program has to notice it and exit with 1.
    const int sinSenal = SalidaCerradaPronto(true);
    EXPECT_TRUE(WIFEXITED(sinSenal) && WEXITSTATUS(sinSenal) == 1) << sinSenal;
}

// Sixteen digits, highest bit first, with leading zeros: 5 gives 0000000000000101. Bits above 15
// are dropped.
std::string EnBinario(unsigned v) {
    std::string digitos;
    for (int b = 15; b >= 0; --b)
        digitos += static_cast<char>('0' + ((v >> b) & 1));
    return digitos;
}

TEST(Guion, UnaSesionDeTodasLasOpcionesSobreMuchosValoresAcabaBien) {
    std::string guion;
    int opciones = 0;
    // Steps of 251 give 262 values, from 0 to 65511, so the session runs 1572 options in one
    // process.
    for (unsigned v = 0; v <= 0xffff; v += 251) {
        // Covers rotations from -20 to 20, past the 16 bits on both sides.
        const int cuenta = static_cast<int>(v % 41) - 20;
        // For v = 251 option 1 gets 251, option 2 gets 0000000011111011, option 3 gets 11 and 17,
        // and option 4 gets -15. Options 5 and 6 read no line, and each of the six is followed by
        // an x for its pause.
        guion += "1" + std::to_string(v) + "\nx2" + EnBinario(v) + "\nx3" + std::to_string(v % 20) +
                 "\n" + std::to_string(v % 18) + "\nx4" + std::to_string(cuenta) + "\nx5x6x";
        opciones += 6;
    }
    const Ejecucion e = Ejecutar(guion);
    EXPECT_TRUE(TerminoBien(e)) << e.estado;
    std::size_t menus = 0;
    // The ++i steps past the start of the last match; without it find would return the same place
    // forever.
    for (std::size_t i = 0; (i = e.salida.find("terminar", i)) != std::string::npos; ++i)
        ++menus;
    // One menu before each option, plus the last one, where the input runs out.
    EXPECT_EQ(menus, static_cast<std::size_t>(opciones + 1));
    EXPECT_NE(e.salida.find("Como entero = 65511"), std::string::npos);  // 261 * 251
}

}  // namespace
