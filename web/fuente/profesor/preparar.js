// «Preparar otros ejercicios», en el material del profesor: de una semilla,
// con las opciones, cuántas tareas y si llevan casos que sorprenden, o las
// tareas que escriba el profesor. Lo que hace es el enlace del profesor de
// esos ejercicios, leído como cualquier otro: lo que no vale se dice, y no
// se va a ninguna parte.
import { FormaNueva, Todas } from "../comun/tareas.js";
import { MaximoDeTareas, MinimoDeTareas, sonPropios } from "../comun/ejercicios.js";
import { enlaceDeEjercicios, leerEnlace } from "../enlaces/enlace.js";
import { leerPropias } from "../comun/propias.js";

const $ = (id) => document.getElementById(id);

// El enlace, si vale; si no, el motivo en su sitio y el foco en él, para
// quien lo oye con un lector de pantalla.
function ir(enlace, estado) {
  const leido = leerEnlace(enlace);
  if (leido.tipo === "malo") {
    estado.textContent = leido.motivo;
    estado.focus();
    return;
  }
  estado.textContent = "";
  location.hash = enlaceDeEjercicios(leido, { profesor: true });
}

// Con los de ahora puestos, para cambiar desde ellos.
export function prepararOtros(ejercicios) {
  const semilla = $("preparar-semilla");
  const cuantas = $("preparar-cuantas");
  const sorpresas = $("preparar-sorpresas");
  const opciones = Todas.map((o) => $(`preparar-opcion-${o}`));
  const propias = $("tareas-propias");
  cuantas.min = `${MinimoDeTareas}`;
  cuantas.max = `${MaximoDeTareas}`;
  if (!sonPropios(ejercicios)) {
    semilla.value = `${ejercicios.semilla}`;
    cuantas.value = `${ejercicios.cuantas}`;
    sorpresas.checked = ejercicios.sorpresas;
    opciones.forEach((caja, i) => (caja.checked = ejercicios.opciones.includes(i + 1)));
  } else propias.value = ejercicios.propias.replaceAll(";", "\n");
  $("estado-de-la-semilla").textContent = "";
  $("estado-de-las-propias").textContent = "";
  $("de-una-semilla").onsubmit = (evento) => {
    evento.preventDefault();
    const elegidas = Todas.filter((_, i) => opciones[i].checked).join("");
    // Como en el enlace, para que lo que no vale se diga como allí.
    const enlace = `#ejercicios=${encodeURIComponent(semilla.value.trim())}&opciones=${elegidas}&forma=${FormaNueva}&cuantas=${encodeURIComponent(cuantas.value.trim())}${sorpresas.checked ? "" : "&sorpresas=no"}&profesor`;
    if (elegidas === "") {
      $("estado-de-la-semilla").textContent = "Elija al menos una opción.";
      $("estado-de-la-semilla").focus();
      return;
    }
    ir(enlace, $("estado-de-la-semilla"));
  };
  $("de-tareas-propias").onsubmit = (evento) => {
    evento.preventDefault();
    const estado = $("estado-de-las-propias");
    const { motivo } = leerPropias(propias.value);
    if (motivo) {
      estado.textContent = motivo;
      estado.focus();
    } else ir(`#propias=${encodeURIComponent(propias.value)}&profesor`, estado);
  };
}
