// La cola de las teclas: la página pone los bytes que llegan del terminal y
// el programa los toma de uno en uno, esperando si aún no hay ninguno. Las
// teclas tecleadas de antemano esperan aquí en su orden. Detenida (mientras
// se espera una predicción), el programa no recibe ninguna: las que ya
// llegaron siguen en su sitio y se dan al seguir. Cerrada (en una ejecución
// que no se ve), tras sus bytes da Ctrl-D, el fin de la entrada, sin
// esperar nunca: el programa acaba.
export const CtrlD = 4;

export class Cola {
  #bytes = [];
  #primero = 0;
  #espera = null; // la promesa de una lectura que espera
  #detenida = false;
  #cerrada = false;

  poner(bytes) {
    for (const byte of bytes) this.#bytes.push(byte);
    this.#despertar();
  }

  // Si hay bytes ya llegados y se pueden dar: el terminal manda juntos los
  // de una tecla.
  hay() {
    return !this.#detenida && this.#primero < this.#bytes.length;
  }

  tomar() {
    if (this.hay()) return Promise.resolve(this.#sacar());
    if (this.#cerrada && !this.#detenida) return Promise.resolve(CtrlD);
    return new Promise((despertar) => {
      this.#espera = despertar;
    });
  }

  detener() {
    this.#detenida = true;
  }

  cerrar() {
    this.#cerrada = true;
    this.#despertar();
  }

  seguir() {
    this.#detenida = false;
    this.#despertar();
  }

  #despertar() {
    if (this.#espera === null || this.#detenida) return;
    if (!this.hay() && !this.#cerrada) return;
    const despertar = this.#espera;
    this.#espera = null;
    despertar(this.hay() ? this.#sacar() : CtrlD);
  }

  #sacar() {
    const byte = this.#bytes[this.#primero++];
    // Vaciada, la cola empieza de nuevo: solo libera memoria, nada cambia
    // para quien toma.
    // Stryker disable next-line ConditionalExpression,BlockStatement: solo libera memoria
    if (this.#primero === this.#bytes.length) {
      this.#bytes = [];
      this.#primero = 0;
    }
    return byte;
  }
}
