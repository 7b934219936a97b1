// El búfer de entrada, sus reglas de líneas y la lectura de una tecla.
//
// La entrada pasa por un solo búfer, Bufer. Las teclas se toman de él; los
// números y las cadenas toman líneas enteras, como las entrega un terminal en
// modo línea. Si una tecla llega a leerse con una línea a medio tomar, el
// resto de esa línea se aparta (apartado.h) y espera allí a la próxima
// lectura de número o cadena: nunca llega a una tecla.
#include <cassert>
#include <cstring>

#include "console/apartado.h"
#include "console/consola.h"
#include "console/nucleo.h"
#include "console/plataforma.h"
#include "console/teclas.h"

namespace {

bool EntradaEsTerminal = false;

unsigned char Bufer[1 << 16];
std::size_t Inicio = 0;  // primer byte aún no tomado
std::size_t Fin = 0;     // tras el último byte leído

bool LineaAbierta = false;  // se tomó una línea de Bufer y no se llegó a su fin

EstadoEntrada Estado = EstadoEntrada::Buena;
int SegundoCodigo = -1;  // el de la última tecla extendida, aún por dar

// Lee más bytes tras los que ya hay, tantos como quepan: en modo tecla la
// plataforma da uno cada vez.
bool Leer() {
    if (Inicio == Fin) {
        Inicio = Fin = 0;
    } else if (Fin == sizeof Bufer) {
        std::memmove(Bufer, Bufer + Inicio, Fin - Inicio);
        Fin -= Inicio;
        Inicio = 0;
    }
    VaciarSalida();  // lo escrito se ve antes de esperar
    const std::size_t n = LeerBytes(Bufer + Fin, sizeof Bufer - Fin);
    Fin += n;
    return n > 0;
}

// Si hay al menos cuantos bytes sin tomar. breve: solo se espera lo que
// tardan en llegar los bytes de una misma tecla.
bool HayBytes(std::size_t cuantos, bool breve) {
    while (Fin - Inicio < cuantos) {
        if (breve && !LleganMasPronto()) return false;
        if (!Leer()) return false;
    }
    return true;
}

// Antes de tomar teclas, el resto de la línea empezada se aparta.
void ApartarLinea() {
    VaciarApartado();  // ya se tomó entero: la línea abierta viene después
    while (LineaAbierta) {
        if (Inicio == Fin) {
            // Un terminal entrega la línea entera en una lectura.
            if (EntradaEsTerminal || !Leer()) break;
        }
        const unsigned char* desde = Bufer + Inicio;
        const auto* fin = static_cast<const unsigned char*>(std::memchr(desde, '\n', Fin - Inicio));
        const std::size_t cuantos = fin ? static_cast<std::size_t>(fin - desde) + 1 : Fin - Inicio;
        Apartar(desde, cuantos);
        Inicio += cuantos;
        LineaAbierta = fin == nullptr;
    }
    LineaAbierta = false;
}

// Una tecla de varios bytes: se esperan los que falten, lo breve que tardan
// en llegar juntos, hasta que el decodificador decide.
template <typename Decodificador>
Secuencia TomarSecuencia(Decodificador decodificar) {
    Secuencia tecla = decodificar(Bufer + Inicio, Fin - Inicio, false);
    while (tecla.longitud == 0) {
        const bool llegaMas = HayBytes(Fin - Inicio + 1, true);
        tecla = decodificar(Bufer + Inicio, Fin - Inicio, !llegaMas);
    }
    return tecla;
}

int TomarTecla() {
    if (!HayBytes(1, false)) return TeclaFinDeEntrada;
    Secuencia tecla{1, Bufer[Inicio]};
    if (tecla.codigo == CodigoEsc) {
        tecla = TomarSecuencia(DecodificarEscape);
        // Un terminal manda Alt y una tecla como ESC y la tecla, juntos.
        if (EntradaEsTerminal && tecla.longitud == 1 && Fin - Inicio > 1) {
            const int alt = CodigoDeAlt(Bufer[Inicio + 1]);
            if (alt >= 0) tecla = {2, alt};
        }
        if (tecla.longitud > 1) {
            SegundoCodigo = tecla.codigo;
            tecla.codigo = 0;
        }
    } else if (EntradaEsTerminal && tecla.codigo >= 0x80) {
        // Con un guion cada byte es una tecla; en un teclado, cada carácter.
        tecla = TomarSecuencia(DecodificarCaracter);
    }
    Inicio += tecla.longitud;
    return tecla.codigo;
}

}  // namespace

void ReiniciarEntrada(bool entradaEsTerminal) {
    EntradaEsTerminal = entradaEsTerminal;
    Inicio = Fin = 0;
    VaciarApartado();
    LineaAbierta = false;
    Estado = EstadoEntrada::Buena;
    SegundoCodigo = -1;
}

int LeerTecla() {
    if (SegundoCodigo >= 0) {
        const int codigo = SegundoCodigo;
        SegundoCodigo = -1;
        return codigo;
    }
    if (LineaAbierta) ApartarLinea();
    if (!EntradaEsTerminal) {
        // Lo más común en un guion: una tecla de un byte que ya está leída.
        if (Inicio < Fin && Bufer[Inicio] != CodigoEsc) return Bufer[Inicio++];
        return TomarTecla();
    }
    // Antes del modo tecla: si la salida falla, el terminal aún está bien.
    VaciarSalida();
    // TomarTecla siempre vuelve, salvo si el programa acaba por un fallo, y
    // entonces la plataforma deja el terminal como estaba.
    EntrarModoTecla();
    const int codigo = TomarTecla();
    SalirModoTecla();
    return codigo;
}

int VerCaracter() {
    if (QuedaApartado()) return VerApartado();
    if (Inicio == Fin && !Leer()) {
        if (Estado == EstadoEntrada::Buena) Estado = EstadoEntrada::Terminada;
        return -1;
    }
    LineaAbierta = true;
    return Bufer[Inicio];
}

void Avanzar() {
    // Solo tras un VerCaracter que dio un carácter: si no, Inicio pasaría de Fin.
    assert(QuedaApartado() || Inicio < Fin);
    if (QuedaApartado()) {
        AvanzarApartado();
    } else if (Inicio < Fin) {
        LineaAbierta = Bufer[Inicio] != '\n';
        ++Inicio;
    }
}

bool QuedaAlgoEnLaLinea() {
    // Lo apartado de la línea, y después lo que queda de ella en el búfer.
    const auto blancaHastaSuFin = [](const unsigned char* desde, const unsigned char* hasta) {
        for (; desde < hasta && *desde != '\n'; ++desde) {
            if (!EsBlanco(*desde)) return false;
        }
        return true;
    };
    if (QuedaApartado()) return !ApartadoEnBlanco();
    return LineaAbierta && !blancaHastaSuFin(Bufer + Inicio, Bufer + Fin);
}

void MarcarEntradaFallida() {
    Estado = EstadoEntrada::Fallida;
}

EstadoEntrada EstadoDeLaEntrada() {
    return Estado;
}
