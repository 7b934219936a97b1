// bits16 en un pseudoterminal de 24 x 80, con su salida dibujada por libvterm
// para mirar la pantalla como la vería el usuario.
#pragma once

#include <signal.h>
#include <sys/types.h>
#include <termios.h>

#include <string>
#include <string_view>

struct VTerm;
struct VTermScreen;

enum class Arranque {
    Normal,
    SinSighup,  // con SIGHUP ignorada, como bajo nohup
    // Como un trabajo que lanza un intérprete de órdenes: en un grupo propio
    // dentro de la sesión, el único caso en que Ctrl-Z puede parar un proceso.
    // Al acabar, el intérprete escribe en la pantalla lo que el programa dejó
    // sin leer en el terminal: "quedan:" y cada byte en hexadecimal.
    ComoTrabajo,
    // Como "bits16 &": un trabajo en su grupo, con el intérprete en primer plano.
    EnSegundoPlano,
    // Tras "stty min 0": una lectura en modo no canónico no esperaría.
    SinMinimo,
    // Como "bits16 < /dev/pts/N" desde otra sesión: el terminal no es el de
    // la sesión del programa, y no tiene primer plano para él.
    SinControl,
    // Con la salida a una tubería que ya nadie lee, como "bits16 | head -c 0",
    // y SIGPIPE con su acción de siempre.
    SalidaCerrada,
    // Bajo "strace -e trace=write", que anota cada escritura en
    // RegistroDeEscrituras().
    ConStrace,
};

class TerminalDePrueba {
  public:
    explicit TerminalDePrueba(Arranque arranque = Arranque::Normal);
    ~TerminalDePrueba();
    TerminalDePrueba(const TerminalDePrueba&) = delete;
    TerminalDePrueba& operator=(const TerminalDePrueba&) = delete;

    void Teclear(std::string_view teclas);
    // Esperan, sin pausas fijas, hasta que se cumple lo que dicen o pasa el
    // plazo; mientras, van dibujando lo que el programa escribe.
    bool EsperarTexto(std::string_view texto);
    bool EsperarCursor(int fila, int columna);
    bool EsperarModoCrudo();  // esperando una tecla
    bool EsperarModoLinea();  // esperando una línea
    // Espera a que el programa acabe, con toda su salida dibujada; da el
    // estado de waitpid.
    int EsperarFin();
    void CerrarMaestro();

    std::string Fila(int fila) const;
    // Las columnas que ocupa lo escrito en la fila, hasta su último carácter.
    std::size_t ColumnasOcupadas(int fila) const;
    int FilaDelCursor() const;
    int ColumnaDelCursor() const;
    bool PantallaVacia() const;

    pid_t Pid() const { return programa_; }
    // Con Arranque::ConStrace, el fichero donde strace anota las escrituras.
    const std::string& RegistroDeEscrituras() const { return registro_; }
    // Manda la señal al programa; falso si no llegó a arrancar.
    bool Senal(int senal) const { return programa_ > 0 && kill(programa_, senal) == 0; }
    // Los ajustes del terminal al empezar y ahora.
    const termios& AjustesIniciales() const { return iniciales_; }
    termios Ajustes() const;
    // Pone estos ajustes, como un intérprete que recupera su terminal.
    void PonerAjustes(const termios& ajustes) const;

  private:
    // Dibuja lo que llegue en ese plazo: los bytes leídos, 0 o -1 si se cerró.
    int Bombear(int milisegundos);
    template <typename Condicion>
    bool Esperar(Condicion&& condicion);

    int maestro_ = -1;
    pid_t hijo_ = -1;      // el proceso que abrió la sesión
    pid_t programa_ = -1;  // bits16: el mismo, salvo en un trabajo
    bool terminado_ = false;
    int estado_ = 0;
    termios iniciales_{};
    VTerm* vt_ = nullptr;
    VTermScreen* pantalla_ = nullptr;
    std::string incompleto_;  // un carácter UTF-8 partido entre dos lecturas
    std::string registro_;
};

// Iguales en todo lo que cuenta: las banderas y los caracteres de control.
bool MismosAjustes(const termios& a, const termios& b);
