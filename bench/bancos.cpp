// Cuánto cuesta cada operación, la consola por byte leído y una sesión
// entera de 10 000 opciones, todo dentro del proceso.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <string>

#include "bits/bits.h"
#include "console/consola.h"
#include "guion.h"
#include "menu.h"
#include "opciones/opciones.h"

namespace {

// La consola sobre una entrada en memoria, con la salida tirada.
class Consola {
  public:
    explicit Consola(const std::string& entrada)
        : entrada_(memfd_create("entrada", 0)), salida_(open("/dev/null", O_WRONLY)) {
        if (write(entrada_, entrada.data(), entrada.size()) < 0) std::abort();
        // The write leaves the offset at the end of the data, so it must go back before the first
        // read; this also opens the console.
        Rebobinar();
    }
    ~Consola() {
        // Goes first because it flushes pending output, which needs salida_ still open.
        CerrarConsola();
        close(entrada_);
        close(salida_);
    }
    // Moving the offset alone would not be enough: the console keeps its own buffer and
    // end-of-input state, and AbrirConsola resets both.
    void Rebobinar() {
        lseek(entrada_, 0, SEEK_SET);
        AbrirConsola(entrada_, salida_);
    }

  private:
    int entrada_;
    int salida_;
};

void BM_EscribirBitsDeEntero(benchmark::State& estado) {
    Consola consola("");
    uint16_t v = 0;
    for (auto _ : estado)
        EscribirBitsDeEntero(v++);
}
BENCHMARK(BM_EscribirBitsDeEntero);

void BM_ObtenerNBitsDesdePos(benchmark::State& estado) {
    const auto N = static_cast<int16_t>(estado.range(0));
    uint16_t v = 0;
    for (auto _ : estado) {
        // Pos - N is 3 for each width, so the field stays inside the word; N = -32768 costs 32767
        // passes of the mask loop.
        benchmark::DoNotOptimize(ObtenerNBitsDesdePos(v++, N, static_cast<int16_t>(N + 3)));
    }
}
BENCHMARK(BM_ObtenerNBitsDesdePos)->Arg(4)->Arg(16)->Arg(-32768);

void BM_RotarBits(benchmark::State& estado) {
    const auto N = static_cast<int16_t>(estado.range(0));
    uint16_t v = 1;
    // Feeding each result into the next call chains the iterations; v starts at 1 because 0 would
    // rotate to itself.
    for (auto _ : estado)
        benchmark::DoNotOptimize(v = RotarBits(v, N));
}
// RotarBits moves one place per step, so these cases cost 1, 3, 32767 and 32768 steps.
BENCHMARK(BM_RotarBits)->Arg(1)->Arg(-3)->Arg(32767)->Arg(-32768);

void BM_InvertirBits(benchmark::State& estado) {
    uint16_t v = 0;
    for (auto _ : estado)
        benchmark::DoNotOptimize(InvertirBits(v++));
}
BENCHMARK(BM_InvertirBits);

void BM_Bytes(benchmark::State& estado) {
    uint16_t v = 0;
    for (auto _ : estado) {
        benchmark::DoNotOptimize(ByteMasSignificativo(v));
        benchmark::DoNotOptimize(ByteMenosSignificativo(v));
        benchmark::DoNotOptimize(IntercambiarBytesIzquierdoyDerec(v++));
    }
}
BENCHMARK(BM_Bytes);

// Números y cadenas de una línea de 1 MiB: el coste por byte de entrada.
std::string LineaDeUnMiB(const char* trozo) {
    std::string linea;
    // Only whole pieces are added, so the line can run slightly over 1 MiB: a 15-byte piece gives
    // 69906 copies, 1048590 bytes.
    while (linea.size() < (1u << 20))
        linea += trozo;
    return linea;
}

void BM_LeerNumero(benchmark::State& estado) {
    const std::string entrada = LineaDeUnMiB("12345 0x1F -17 ");
    Consola consola(entrada);
    for (auto _ : estado) {
        consola.Rebobinar();
        uint16_t n = 0;
        // The end of the input is noticed only by a read that runs out of bytes, which sets the
        // state to Terminada and stops the loop.
        while (EstadoDeLaEntrada() == EstadoEntrada::Buena)
            LeerNumero(n);
        benchmark::DoNotOptimize(n);
    }
    estado.SetBytesProcessed(estado.iterations() * static_cast<int64_t>(entrada.size()));
}
BENCHMARK(BM_LeerNumero);

void BM_LeerCadena(benchmark::State& estado) {
    const std::string entrada = LineaDeUnMiB("1010110011110000 ");
    Consola consola(entrada);
    for (auto _ : estado) {
        consola.Rebobinar();
        // Room for a 16-digit word and its final zero.
        char cadena[20];
        while (EstadoDeLaEntrada() == EstadoEntrada::Buena)
            LeerCadena(cadena, sizeof cadena);
        benchmark::DoNotOptimize(cadena);
    }
    estado.SetBytesProcessed(estado.iterations() * static_cast<int64_t>(entrada.size()));
}
BENCHMARK(BM_LeerCadena);

void BM_SesionDeDiezMilOpciones(benchmark::State& estado) {
    Consola consola(GuionTipico(10000));
    for (auto _ : estado) {
        consola.Rebobinar();
        EjecutarMenu();
    }
    // Must match the count given to GuionTipico, since each iteration replays that whole script.
    estado.SetItemsProcessed(estado.iterations() * 10000);
}
BENCHMARK(BM_SesionDeDiezMilOpciones)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
