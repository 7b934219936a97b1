// Lo que va aparte y cuándo se pide, sin página: la vista de la predicción
// (y, con ella, la pregunta que espera, comprobacion.js), «Paso a paso» y
// qué error de siempre es. La vista se pide al marcar «Predecir», con unos
// ejercicios y al retener un resultado; todo, tras la primera tecla, con la
// página en calma.
import { Comprobacion } from "./comprobacion.js";

export class Partes {
  #cargar;
  #v;
  #ahora;
  #comprobacion = null; // con la vista de la predicción, cuando llega
  #ayudasPedidas = false;

  // cargar, vista y ahora, los de vida.js.
  constructor(cargar, vista, ahora) {
    this.#cargar = cargar;
    this.#v = vista;
    this.#ahora = ahora;
  }

  get comprobacion() {
    return this.#comprobacion;
  }

  conLaPrediccion() {
    return this.#cargar.prediccion().then((vista) => {
      this.#comprobacion ??= new Comprobacion({
        vista,
        pasosDe: (...datos) => this.#cargar.pasos().then((m) => m.pasosDe(...datos)),
        queError: (...datos) => this.#cargar.errores().then((m) => m.queError(...datos)),
        ahora: this.#ahora,
        anunciar: (texto) => this.#v.anunciar(texto),
      });
      return this.#comprobacion;
    });
  }

  pedirLaPrediccion() {
    this.conLaPrediccion().catch(() => {});
  }

  // Lo que dirá qué error de siempre es, ya pedido mientras se contesta.
  pedirLosErrores() {
    this.#cargar.errores().catch(() => {});
  }

  // Tras una tecla: lo que solo usa predecir, con la página en calma, una vez.
  trasUnaTecla() {
    this.#v.huboTecla();
    if (this.#ayudasPedidas) return;
    this.#ayudasPedidas = true;
    this.#v.enCalma(() => {
      this.pedirLosErrores();
      this.#cargar.pasos().catch(() => {});
      this.pedirLaPrediccion();
    });
  }
}
