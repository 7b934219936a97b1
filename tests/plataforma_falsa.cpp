#include "plataforma_falsa.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "console/plataforma.h"

PlataformaFalsa& Falsa() {
    static PlataformaFalsa falsa;
    return falsa;
}

Terminales AbrirPlataforma(int, int) {
    PlataformaFalsa& f = Falsa();
    f.cerrada = false;
    f.enModoTecla = false;
    return {f.entradaEsTerminal, f.salidaEsTerminal};
}

void EntrarModoTecla() {
    PlataformaFalsa& f = Falsa();
    if (f.enModoTecla || !f.entradaEsTerminal || f.cerrada) f.errorDeContrato = true;
    f.enModoTecla = true;
    ++f.vecesEnModoTecla;
}

void SalirModoTecla() {
    PlataformaFalsa& f = Falsa();
    if (!f.enModoTecla) f.errorDeContrato = true;
    f.enModoTecla = false;
}

// Una ráfaga se da entera, o de byte en byte en modo tecla; la siguiente
// empieza en otra lectura, como la línea siguiente en un terminal. Una
// ráfaga vacía es una lectura que da 0: un Ctrl-D. Se llena toda la
// capacidad que se pide: si el núcleo pide más de lo que le cabe, el
// sanitizador lo ve.
std::size_t LeerBytes(unsigned char* destino, std::size_t capacidad) {
    PlataformaFalsa& f = Falsa();
    if (capacidad == 0) f.errorDeContrato = true;
    ++f.lecturas;
    if (f.rafaga == f.rafagas.size()) return 0;
    const std::string& r = f.rafagas[f.rafaga];
    const std::size_t n = std::min(f.enModoTecla ? 1 : capacidad, r.size() - f.leido);
    std::memcpy(destino, r.data() + f.leido, n);
    f.leido += n;
    if (f.leido == r.size()) {
        ++f.rafaga;
        f.leido = 0;
    }
    return n;
}

// Solo lo que queda de la ráfaga empezada llega en seguida, o la siguiente
// si van seguidas.
bool LleganMasPronto() {
    PlataformaFalsa& f = Falsa();
    ++f.esperasBreves;
    return f.leido > 0 || (f.seguidas && f.rafaga < f.rafagas.size());
}

bool EscribirBytes(const char* bytes, std::size_t cuantos) {
    PlataformaFalsa& f = Falsa();
    if (f.escriturasQueSalen >= 0 && f.escrituras >= f.escriturasQueSalen) return false;
    if (f.enModoTecla) f.errorDeContrato = true;  // la salida se vacía antes
    ++f.escrituras;
    f.salida.append(bytes, cuantos);
    return true;
}

void EscribirAviso(std::string_view texto) {
    PlataformaFalsa& f = Falsa();
    if (f.enModoTecla) f.errorDeContrato = true;
    f.avisos.append(texto);
}

bool AnotacionesQueSirven() {
    return true;
}

namespace {

// Un hecho en su campo, si es de su tipo.
bool Poner(bool& campo, const Hecho& h) {
    campo = h.valor != 0;
    return h.tipo == Hecho::Tipo::SiONo;
}
template <typename Numero>
bool Poner(Numero& campo, const Hecho& h) {
    campo = static_cast<Numero>(h.valor);
    return h.tipo == Hecho::Tipo::Numero;
}
bool Poner(std::string& campo, const Hecho& h) {
    campo = h.texto != nullptr ? h.texto : "";
    return h.tipo == Hecho::Tipo::Texto;
}
bool Poner(ValoresDeCaracteres& campo, const Hecho& h) {
    if (h.tipo != Hecho::Tipo::Numeros || h.numeros == nullptr) return false;
    std::copy(h.numeros, h.numeros + PosicionesDeUnHecho, campo.de);
    return true;
}
bool Poner(Origenes& campo, const Hecho& h) {
    if (h.tipo != Hecho::Tipo::Posiciones || h.posiciones == nullptr) return false;
    std::copy(h.posiciones, h.posiciones + PosicionesDeUnHecho, campo.de);
    return true;
}

// Cada campo de una anotación, su nombre y cómo se pone, en el orden de
// las listas: el núcleo los da así, y cada hecho se busca primero en su
// sitio (el fuzzing lo hace en cada anotación).
struct Campo {
    std::string_view nombre;
    bool (*poner)(Anotada&, const Hecho&);
};
constexpr Campo Campos[] = {
#define BITS16_CAMPO(tipo, campo) \
    {#campo, [](Anotada& a, const Hecho& h) { return Poner(a.campo, h); }},
    BITS16_CAMPOS_DE_ANOTACION(BITS16_CAMPO) BITS16_HECHOS_DE_LA_CONSOLA(BITS16_CAMPO)
#undef BITS16_CAMPO
};
constexpr std::size_t Todos = sizeof Campos / sizeof Campos[0];

}  // namespace

// Cada hecho, en su campo por su nombre. Uno que no se conoce, de otro tipo,
// uno que falta o uno repetido rompen el contrato.
void AnotarEnLaPlataforma(const Hecho* hechos, std::size_t cuantos) {
    PlataformaFalsa& f = Falsa();
    if (!f.comprobarAnotaciones) {
        if (cuantos > MaximoDeHechos) f.errorDeContrato = true;
        ++f.anotacionesSinComprobar;
        return;
    }
    Anotada a;
    for (std::size_t i = 0; i < cuantos; ++i) {
        const std::string_view nombre = hechos[i].nombre;
        const Campo* campo = i < Todos && Campos[i].nombre == nombre ? &Campos[i] : nullptr;
        for (std::size_t j = 0; campo == nullptr && j < Todos; ++j)
            if (Campos[j].nombre == nombre) campo = &Campos[j];
        if (campo == nullptr || !campo->poner(a, hechos[i])) f.errorDeContrato = true;
    }
    if (cuantos != Todos || cuantos > MaximoDeHechos) f.errorDeContrato = true;
    if (f.guardarAnotaciones) f.anotaciones.push_back(a);
}

void CerrarPlataforma() {
    PlataformaFalsa& f = Falsa();
    f.enModoTecla = false;
    f.cerrada = true;
}

void TerminarProceso(int estado) {
    throw ProcesoTerminado{estado};
}
