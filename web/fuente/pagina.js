// La página: un terminal y, dentro, una ejecución de bits16 tras otra; al
// lado, el panel que dibuja los bits de lo que el programa muestra. Aquí se
// juntan las piezas: el terminal (terminal.js), el programa (programa.js),
// el panel (panel.js), la predicción, los ejercicios y el material del
// profesor, los controles (controles.js) y el service worker (registro.js).
import { Cola } from "./cola.js";
import { conectarControles } from "./controles.js";
import { abrirCurso, ejerciciosDelPaquete, enlaceDelPaquete, nombreEnElCurso, tareaEnElCurso } from "./curso.js";
import { Ejercicios } from "./ejercicios.js";
import { leerEnlace } from "./enlace.js";
import { queError } from "./errores.js";
import { Prediccion, comoSeContesta, pidePrediccion, pregunta } from "./prediccion.js";
import { Panel } from "./panel.js";
import { mostrarMaterial, ocultarMaterial } from "./profesor.js";
import { NoHayPrograma, ejecutar } from "./programa.js";
import { registrarServiceWorker } from "./registro.js";
import { alIrALaExplicacion, terminal } from "./terminal.js";
import { SoloDelPrograma } from "./solo_del_programa.js";
import { Transcripcion } from "./transcripcion.js";
import { mostrarResultado, ocultarResultado } from "./vista_de_clase.js";

const $ = (id) => document.getElementById(id);
const panel = new Panel($("filas-de-bits"), $("parrafos"), $("anuncio"), $("breve"));
const transcripcion = new Transcripcion(document.querySelector("#transcripcion pre"));
// Lo que el programa muestra, en el terminal y en la transcripción: solo
// lo suyo, sin controles que manden en el terminal.
let salida = new SoloDelPrograma();
function mostrar(bytes) {
  const texto = salida.filtrar(bytes);
  terminal.write(texto);
  transcripcion.escribir(texto);
}

const codificador = new TextEncoder();
let cola = null; // la de la ejecución en marcha; null entre ejecuciones
let ejercicios = null;
let enlaceMalo = false;
// Dónde está el programa, según lo último que anotó: "menu", "linea" o
// "pausa"; null mientras no se sabe (aún no anotó, o va de camino).
let lugar = null;
const predecir = $("predecir");

// Las teclas de pantalla que sirven en cada lectura (estilo.css esconde las
// demás): en el menú, las opciones; al teclear una línea, cifras, signo,
// Retroceso e Intro; en la pausa, Seguir. Ninguna mientras se predice, ni
// donde los ejercicios no dejan teclear. Ninguna termina el programa por
// sorpresa.
function ponerTeclas() {
  let estado = lugar ?? "nada";
  if (cola === null) estado = "fin";
  else if (prediccion.esperando || (ejercicios !== null && !ejercicios.dejaTeclear())) estado = "nada";
  $("teclas").dataset.estado = estado;
}

// Sin ejemplos resueltos en los textos mientras se predice: podrían ser la
// respuesta.
function ponerPrediciendo() {
  panel.prediciendo = ejercicios?.enCurso === true || predecir.checked;
  panel.enEjercicios = ejercicios?.enCurso === true;
  panel.callado = panel.enEjercicios && !ejercicios.comprobada;
  predecir.disabled = panel.enEjercicios;
}

// El service worker, tras el primer menú: lo que guarda no se lleva la red
// que necesita el primer arranque.
let registrado = false;
function registrar() {
  if (registrado) return;
  registrado = true;
  setTimeout(registrarServiceWorker, 0);
}

// Lo que anota el programa y ya se ve: dice dónde está.
function recibir(anotacion) {
  if (anotacion.opcion === 0) registrar();
  lugar = anotacion.opcion === 0 ? "menu" : anotacion.hecha ? "pausa" : "linea";
  // La pregunta y su veredicto se van con su opción; en los ejercicios, con
  // «Siguiente ejercicio».
  if (anotacion.opcion === 0 && !ejercicios?.protege) prediccion.olvidar();
  ponerPrediciendo();
  panel.anotar(anotacion);
  ejercicios?.alAnotar();
  ponerTeclas();
}

function pide(anotacion) {
  if (ejercicios?.enCurso) return ejercicios.pide(anotacion);
  return predecir.checked && pidePrediccion(anotacion);
}

// El resultado se retiene: el programa no sigue hasta que se suelte.
function retener(anotacion) {
  cola.detener();
  const tarea = ejercicios?.enCurso ? ejercicios.tarea : null;
  const texto = pregunta(anotacion, tarea);
  prediccion.retener(anotacion, texto, tarea, tarea ? ejercicios.vistasDeSuOpcion : 0);
  const como = comoSeContesta(anotacion.opcion === 2);
  panel.anunciar(tarea ? `${ejercicios.titulo} ${texto} ${como}` : `${texto} ${como}`);
  ponerTeclas();
}

// Comprobada (o soltada) una predicción, se ve lo retenido, tal como llegó.
const prediccion = new Prediccion((retenida, acierto, seguridad, respuesta) => {
  for (const trozo of retenida.bytes) mostrar(trozo);
  const enCurso = ejercicios?.enCurso === true;
  if (acierto !== null && enCurso) ejercicios.comprobado(acierto, seguridad, respuesta);
  recibir(retenida.anotacion);
  for (const a of retenida.anotaciones) recibir(a);
  cola?.seguir();
  if (!enCurso) {
    terminal.focus();
    $("terminal").scrollIntoView({ block: "nearest" });
  }
}, queError);

// F2 lleva a la explicación de la pantalla; desde ella, F2 o Esc vuelven.
const explicacion = $("explicacion");
alIrALaExplicacion(() => explicacion.focus());
explicacion.addEventListener("keydown", (evento) => {
  if (evento.key !== "F2" && evento.key !== "Escape") return;
  evento.preventDefault();
  terminal.focus();
});

function terminar(texto = "El programa ha terminado.") {
  if (cola === null) return;
  cola = null;
  lugar = null;
  prediccion.olvidar();
  ponerTeclas();
  $("motivo").textContent = texto;
  $("fin").hidden = false;
  panel.terminar(texto);
  terminal.focus();
}

function empezar() {
  $("fin").hidden = true;
  terminal.reset();
  panel.empezar();
  transcripcion.empezar();
  salida = new SoloDelPrograma();
  prediccion.olvidar();
  lugar = null;
  const propia = new Cola();
  cola = propia;
  // Lo que llega de una ejecución anterior ya no cuenta.
  const enMarcha = () => cola === propia;
  ejercicios?.reanudar();
  ponerTeclas();
  const lanzado = ejecutar(propia, {
    escribir: (bytes) => {
      if (enMarcha() && !prediccion.guardar(bytes)) mostrar(bytes);
    },
    anotar: (anotacion) => {
      if (!enMarcha() || prediccion.guardarAnotacion(anotacion)) return;
      if (pide(anotacion)) retener(anotacion);
      else recibir(anotacion);
    },
    alTerminar: () => {
      if (enMarcha()) terminar();
    },
    // Un fallo del módulo (se abortó, sin memoria, sin WebAssembly): se dice,
    // y se puede empezar de nuevo como tras un final cualquiera.
    fallar: (error, texto = "Algo ha fallado y el programa se ha detenido.") => {
      if (!enMarcha()) return;
      console.warn("bits16 se ha detenido:", error);
      terminar(texto);
    },
  });
  if (!lanzado) terminar(NoHayPrograma);
  terminal.focus();
}

// Lo tecleado, lo que llega de un teclado de pantalla o de un método de
// entrada, y las teclas de abajo: todo llega igual al programa, salvo
// mientras se espera una predicción, que va antes, y en los ejercicios,
// donde solo la pausa tras un veredicto recibe una tecla (una sola: ni un
// segundo código ni una tecla de más llegan al menú).
function enviar(datos) {
  if (enlaceMalo) return;
  if (cola === null) {
    empezar();
  } else if (prediccion.esperando) {
    prediccion.recordar();
  } else if (ejercicios?.protege && !ejercicios.dejaTeclear()) {
    ejercicios.recordar();
  } else if (ejercicios?.protege) {
    // Una sola tecla, la de la pausa: ni un segundo código ni otra de más.
    lugar = null;
    ponerTeclas();
    cola.poner(codificador.encode(" "));
  } else {
    cola.poner(codificador.encode(datos));
  }
}
terminal.onData(enviar);

conectarControles({ enviar, empezar });
predecir.addEventListener("change", () => {
  // Ya sin predecir, lo retenido se ve en seguida.
  if (!predecir.checked && !ejercicios?.enCurso) prediccion.soltar();
  ponerPrediciendo();
  panel.redibujar();
});

// Lo que trae el enlace: un guion, unos ejercicios, su material del
// profesor, o nada. Uno que no vale se dice, y no se ejecuta nada hasta que
// se elija usar la página sin él. Un enlace cambiado con la página abierta
// manda en el acto.
const teclearEnElPrograma = (texto) => cola?.poner(codificador.encode(texto));
function olvidarEnlace() {
  cola = null;
  ejercicios?.cerrar();
  ejercicios = null;
  ocultarMaterial();
  ocultarResultado();
  prediccion.olvidar();
  enlaceMalo = false;
  predecir.disabled = false;
  $("aviso-enlace").hidden = true;
  $("fin").hidden = true;
}
function segunElEnlace() {
  olvidarEnlace();
  // En un paquete para una plataforma de cursos, los ejercicios son los suyos.
  const enlace = ejerciciosDelPaquete === null ? leerEnlace(location.hash) : enlaceDelPaquete(location.hash);
  if (enlace.tipo === "malo") {
    enlaceMalo = true;
    terminal.reset();
    ponerTeclas();
    $("motivo-enlace").textContent = `${enlace.motivo} No se ha ejecutado nada.`;
    $("aviso-enlace").hidden = false;
    return;
  }
  if (enlace.tipo === "resultado") mostrarResultado(enlace);
  else if (enlace.tipo === "ejercicios" && enlace.profesor) mostrarMaterial(enlace.semilla, enlace.opciones);
  else if (enlace.tipo === "ejercicios") {
    ejercicios = new Ejercicios(enlace, {
      teclear: teclearEnElPrograma,
      lugar: () => lugar,
      alSeguir: () => prediccion.olvidar(),
      nombre: nombreEnElCurso(),
      alComprobar: tareaEnElCurso,
    });
  }
  ponerPrediciendo();
  empezar();
  if (enlace.tipo === "guion") teclearEnElPrograma(enlace.teclas);
}
$("sin-enlace").addEventListener("click", () => {
  history.replaceState(null, "", location.pathname + location.search);
  segunElEnlace();
});
window.addEventListener("hashchange", segunElEnlace);
abrirCurso();
segunElEnlace();
