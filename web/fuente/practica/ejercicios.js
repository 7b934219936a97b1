// Los ejercicios en la página: la tarea, la cuenta, «Siguiente ejercicio» y
// el final. Sus reglas (qué se teclea y cuándo, qué teclas pasan) son de
// tanda.js; aquí solo se ponen en los elementos. El avance va en la
// dirección (hechas, aciertos, los errores dados por seguros y una letra por
// tarea): al recargar se sigue en la misma tarea y con la misma cuenta; no se
// guarda nada. Al acabar, el resultado se da en un enlace, para el profesor.
import { enlaceDeEjercicios } from "../enlaces/enlace.js";
import { mostrarFinal, ocultarFinal } from "./final.js";

const $ = (id) => document.getElementById(id);

export class Ejercicios {
  #tanda;
  #nombre;
  #alComprobar;

  // alSiguiente(): «Siguiente ejercicio» pulsado. nombre: el del
  // estudiante, si se sabe (el de una plataforma de cursos);
  // alComprobar(tarea): cada tarea comprobada, con su respuesta y el avance;
  // true si llegó a la plataforma del curso.
  constructor(tanda, { alSiguiente, nombre = "", alComprobar = () => {} }) {
    this.#tanda = tanda;
    this.#nombre = nombre;
    this.#alComprobar = alComprobar;
    $("ejercicios").hidden = false;
    $("enlace-ejercicios").href = enlaceDeEjercicios(tanda.ejercicios);
    $("siguiente").onclick = alSiguiente;
    this.#contar();
    this.poner();
    if (!tanda.enCurso) this.#acabar();
  }

  recordar(texto) {
    $("aviso-de-ejercicio").textContent = texto;
  }

  // seguridad: lo seguro que estaba («seguro», «creo», «adivino»), o null;
  // respuesta: lo predicho, lo que dio el programa y los ms que tardó.
  comprobado(acierto, seguridad = null, respuesta = null) {
    const tanda = this.#tanda;
    const { opcion } = tanda.tarea;
    tanda.comprobado(acierto, seguridad, respuesta?.pasos ?? 0, respuesta?.error ?? "");
    const enlace = enlaceDeEjercicios(tanda.ejercicios, tanda.avance);
    history.replaceState(null, "", location.pathname + location.search + enlace);
    const enLaPlataforma = this.#alComprobar({
      numero: tanda.avance.hechas,
      opcion,
      respuesta: respuesta?.predicho ?? "",
      correcta: respuesta?.resultado ?? "",
      acierto,
      ms: respuesta?.ms ?? 0,
      pasos: respuesta?.pasos ?? 0,
      seguridad,
      error: respuesta?.error ?? "",
      avance: enlace.slice(1),
      aciertos: tanda.avance.aciertos,
      total: tanda.total,
      acabadas: !tanda.enCurso,
    });
    this.#contar();
    if (!tanda.enCurso) this.#acabar({ enfocar: true, enLaPlataforma: enLaPlataforma === true });
    const siguiente = $("siguiente");
    siguiente.hidden = !tanda.enCurso;
    if (tanda.enCurso) {
      siguiente.focus({ preventScroll: true });
      // Tras dibujarse el resultado, que puede alargar el terminal.
      requestAnimationFrame(() => siguiente.scrollIntoView({ block: "nearest" }));
    }
  }

  // La tarea en curso, como empieza: tras otra ejecución o «Siguiente».
  poner() {
    const tanda = this.#tanda;
    $("aviso-de-ejercicio").textContent = "";
    $("siguiente").hidden = true;
    $("tarea").textContent = tanda.enCurso ? `${tanda.titulo} Prediga el resultado antes de verlo.` : "";
  }

  cerrar() {
    $("ejercicios").hidden = true;
    ocultarFinal();
    $("siguiente").onclick = null;
  }

  #contar() {
    $("cuenta-de-aciertos").textContent = this.#tanda.cuenta;
  }

  #acabar(como = {}) {
    const { ejercicios } = this.#tanda;
    const { respuestas, pasos, errores } = this.#tanda.avance;
    mostrarFinal({ ...ejercicios, respuestas, pasos, errores }, this.#nombre, como);
  }
}
