// La página: un terminal y, dentro, una ejecución de bits16 tras otra; al
// lado, el panel que dibuja los bits de lo que el programa muestra. Lo que
// pasa y cuándo (el enlace, las teclas, cada ejecución, la predicción, el
// foco) lo decide vida.js; aquí cada efecto se lleva a sus elementos: el
// programa (programa.js), el panel, que ya ha hecho primera.js, el
// terminal (terminal.js), las partes que van aparte, los controles
// (controles.js) y el service worker (registro.js).
// Lo primero, antes que nada: ya hecho si la carpeta publicada pidió antes
// primera.js; en la página de un solo fichero, aquí. (Así, además, lo que
// las dos entradas comparten va en primera.js, sin un trozo de más.)
import "./primera.js";
import { ejecutar } from "../programa/programa.js";
import { loPrimero } from "./lo_primero.js";
import { delEnlace } from "./del_enlace.js";
import { ejerciciosDelPaquete } from "../profesor/del_paquete.js";
import { conectarControles } from "../controles.js";
import { Vida } from "../practica/vida.js";
import { aDemanda } from "../comun/a_demanda.js";
import { registrarServiceWorker } from "../registro.js";
import { enCalma, huboTecla } from "../comun/en_calma.js";
import { alIrALaExplicacion, quitarLaPrimeraPantalla, terminal } from "../programa/terminal.js";
import { Transcripcion } from "../programa/transcripcion.js";

const panel = loPrimero();
const $ = (id) => document.getElementById(id);
const transcripcion = new Transcripcion(document.querySelector("#transcripcion pre"));
const predecir = $("predecir");

function aviso(texto) {
  $("aviso-enlace").hidden = texto === null;
  if (texto !== null) $("motivo-enlace").textContent = texto;
}

const vista = {
  mostrar(texto) {
    terminal.write(texto, quitarLaPrimeraPantalla);
    transcripcion.escribir(texto);
  },
  // Las teclas de pantalla que sirven (estilo.css esconde las demás). Solo
  // si cambia: cada tecla pasa por aquí.
  teclas(estado) {
    const teclas = $("teclas");
    if (teclas.dataset.estado !== estado) teclas.dataset.estado = estado;
  },
  comoHabla(como) {
    Object.assign(panel, como);
    predecir.disabled = como.enEjercicios;
  },
  anotar: (anotacion) => panel.anotar(anotacion),
  anunciar: (texto) => panel.anunciar(texto),
  esperar: (anotacion) => panel.esperar(anotacion),
  redibujar: () => panel.redibujar(),
  callarAnuncios(siONo) {
    panel.sinAnunciar = siONo;
  },
  empezar() {
    $("fin").hidden = true;
    terminal.reset();
    panel.empezar();
    transcripcion.empezar();
  },
  terminar(texto) {
    $("motivo").textContent = texto;
    $("fin").hidden = false;
    quitarLaPrimeraPantalla();
    panel.terminar(texto);
  },
  fin(texto) {
    $("fin").hidden = texto === null;
  },
  aviso,
  enlaceMalo(texto) {
    terminal.reset();
    quitarLaPrimeraPantalla();
    aviso(texto);
    panel.vaciar(texto);
  },
  sinPrimeraPantalla: quitarLaPrimeraPantalla,
  entradaDelProfesor(visible) {
    $("entrada-del-profesor").hidden = !visible;
  },
  foco(donde, { aLaVista = false } = {}) {
    if (donde !== "terminal") return;
    terminal.focus();
    if (aLaVista) $("terminal").scrollIntoView({ block: "nearest" });
  },
  enCalma,
  huboTecla,
  registrar: registrarServiceWorker,
  guardarAvance(enlace) {
    history.replaceState(null, "", location.pathname + location.search + enlace);
  },
  ejecutar,
};

// Lo que va aparte y se pide al hacer falta: lo de un enlace, la
// predicción, «Paso a paso», qué error de siempre es, el material del
// profesor y un resultado a la vista (con su enlace).
const cargar = {
  enlace: delEnlace,
  prediccion: aDemanda(() =>
    import("../practica/prediccion.js").then(({ VistaDePrediccion }) => new VistaDePrediccion(vida)),
  ),
  pasos: aDemanda(() => import("../practica/pasos.js")),
  errores: aDemanda(() => import("../practica/errores.js")),
  profesor: aDemanda(() => import("../profesor/profesor.js")),
  resultado: aDemanda(() => import("../profesor/vista_de_clase.js")),
};

const vida = new Vida({
  vista,
  cargar,
  donde: { paquete: ejerciciosDelPaquete, hash: () => location.hash },
  ahora: () => performance.now(),
});

// F2 lleva a la explicación de la pantalla; desde ella, F2 o Esc vuelven.
const explicacion = $("explicacion");
alIrALaExplicacion(() => explicacion.focus());
explicacion.addEventListener("keydown", (evento) => {
  if (evento.key !== "F2" && evento.key !== "Escape") return;
  evento.preventDefault();
  terminal.focus();
});

const enviar = (datos) => vida.tecla(datos);
terminal.onData(enviar);
conectarControles({ enviar, empezar: () => vida.empezar() });
predecir.addEventListener("change", () => vida.ponerPredecir(predecir.checked));
// Marcada mientras cargaba la página, o al recargarla: cuenta desde ya.
if (predecir.checked) predecir.dispatchEvent(new Event("change"));

$("sin-enlace").addEventListener("click", () => {
  history.replaceState(null, "", location.pathname + location.search);
  vida.cambioDeEnlace();
});
window.addEventListener("hashchange", () => vida.cambioDeEnlace());
vida.cambioDeEnlace();
// Lo tecleado mientras se veía la primera pantalla del HTML (en_el_html.js),
// en orden, como si llegara ahora del terminal.
for (const datos of globalThis.bits16Tempranas?.() ?? []) enviar(datos);
