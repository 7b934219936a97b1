// Los ejercicios de una semilla, para el estudiante: la página teclea cada
// tarea en el programa (sus teclas, como las daría un guion), pide la
// predicción de su resultado y lleva la cuenta. Sabe dónde está el programa
// por lo que este anota (el menú, una línea, la pausa), nunca por suponerlo:
// cada tarea se teclea en el menú, y tras un veredicto, esté donde esté,
// «Siguiente ejercicio» sigue. El avance va en la dirección (hechas,
// aciertos, los errores dados por seguros y una letra por tarea): al
// recargar se sigue en la misma tarea y con la misma cuenta; no se guarda
// nada. Al acabar, el resultado se da en un enlace, para el profesor.
import { enlaceDeEjercicios } from "./enlace.js";
import { mostrarFinal, ocultarFinal } from "./final.js";
import { pidePrediccion } from "./prediccion.js";
import { letraDe } from "./resultado.js";
import { enunciado, tareas, teclasDe } from "./tareas.js";

// Si esa anotación es el resultado de la tarea: el de su opción (no el de
// la opción 1 que pone antes su valor), leído bien.
export const esSuResultado = (tarea, anotacion) =>
  tarea !== undefined && pidePrediccion(anotacion) && anotacion.opcion === tarea.opcion;

const $ = (id) => document.getElementById(id);

export class Ejercicios {
  #lista;
  #semilla;
  #opciones;
  #hechas;
  #aciertos;
  // preparando: la tarea espera al menú para teclearse; tecleada: espera su
  // resultado; prediciendo; comprobada: tiene veredicto; acabadas: todas.
  #estado = "preparando";
  #pausaDada = false;
  #libre = false;
  // Las opciones de los errores dados por seguros, en orden.
  #confiados = [];
  // Una letra por tarea hecha (acertada o no, y lo seguro que estaba); null
  // si el avance llegó sin ellas.
  #respuestas = "";
  #nombre;
  #alComprobar;
  #teclear;
  #lugar;
  #alSeguir;

  // teclear(texto): da esas teclas al programa en marcha; lugar(): dónde
  // está, según lo último que anotó; alSeguir(): la tarea anterior se va.
  // nombre: el del estudiante, si se sabe (el de una plataforma de cursos);
  // alComprobar(tarea): cada tarea comprobada, con su respuesta y el avance.
  constructor(
    { semilla, opciones, hechas, aciertos, seguros, respuestas = "" },
    { teclear, lugar, alSeguir, nombre = "", alComprobar = () => {} },
  ) {
    this.#semilla = semilla;
    this.#opciones = opciones;
    this.#lista = tareas(semilla, opciones);
    this.#hechas = hechas;
    this.#aciertos = aciertos;
    this.#confiados = [...seguros];
    this.#respuestas = respuestas;
    this.#nombre = nombre;
    this.#alComprobar = alComprobar;
    this.#teclear = teclear;
    this.#lugar = lugar;
    this.#alSeguir = alSeguir;
    $("ejercicios").hidden = false;
    $("enlace-ejercicios").href = enlaceDeEjercicios(semilla, opciones);
    $("siguiente").onclick = () => this.#siguiente();
    if (this.#hechas === this.#lista.length) this.#estado = "acabadas";
    this.#contar();
    this.#poner();
    if (!this.enCurso) this.#acabar();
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

  // Cómo se dice la tarea en curso: «Ejercicio 3 de 8: Opción 3 sobre …».
  get titulo() {
    return `Ejercicio ${this.#hechas + 1} de ${this.#lista.length}: ${enunciado(this.tarea)}`;
  }

  get tarea() {
    return this.#lista[this.#hechas];
  }

  // Cuántas tareas de la misma opción que la de ahora vinieron antes.
  get vistasDeSuOpcion() {
    return this.#lista.slice(0, this.#hechas).filter((t) => t.opcion === this.tarea.opcion).length;
  }

  // Solo el resultado de la tarea tecleada pide la predicción.
  pide(anotacion) {
    if (this.#estado !== "tecleada" || !esSuResultado(this.tarea, anotacion)) return false;
    this.#estado = "prediciendo";
    return true;
  }

  // El programa anotó algo, y ya se sabe dónde está: se sigue desde ahí.
  alAnotar() {
    const lugar = this.#lugar();
    if (this.#estado === "acabadas" && lugar === "menu") this.#libre = true;
    if (this.#estado !== "preparando") return;
    if (lugar === "menu") {
      this.#estado = "tecleada";
      this.#pausaDada = false;
      this.#teclear(teclasDe(this.tarea));
    } else if (lugar === "pausa" && !this.#pausaDada) {
      this.#pausaDada = true;
      this.#teclear(" ");
    }
  }

  // Una tecla del estudiante para el programa, mientras hay ejercicios: solo
  // en la pausa tras un veredicto, donde lleva al menú. En el menú o en una
  // línea terminaría el programa o cambiaría la tarea.
  dejaTeclear() {
    if (this.#libre) return true;
    return (this.#estado === "comprobada" || this.#estado === "acabadas") && this.#lugar() === "pausa";
  }

  recordar() {
    const tecleando = this.#estado === "preparando" || this.#estado === "tecleada";
    $("aviso-de-ejercicio").textContent = tecleando
      ? "La página está tecleando la tarea en el programa: en seguida podrá predecir el resultado."
      : "Pulse «Siguiente ejercicio» para seguir: la página teclea cada tarea en el programa.";
  }

  // El avance, como va en el enlace.
  get avance() {
    return { hechas: this.#hechas, aciertos: this.#aciertos, seguros: this.#confiados, respuestas: this.#respuestas };
  }

  // seguridad: lo seguro que estaba («seguro», «creo», «adivino»), o null;
  // respuesta: lo predicho, lo que dio el programa y los ms que tardó.
  comprobado(acierto, seguridad = null, respuesta = null) {
    this.#hechas += 1;
    if (acierto) this.#aciertos += 1;
    else if (seguridad === "seguro") this.#confiados.push(this.#lista[this.#hechas - 1].opcion);
    if (this.#respuestas !== null) this.#respuestas += letraDe(acierto, seguridad);
    this.#estado = this.#hechas === this.#lista.length ? "acabadas" : "comprobada";
    const enlace = enlaceDeEjercicios(this.#semilla, this.#opciones, this.avance);
    history.replaceState(null, "", location.pathname + location.search + enlace);
    this.#alComprobar({
      numero: this.#hechas,
      respuesta: respuesta?.predicho ?? "",
      correcta: respuesta?.resultado ?? "",
      acierto,
      ms: respuesta?.ms ?? 0,
      avance: enlace.slice(1),
      aciertos: this.#aciertos,
      total: this.#lista.length,
      acabadas: !this.enCurso,
    });
    this.#contar();
    if (!this.enCurso) this.#acabar({ enfocar: true });
    const siguiente = $("siguiente");
    siguiente.hidden = !this.enCurso;
    if (this.enCurso) {
      siguiente.focus({ preventScroll: true });
      // Tras dibujarse el resultado, que puede alargar el terminal.
      requestAnimationFrame(() => siguiente.scrollIntoView({ block: "nearest" }));
    }
  }

  // Otra ejecución del programa (empezar de nuevo, un fallo): la tarea en
  // curso vuelve a empezar; las hechas siguen hechas.
  reanudar() {
    if (!this.enCurso) return;
    this.#estado = "preparando";
    this.#pausaDada = false;
    this.#poner();
  }

  cerrar() {
    $("ejercicios").hidden = true;
    ocultarFinal();
    $("siguiente").onclick = null;
  }

  #contar() {
    const total = this.#lista.length;
    const n = this.#confiados.length;
    const confiados = n === 0 ? "" : ` ${n === 1 ? "Un error" : `${n} errores`} con «Seguro».`;
    const opciones = [...new Set(this.#confiados)].sort();
    const cuales =
      opciones.length === 1 ? `la opción ${opciones[0]}` : `las opciones ${opciones.slice(0, -1).join(", ")} y ${opciones.at(-1)}`;
    const repasar =
      n === 0 ? "" : ` ${n === 1 ? "El error que dio por seguro fue" : "Los errores que dio por seguros fueron"} en ${cuales}: vale la pena repasar${opciones.length === 1 ? "la" : "las"}.`;
    $("cuenta-de-aciertos").textContent = this.enCurso
      ? this.#hechas === 0
        ? ""
        : `Aciertos: ${this.#aciertos} de ${this.#hechas}.${confiados}`
      : `Ha terminado los ${total} ejercicios. Aciertos: ${this.#aciertos} de ${total}.${repasar} El programa queda libre para usarlo como quiera.`;
  }

  #poner() {
    $("aviso-de-ejercicio").textContent = "";
    $("siguiente").hidden = true;
    $("tarea").textContent = this.enCurso ? `${this.titulo} Prediga el resultado antes de verlo.` : "";
  }

  #acabar(como = {}) {
    mostrarFinal({ semilla: this.#semilla, opciones: this.#opciones, respuestas: this.#respuestas }, this.#nombre, como);
  }

  #siguiente() {
    if (this.#estado !== "comprobada") return;
    this.#estado = "preparando";
    this.#pausaDada = false;
    this.#alSeguir();
    this.#poner();
    this.alAnotar();
  }
}
