// Las reglas de unos ejercicios, sin página: en qué estado va la tarea,
// qué teclea la página en el programa y cuándo, qué teclas del estudiante
// pasan, y la cuenta. Sabe dónde está el programa por lo que este anota (el
// menú, una línea, la pausa), nunca por suponerlo: cada tarea se teclea en
// el menú, y tras un veredicto, esté donde esté, «Siguiente ejercicio»
// sigue. vida.js lo lleva a la vista (ejercicios.js).
import { pidePrediccion } from "./pregunta.js";
import { letraDe } from "../enlaces/resultado.js";
import { ejerciciosDe, listaDe } from "../comun/ejercicios.js";
import { enunciado, teclasDe } from "../comun/tareas.js";
import { enLista } from "../comun/textos.js";

// Si esa anotación es el resultado de la tarea: el de su opción (no el de
// la opción 1 que pone antes su valor), leído bien.
export const esSuResultado = (tarea, anotacion) =>
  tarea !== undefined && pidePrediccion(anotacion) && anotacion.opcion === tarea.opcion;

// Lo que se dice a una tecla del estudiante que no pasa.
export const Tecleando = "La página está tecleando la tarea en el programa: en seguida podrá predecir el resultado.";
export const PulseSiguiente = "Pulse «Siguiente ejercicio» para seguir: la página teclea cada tarea en el programa.";

export class Tanda {
  #lista;
  #hechas;
  #aciertos;
  // preparando: la tarea espera al menú para teclearse; tecleada: espera su
  // resultado; prediciendo; comprobada: tiene veredicto; acabadas: todas.
  #estado = "preparando";
  #pausaDada = false;
  #libre = false;
  // Las opciones de los errores dados por seguros, en orden.
  #confiados;
  // Una letra por tarea hecha (acertada o no, y lo seguro que estaba); null
  // si el avance llegó sin ellas.
  #respuestas;
  // Una cifra por tarea hecha: cuántos pasos de «Paso a paso» vio (9, nueve
  // o más); null si el avance llegó sin ellos.
  #pasos;
  // Un carácter por tarea hecha: la letra del error de siempre que nombró el
  // programa, «-» si no nombró ninguno, «_» si no se sabe (un avance de
  // antes); null si el avance llegó sin letras.
  #errores;

  // enlace: los ejercicios (ejercicios.js) con el avance.
  constructor(enlace) {
    const { hechas, aciertos, seguros, respuestas = "", pasos = "", errores = null } = enlace;
    // Cuáles son, como los nombran los enlaces y los resultados.
    this.ejercicios = ejerciciosDe(enlace);
    this.#lista = listaDe(enlace);
    this.#hechas = hechas;
    this.#aciertos = aciertos;
    this.#confiados = [...seguros];
    this.#respuestas = respuestas;
    this.#pasos = pasos;
    this.#errores = respuestas === null ? null : (errores ?? "_".repeat(hechas));
    if (this.#hechas === this.#lista.length) this.#estado = "acabadas";
  }

  get estado() {
    return this.#estado;
  }

  get enCurso() {
    return this.#estado !== "acabadas";
  }

  // Si las teclas del estudiante pasan por dejaTeclear: hasta que el
  // programa sale de la pausa del último veredicto.
  get protege() {
    return !this.#libre;
  }

  get comprobada() {
    return this.#estado === "comprobada";
  }

  get total() {
    return this.#lista.length;
  }

  get tarea() {
    return this.#lista[this.#hechas];
  }

  // Cómo se dice la tarea en curso: «Ejercicio 3 de 8: Opción 3 sobre …».
  get titulo() {
    return `Ejercicio ${this.#hechas + 1} de ${this.#lista.length}: ${enunciado(this.tarea)}`;
  }

  // Cuántas tareas de la misma opción que la de ahora vinieron antes.
  get vistasDeSuOpcion() {
    return this.#lista.slice(0, this.#hechas).filter((t) => t.opcion === this.tarea.opcion).length;
  }

  // El avance, como va en el enlace.
  get avance() {
    return {
      hechas: this.#hechas,
      aciertos: this.#aciertos,
      seguros: this.#confiados,
      respuestas: this.#respuestas,
      pasos: this.#pasos,
      errores: this.#errores,
    };
  }

  // Solo el resultado de la tarea tecleada pide la predicción.
  pide(anotacion) {
    if (this.#estado !== "tecleada" || !esSuResultado(this.tarea, anotacion)) return false;
    this.#estado = "prediciendo";
    return true;
  }

  // El programa anotó algo y está en ese lugar: las teclas que la página
  // le da ahora, o null. En el menú, la tarea que se prepara; en la pausa
  // de antes, una tecla que lleva al menú.
  alAnotar(lugar) {
    if (this.#estado === "acabadas" && lugar === "menu") this.#libre = true;
    if (this.#estado !== "preparando") return null;
    if (lugar === "menu") {
      this.#estado = "tecleada";
      return teclasDe(this.tarea);
    }
    if (lugar === "pausa" && !this.#pausaDada) {
      this.#pausaDada = true;
      return " ";
    }
    return null;
  }

  // Si una tecla del estudiante llega al programa, que está en ese lugar:
  // solo en la pausa tras un veredicto, donde lleva al menú. En el menú o
  // en una línea terminaría el programa o cambiaría la tarea.
  dejaTeclear(lugar) {
    if (this.#libre) return true;
    return (this.#estado === "comprobada" || this.#estado === "acabadas") && lugar === "pausa";
  }

  // Lo que se dice a una tecla que no pasa.
  get recordatorio() {
    return this.#estado === "preparando" || this.#estado === "tecleada" ? Tecleando : PulseSiguiente;
  }

  // La tarea en curso, comprobada; seguridad: lo seguro que estaba
  // («seguro», «creo», «adivino»), o null; pasos: cuántos de «Paso a paso»
  // vio; error: la letra del error de siempre que nombró el programa, o "".
  comprobado(acierto, seguridad = null, pasos = 0, error = "") {
    this.#hechas += 1;
    if (acierto) this.#aciertos += 1;
    else if (seguridad === "seguro") this.#confiados.push(this.#lista[this.#hechas - 1].opcion);
    // Un avance de antes llega sin letras ni pasos: los dos, o ninguno.
    if (this.#respuestas !== null) {
      this.#respuestas += letraDe(acierto, seguridad);
      this.#pasos += `${Math.min(9, pasos)}`;
      this.#errores += !acierto && error ? error : "-";
    }
    this.#estado = this.#hechas === this.#lista.length ? "acabadas" : "comprobada";
  }

  // Otra ejecución del programa (empezar de nuevo, un fallo): la tarea en
  // curso vuelve a empezar; las hechas siguen hechas.
  reanudar() {
    if (!this.enCurso) return;
    this.#estado = "preparando";
    this.#pausaDada = false;
  }

  // «Siguiente ejercicio»: si se puede, la tarea siguiente se prepara.
  siguiente() {
    if (this.#estado !== "comprobada") return false;
    this.#estado = "preparando";
    this.#pausaDada = false;
    return true;
  }

  // La cuenta, como se dice.
  get cuenta() {
    const total = this.#lista.length;
    const n = this.#confiados.length;
    const confiados = n === 0 ? "" : ` ${n === 1 ? "Un error" : `${n} errores`} con «Seguro».`;
    const opciones = [...new Set(this.#confiados)].sort();
    const cuales = `${opciones.length === 1 ? "la opción" : "las opciones"} ${enLista(opciones)}`;
    const repasar =
      n === 0
        ? ""
        : ` ${n === 1 ? "El error que dio por seguro fue" : "Los errores que dio por seguros fueron"} en ${cuales}: vale la pena repasar${opciones.length === 1 ? "la" : "las"}.`;
    if (!this.enCurso)
      return `Ha terminado los ${total} ejercicios. Aciertos: ${this.#aciertos} de ${total}.${repasar} El programa queda libre para usarlo como quiera.`;
    return this.#hechas === 0 ? "" : `Aciertos: ${this.#aciertos} de ${this.#hechas}.${confiados}`;
  }
}
