// El material del profesor, solo en su enlace (el de los ejercicios con
// «&profesor»): el enlace para los estudiantes, la hoja del estudiante (las
// tareas, cada una con sus casillas vacías), la hoja de respuestas, que
// sale de ejecutar todas las tareas en el programa, en la página, sin verse,
// y la tabla de la clase con los enlaces de resultado que pegue.
import { crear, descargar } from "../comun/elementos.js";
import { enlaceDeEjercicios } from "../enlaces/enlace.js";
import { enUnFichero, integridadDelCodigoDelPaquete, integridadDelPaquete } from "../programa/programa.js";
import { respuestasDe } from "../practica/sin_ver.js";
import { Cuantas, FormaNueva, FormaPrimera, enunciado } from "../comun/tareas.js";
import { claveDe, ejerciciosDe, esRepaso, listaDe, queEjercicios, sonPropios } from "../comun/ejercicios.js";
import { prepararOtros } from "./preparar.js";
import { binarioEnGrupos } from "../comun/textos.js";
import { enLaHoja } from "../practica/pregunta.js";
import { prepararLaClase } from "./vista_de_clase.js";

const $ = (id) => document.getElementById(id);

// Las casillas vacías de una respuesta: 16, de la posición 16 a la 1, o una
// para el valor en decimal.
function casillas(tarea) {
  if (tarea.opcion === 2)
    return crear("p", { class: "casilla-decimal" }, "Valor en decimal: ", crear("span", { class: "caja" }));
  const fila = crear("table", { class: "casillas-vacias" });
  const cabeza = crear("tr", {}, ...Array.from({ length: 16 }, (_, i) => crear("th", { scope: "col" }, `${16 - i}`)));
  const cajas = crear("tr", {}, ...Array.from({ length: 16 }, () => crear("td", {}, "")));
  fila.append(crear("caption", { class: "solo-lector" }, "Los 16 bits, de la posición 16 a la 1"), cabeza, cajas);
  return fila;
}

function imprimir(que) {
  document.body.dataset.imprimir = que;
  window.print();
}
window.addEventListener("afterprint", () => delete document.body.dataset.imprimir);

// El paquete SCORM: la página del paquete de esta versión (comprobada por su
// resumen) y su biblioteca de zip se piden solo aquí, al pulsar. El fichero
// solo no los lleva.
// El código que hace los paquetes, el de esta construcción por su resumen
// (el de otra versión publicada en el mismo sitio no se ejecuta), en un
// <script> que deja lo suyo en bits16Paquete.
function codigoDelPaquete() {
  if (globalThis.bits16Paquete) return Promise.resolve(globalThis.bits16Paquete);
  return new Promise((listo, mal) => {
    const script = crear("script", { src: "paquete_scorm.js", integrity: integridadDelCodigoDelPaquete ?? "" });
    script.onload = () => listo(globalThis.bits16Paquete);
    script.onerror = () => {
      script.remove();
      mal(new Error("paquete_scorm.js"));
    };
    document.head.append(script);
  });
}

async function hacerPaquete(ejercicios) {
  const estado = $("estado-del-paquete");
  if (enUnFichero) {
    estado.textContent =
      "El paquete se hace desde la página publicada (la carpeta en un servidor): esta página de un solo fichero no lo lleva dentro.";
    return;
  }
  const nota = $("nota-para-aprobar").value.trim();
  if (!/^(100|[1-9]?\d)$/.test(nota)) {
    estado.textContent = "La nota para aprobar es un número entero de 0 a 100: escríbalo y vuelva a pulsar.";
    return;
  }
  estado.textContent = "Haciendo el paquete…";
  try {
    const [{ paqueteScorm, nombreDelPaquete }, respuesta] = await Promise.all([
      codigoDelPaquete(),
      fetch("paquete.html", { integrity: integridadDelPaquete ?? "" }),
    ]);
    if (!respuesta.ok) throw new Error(`paquete.html: ${respuesta.status}`);
    const version = document.querySelector("footer").textContent.replace(/^bits16 /, "");
    const zip = new Blob([paqueteScorm(await respuesta.text(), ejercicios, version, Number(nota))], {
      type: "application/zip",
    });
    descargar(zip, nombreDelPaquete(ejercicios));
    estado.textContent = `Hecho: ${nombreDelPaquete(ejercicios)}, en sus descargas. Súbalo a la plataforma como un paquete SCORM.`;
  } catch (error) {
    console.warn("bits16: el paquete SCORM no se ha podido hacer:", error);
    estado.textContent =
      "No se ha podido hacer el paquete: compruebe la conexión (la página lo pide al servidor) y vuelva a pulsar.";
  }
}

// Lo que encabeza las hojas.
// Cuántas tareas, no: la hoja las dice tras la cabecera.
const cabeceraDe = (e) =>
  sonPropios(e)
    ? `${esRepaso(e) ? "Un repaso de lo fallado" : "Ejercicios propios del profesor"} (clave ${claveDe(e)})`
    : `S${queEjercicios({ ...ejerciciosDe(e), cuantas: Cuantas }).slice(1)}`;

// Cada enlace nuevo deja sin efecto la hoja que aún se estaba haciendo.
let vez = 0;

// Con el material del profesor abierto una vez, lo que solo él usa (la
// tabla, la hoja de cálculo, el paquete) también funciona sin red: el
// service worker lo guarda ahora, no en la primera visita de un estudiante.
function guardarLoDelProfesor() {
  if (enUnFichero || !("serviceWorker" in navigator)) return;
  navigator.serviceWorker.ready.then((registro) => registro.active?.postMessage("del-profesor")).catch(() => {});
}

// ejercicios: los del enlace del profesor (ejercicios.js).
export async function mostrarMaterial(ejercicios) {
  const lista = listaDe(ejercicios);
  const paraEstudiantes = new URL(enlaceDeEjercicios(ejercicios), location.href).href;
  const enlace = $("enlace-estudiantes");
  enlace.href = paraEstudiantes;
  enlace.textContent = paraEstudiantes;
  // Un enlace de antes sigue con sus tareas; se ofrece la forma de ahora.
  $("forma-primera").hidden = sonPropios(ejercicios) || ejercicios.forma !== FormaPrimera;
  const nueva = sonPropios(ejercicios)
    ? ""
    : new URL(enlaceDeEjercicios({ ...ejercicios, forma: FormaNueva }, { profesor: true }), location.href).href;
  $("enlace-forma-nueva").href = nueva;
  $("enlace-forma-nueva").textContent = nueva;
  const cabecera = `${cabeceraDe(ejercicios)}: ${lista.length} ejercicios.`;
  $("semilla-de-la-hoja").textContent = cabecera;
  $("semilla-de-la-hoja-del-estudiante").textContent = cabecera;
  $("tareas-del-estudiante").replaceChildren(
    ...lista.map((t) => crear("li", {}, crear("p", {}, enLaHoja(t)), casillas(t))),
  );
  $("imprimir-hoja").onclick = () => imprimir("respuestas");
  $("imprimir-hoja-del-estudiante").onclick = () => imprimir("estudiante");
  $("imprimir-clase").onclick = () => imprimir("clase");
  prepararLaClase(ejercicios);
  prepararOtros(ejercicios);
  $("estado-del-paquete").textContent = "";
  $("paquete-scorm").onclick = () => hacerPaquete(ejercicios);
  $("profesor").hidden = false;
  guardarLoDelProfesor();
  const esta = ++vez;
  // Sin ejecución que acabe, cada tarea dice que no tiene respuesta.
  const respuestas = await respuestasDe(lista).catch(() => []);
  if (esta !== vez) return;
  $("respuestas").replaceChildren(
    ...lista.map((tarea, i) => {
      const r = respuestas[i];
      const respuesta =
        r === undefined
          ? "Sin respuesta: el programa no llegó a ella."
          : tarea.opcion === 2
            ? `${r}`
            : `${binarioEnGrupos(r)} (${r})`;
      return crear("li", {}, `${enunciado(tarea)} ${respuesta}`);
    }),
  );
}

export function ocultarMaterial() {
  vez += 1;
  $("profesor").hidden = true;
  $("respuestas").replaceChildren();
  $("tareas-del-estudiante").replaceChildren();
}
