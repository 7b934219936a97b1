// La vista de unos ejercicios: la tarea, la cuenta, «Siguiente ejercicio» y
// el final. Qué se pone y cuándo es de vida.js y de tanda.js; aquí solo se
// lleva a los elementos.
import { mostrarFinal, ocultarFinal } from "./final.js";

const $ = (id) => document.getElementById(id);

export class VistaDeEjercicios {
  // href: el enlace de los ejercicios; alSiguiente(): «Siguiente ejercicio» pulsado.
  abrir(href, alSiguiente) {
    $("ejercicios").hidden = false;
    $("enlace-ejercicios").href = href;
    $("siguiente").onclick = alSiguiente;
  }

  // La tarea en curso, como empieza (tras otra ejecución o «Siguiente»).
  poner(texto) {
    $("aviso-de-ejercicio").textContent = "";
    $("siguiente").hidden = true;
    $("tarea").textContent = texto;
  }

  recordar(texto) {
    $("aviso-de-ejercicio").textContent = texto;
  }

  contar(cuenta) {
    $("cuenta-de-aciertos").textContent = cuenta;
  }

  // Tras un veredicto: «Siguiente ejercicio», con el foco.
  aSiguiente() {
    const siguiente = $("siguiente");
    siguiente.hidden = false;
    siguiente.focus({ preventScroll: true });
    // Tras dibujarse el resultado, que puede alargar el terminal.
    requestAnimationFrame(() => siguiente.scrollIntoView({ block: "nearest" }));
  }

  // Al acabar (final.js): el resultado en un enlace; repaso: { enlace,
  // texto } del repaso de lo fallado, o null.
  acabar(final, nombre, como, repaso = null) {
    $("siguiente").hidden = true;
    mostrarFinal(final, nombre, como);
    $("repaso").hidden = repaso === null;
    $("que-repasar").textContent = repaso?.texto ?? "";
    $("enlace-repaso").href = repaso?.enlace ?? "#";
  }

  cerrar() {
    $("ejercicios").hidden = true;
    ocultarFinal();
    $("siguiente").onclick = null;
  }
}
