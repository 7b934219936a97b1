// Los ejercicios de una semilla: la página teclea cada tarea en el programa
// (sus teclas, como las daría un guion), pide la predicción de su resultado
// y lleva la cuenta de la sesión, que no guarda. La hoja de respuestas sale
// de ejecutar todas las tareas en el programa, en la página.
import { Cola } from "./cola.js";
import { enlaceDeEjercicios } from "./enlace.js";
import { pidePrediccion } from "./prediccion.js";
import { ejecutar } from "./programa.js";
import { Cuantas, enunciado, tareas, teclasDe } from "./tareas.js";
import { binario } from "./textos.js";

const codificador = new TextEncoder();

// Si esa anotación es el resultado de la tarea: el de su opción (no el de
// la opción 1 que pone antes su valor), leído bien.
const esSuResultado = (tarea, anotacion) =>
  tarea !== undefined && pidePrediccion(anotacion) && anotacion.opcion === tarea.opcion;

export class Ejercicios {
  #lista;
  #semilla;
  #opciones;
  #hecho = 0;
  #aciertos = 0;
  #teclear;

  // teclear(texto): da esas teclas al programa en marcha.
  constructor(semilla, opciones, teclear) {
    this.#semilla = semilla;
    this.#opciones = opciones;
    this.#lista = tareas(semilla, opciones);
    this.#teclear = teclear;
    document.getElementById("ejercicios").hidden = false;
    document.getElementById("enlace-ejercicios").href = enlaceDeEjercicios(semilla, opciones);
    document.getElementById("siguiente").onclick = () => this.#siguiente();
    document.getElementById("hacer-hoja").onclick = () => this.hoja();
    document.getElementById("imprimir-hoja").onclick = () => window.print();
  }

  // La tarea en curso: solo su resultado pide la predicción.
  pide(anotacion) {
    return esSuResultado(this.#lista[this.#hecho], anotacion);
  }

  empezar() {
    this.#hecho = this.#aciertos = 0;
    this.#poner();
    this.#teclear(teclasDe(this.#lista[0]));
  }

  comprobado(acierto) {
    this.#hecho += 1;
    if (acierto) this.#aciertos += 1;
    const fin = this.#hecho === this.#lista.length;
    document.getElementById("cuenta-de-aciertos").textContent =
      `${this.#aciertos} de ${this.#hecho} ${this.#hecho === 1 ? "acertado" : "acertados"}` +
      (fin ? `: los ${this.#lista.length} ejercicios, hechos.` : ".");
    document.getElementById("siguiente").hidden = fin;
    if (!fin) document.getElementById("siguiente").focus();
  }

  #poner() {
    const tarea = this.#lista[this.#hecho];
    document.getElementById("tarea").textContent =
      `Ejercicio ${this.#hecho + 1} de ${this.#lista.length}: ${enunciado(tarea)} Prediga el resultado antes de verlo.`;
    document.getElementById("siguiente").hidden = true;
  }

  #siguiente() {
    this.#poner();
    // La pausa del anterior, y las teclas del siguiente.
    this.#teclear(`z${teclasDe(this.#lista[this.#hecho])}`);
  }

  // Todas las tareas, en otra ejecución del programa que no se ve; cada
  // respuesta es el resultado que anotó.
  async hoja() {
    const cola = new Cola();
    const respuestas = [];
    await new Promise((listo) => {
      const lanzado = ejecutar(cola, {
        escribir: () => {},
        anotar: (a) => {
          if (esSuResultado(this.#lista[respuestas.length], a)) respuestas.push(a.resultado);
          if (respuestas.length === this.#lista.length) listo();
        },
        alTerminar: listo,
        fallar: listo,
      });
      if (!lanzado) listo();
      cola.poner(codificador.encode(`${this.#lista.map(teclasDe).join("z")}zq`));
    });
    document.getElementById("semilla-de-la-hoja").textContent =
      `Semilla ${this.#semilla}, opciones ${this.#opciones.join(", ")}: ${Cuantas} ejercicios.`;
    document.getElementById("respuestas").replaceChildren(
      ...this.#lista.map((tarea, i) => {
        const li = document.createElement("li");
        const r = respuestas[i];
        li.textContent =
          r === undefined
            ? `${enunciado(tarea)} Sin respuesta: el programa no llegó a ella.`
            : `${enunciado(tarea)} ${tarea.opcion === 2 ? `${r}` : `${binario(r)} (${r})`}`;
        return li;
      }),
    );
    document.getElementById("hoja").hidden = false;
  }
}
