// Al acabar unos ejercicios: el resultado del estudiante en un enlace, con
// su nombre si lo da, para que llegue al profesor. El nombre va solo en el
// enlace: no se guarda en ningún sitio.
import { enlaceDeResultado, limpiarNombre } from "../enlaces/resultado.js";

const $ = (id) => document.getElementById(id);

// Copiar con el portapapeles; sin él (otra página, un navegador antiguo),
// seleccionando el enlace como lo haría la persona.
async function copiar(enlace) {
  try {
    await navigator.clipboard.writeText(enlace.href);
    return true;
  } catch {
    const rango = document.createRange();
    rango.selectNodeContents(enlace);
    const seleccion = getSelection();
    seleccion.removeAllRanges();
    seleccion.addRange(rango);
    return document.execCommand("copy");
  }
}

// respuestas: una letra por tarea, o null si el avance llegó en un enlace
// de antes, que no decía cuáles se acertaron.
// enfocar: al acabar la última tarea, el foco va a lo que dice del enlace,
// como iría a «Siguiente ejercicio» (no al abrir un enlace ya acabado); no
// al nombre, que en un teléfono abriría el teclado sin pedirlo.
// enLaPlataforma: la nota ya llegó a la plataforma del curso.
export function mostrarFinal(
  { respuestas, pasos, errores, ...ejercicios },
  nombreDado = "",
  { enfocar = false, enLaPlataforma = false } = {},
) {
  const final = $("final");
  const nombre = $("nombre");
  const enlace = $("enlace-resultado");
  const copiado = $("copiado");
  $("sin-resultado").hidden = respuestas !== null;
  $("con-resultado").hidden = respuestas === null;
  final.hidden = false;
  if (respuestas === null) return;
  const poner = () => {
    enlace.href = new URL(
      enlaceDeResultado({ ...ejercicios, respuestas, pasos, errores, nombre: nombre.value }),
      location.href,
    ).href;
    enlace.textContent = enlace.href;
    copiado.textContent = "";
  };
  $("para-el-profesor").textContent = enLaPlataforma
    ? "Su resultado ya está en la plataforma del curso. Si el profesor lo pide también así, este es el enlace:"
    : "Su resultado, en un enlace para dárselo al profesor (en un correo, en el aula virtual…):";
  nombre.value = limpiarNombre(nombreDado);
  nombre.oninput = poner;
  poner();
  // Sin moverse: el veredicto de la última tarea sigue a la vista.
  if (enfocar) $("para-el-profesor").focus({ preventScroll: true });
  $("copiar-resultado").onclick = async () => {
    copiado.textContent = (await copiar(enlace))
      ? "Copiado: péguelo donde le diga el profesor."
      : "No se ha podido copiar: seleccione el enlace (o manténgalo pulsado) y cópielo.";
  };
}

export function ocultarFinal() {
  $("final").hidden = true;
}
