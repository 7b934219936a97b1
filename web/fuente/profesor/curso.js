// La página dentro de un paquete para una plataforma de cursos: sus
// ejercicios van en la página misma (<meta name="bits16-ejercicios">), y lo
// que se hace llega a la plataforma por lo que deja el código del paquete en
// globalThis.bits16Curso. Sin plataforma, los ejercicios van igual, y se
// dice que el resultado no llegará a ella. Fuera de un paquete, nada de esto
// hace nada.
import { leerEnlace } from "../enlaces/enlace.js";
import { limpiarNombre } from "../enlaces/resultado.js";
import { mismosEjercicios } from "../comun/ejercicios.js";
import { ejerciciosDelPaquete } from "./del_paquete.js";

let curso = null;
let datos = null;
// El avance de estos ejercicios (como va tras «#»): el que guardó la
// plataforma al empezar y, luego, el de cada tarea comprobada. Un enlace
// cambiado con la página abierta (el del resultado, al pulsarlo) sigue con
// él, no con lo que la plataforma tenía al empezar.
let avance = "";

// Lo que se avisa, cada frase una vez.
const avisado = new Set();
function avisar(lineas) {
  const aviso = document.getElementById("aviso-del-curso");
  for (const linea of lineas) avisado.add(linea);
  aviso.textContent = [...avisado].join(" ");
  aviso.hidden = avisado.size === 0;
}

// Una vez, al cargar la página del paquete: empieza la sesión con la plataforma.
export function abrirCurso() {
  if (ejerciciosDelPaquete === null) return;
  curso = globalThis.bits16Curso ?? null;
  if (curso === null) {
    avisar([
      "No se ha encontrado la plataforma del curso: los ejercicios funcionan igual, pero el resultado no llegará a ella. Al final, copie el enlace del resultado y déselo al profesor.",
    ]);
    return;
  }
  datos = curso.empezar();
  avance = datos.suspendido ?? "";
  avisar([...datos.errores, ...curso.tomarAvisos()]);
  if (datos.modo && datos.modo !== "normal") {
    // Un modo que la norma no tiene no se repite: viene de la plataforma.
    const modo =
      new Map([
        ["browse", "para echarles un vistazo"],
        ["review", "para revisarlos"],
      ]).get(datos.modo) ?? "en un modo que no es el de siempre";
    avisar([`La plataforma abre estos ejercicios ${modo}: esta vez no guarda nada de lo que se haga.`]);
  }
  addEventListener("pagehide", () => curso.salir());
}

// El nombre del estudiante en la plataforma, si lo dio, como texto bien
// formado: el de una plataforma mal hecha también.
export const nombreEnElCurso = () => limpiarNombre(datos?.nombre ?? "");

// Los ejercicios del paquete, con su avance: el de esta visita o, sin él
// (sin plataforma, al recargar), el de la dirección; si no es de estos
// ejercicios, desde el principio.
export function enlaceDelPaquete(hash) {
  const base = leerEnlace(`#${ejerciciosDelPaquete}`);
  const esteConjunto = (e) => e.tipo === "ejercicios" && !e.profesor && mismosEjercicios(e, base);
  for (const candidato of [avance ? `#${avance}` : "", hash]) {
    const enlace = leerEnlace(candidato);
    if (esteConjunto(enlace)) return enlace;
  }
  return base;
}

// Una tarea comprobada, para la plataforma: lo que se guardó o no. true si
// llegó entera a ella.
export function tareaEnElCurso(tarea) {
  avance = tarea.avance;
  if (curso === null) return false;
  const fallos = curso.tarea(tarea);
  avisar([...fallos, ...curso.tomarAvisos()]);
  return curso.guarda && fallos.length === 0;
}
