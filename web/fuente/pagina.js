// La página: un terminal y, dentro, una ejecución de bits16 tras otra; al
// lado, el panel que dibuja los bits de lo que el programa muestra. Aquí se
// juntan las piezas: el programa (programa.js), el panel, que ya ha hecho
// arranque.js, lo que usa un enlace (del_enlace.js, primero: así llega
// mientras se abre el terminal), el terminal (terminal.js), la predicción,
// los ejercicios y el material del profesor, los controles (controles.js) y
// el service worker (registro.js). Las reglas (a quién va cada tecla, qué se
// retiene, qué teclean los ejercicios) son de leccion.js: aquí solo se
// llevan a los elementos.
import { NoHayPrograma, ejecutar } from "./programa/programa.js";
import { panel } from "./arranque.js";
import { delEnlace, sinEnlace } from "./del_enlace.js";
import { ejerciciosDelPaquete } from "./profesor/del_paquete.js";
import { Cola } from "./programa/cola.js";
import { conectarControles } from "./controles.js";
import { Leccion } from "./practica/leccion.js";
import { comoSeContesta, pregunta } from "./practica/pregunta.js";
import { registrarServiceWorker } from "./registro.js";
import { enCalma, huboTecla } from "./comun/en_calma.js";
import { alIrALaExplicacion, quitarLaPrimeraPantalla, terminal } from "./programa/terminal.js";
import { SoloDelPrograma } from "./programa/solo_del_programa.js";
import { Transcripcion } from "./programa/transcripcion.js";

const $ = (id) => document.getElementById(id);
const transcripcion = new Transcripcion(document.querySelector("#transcripcion pre"));
// Lo que el programa muestra, en el terminal y en la transcripción: solo
// lo suyo, sin controles que manden en el terminal.
let salida = new SoloDelPrograma();
function mostrar(bytes) {
  const texto = salida.filtrar(bytes);
  terminal.write(texto, quitarLaPrimeraPantalla);
  transcripcion.escribir(texto);
}

const codificador = new TextEncoder();
const leccion = new Leccion();
let cola = null; // la de la ejecución en marcha; null entre ejecuciones
let ejercicios = null; // los elementos de los ejercicios, si los hay
const predecir = $("predecir");

// Las teclas de pantalla que sirven en cada lectura (estilo.css esconde las
// demás): en el menú, las opciones; al teclear una línea, cifras, signo,
// Retroceso e Intro; en la pausa, Seguir. Ninguna mientras se predice, ni
// donde los ejercicios no dejan teclear. Ninguna termina el programa por
// sorpresa.
function ponerTeclas() {
  // Solo si cambia: cada tecla pasa por aquí, y sin cambio no hay por qué
  // tocar el documento.
  const teclas = $("teclas");
  if (teclas.dataset.estado !== leccion.teclas) teclas.dataset.estado = leccion.teclas;
}

function ponerPrediciendo() {
  Object.assign(panel, leccion.panel);
  predecir.disabled = panel.enEjercicios;
}

// El service worker, tras el primer menú, con la página en calma: lo que
// guarda no se lleva la red del primer arranque ni se cruza con la
// respuesta a una tecla.
let registroPedido = false;
function pedirElRegistro(anotacion) {
  if (registroPedido || anotacion.opcion !== 0) return;
  registroPedido = true;
  enCalma(registrarServiceWorker);
}

// Lo que anota el programa y ya se ve: dice dónde está, y los ejercicios
// pueden teclear.
function recibir(anotacion) {
  ver(anotacion, leccion.recibir(anotacion));
}

function ver(anotacion, { olvidar, teclear }) {
  pedirElRegistro(anotacion);
  if (olvidar) prediccion?.olvidar();
  ponerPrediciendo();
  panel.anotar(anotacion);
  if (teclear !== null) teclearEnElPrograma(teclear);
  ponerTeclas();
}

// El resultado se retiene: el programa no sigue hasta que se suelte.
function preguntar() {
  // Lo que dirá qué error de siempre es, ya pedido mientras se contesta.
  import("./practica/errores.js").catch(() => {});
  cola.detener();
  const retenida = leccion.retenida;
  const { anotacion, tarea, pasosDeMenos } = retenida;
  const texto = pregunta(anotacion, tarea);
  const como = comoSeContesta(anotacion.opcion === 2);
  panel.anunciar(tarea ? `${leccion.tanda.titulo} ${texto} ${como}` : `${texto} ${como}`);
  panel.esperar(anotacion);
  ponerTeclas();
  // Si lo retenido se soltó o se olvidó mientras llegaba la predicción, ya
  // no hay qué preguntar; si no llega, se dice y se ve lo retenido.
  const sigue = () => leccion.retenida === retenida;
  conLaPrediccion().then(
    (p) => sigue() && p.retener(anotacion, texto, tarea, pasosDeMenos),
    (error) => {
      if (!sigue()) return;
      sinConexion(error);
      alSoltar(null);
    },
  );
}

// Comprobada (o soltada) una predicción, se ve lo retenido, tal como llegó.
function alSoltar(acierto, seguridad = null, respuesta = null) {
  const retenida = leccion.soltar();
  if (retenida === null) return;
  for (const trozo of retenida.bytes) mostrar(trozo);
  const enCurso = leccion.tanda?.enCurso === true;
  if (acierto !== null && enCurso) ejercicios.comprobado(acierto, seguridad, respuesta);
  recibir(retenida.anotacion);
  for (const a of retenida.anotaciones) recibir(a);
  cola?.seguir();
  if (!enCurso) {
    terminal.focus();
    $("terminal").scrollIntoView({ block: "nearest" });
  }
}
// Sin predecir ya, lo retenido se ve en seguida, se hubiera hecho ya la
// pregunta o no.
function soltarLoRetenido() {
  prediccion?.olvidar();
  alSoltar(null);
}

// La predicción va aparte (prediccion.js): se pide al marcar «Predecir», con
// unos ejercicios, al retener un resultado y tras la primera tecla, con la
// página en calma. Hasta que llega no hay pregunta que olvidar ni recordar.
let prediccion = null;
let pedidaLaPrediccion = null;
function conLaPrediccion() {
  pedidaLaPrediccion ??= import("./practica/prediccion.js").then(
    ({ Prediccion }) => (prediccion = new Prediccion(alSoltar, queError)),
    (error) => {
      pedidaLaPrediccion = null;
      throw error;
    },
  );
  return pedidaLaPrediccion;
}
const pedirLaPrediccion = () => conLaPrediccion().catch(() => {});

// Lo que no usa cada estudiante va aparte y se pide al hacer falta: el
// material del profesor y un resultado a la vista (con su enlace), y lo que
// solo usa predecir (la predicción misma; qué error de siempre es; «Paso a
// paso», que pide prediccion.js), que se pide también tras la primera
// tecla, con la página en calma.
const sinConexion = (error) => {
  console.warn("bits16: no se ha podido cargar una parte de la página:", error);
  $("motivo-enlace").textContent =
    "No se ha podido cargar esta parte de la página: compruebe la conexión y vuelva a cargarla.";
  $("aviso-enlace").hidden = false;
};
const delProfesor = () => import("./profesor/profesor.js").catch(sinConexion);
const deUnResultado = () => import("./profesor/vista_de_clase.js").catch(sinConexion);
function queError(...datos) {
  return import("./practica/errores.js").then((m) => m.queError(...datos));
}
// Tras una tecla: lo que solo usa predecir, con la página en calma, una vez.
let pedidasLasAyudas = false;
function pedirLasAyudas() {
  huboTecla();
  if (pedidasLasAyudas) return;
  pedidasLasAyudas = true;
  enCalma(() => {
    import("./practica/errores.js").catch(() => {});
    conLaPrediccion().then(
      (p) => p.prepararPasos(),
      () => {},
    );
  });
}
// Un enlace cambiado mientras llegaba lo pedido para el anterior no lo muestra.
let vezDelEnlace = 0;
let materialAbierto = null;
let resultadoAbierto = null;
const siSigue = (vez, hacer) => (modulo) => {
  if (modulo !== undefined && vez === vezDelEnlace) hacer(modulo);
};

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
  leccion.terminar();
  prediccion?.olvidar();
  ponerTeclas();
  $("motivo").textContent = texto;
  $("fin").hidden = false;
  quitarLaPrimeraPantalla();
  panel.terminar(texto);
  terminal.focus();
}

function empezar() {
  $("fin").hidden = true;
  terminal.reset();
  panel.empezar();
  transcripcion.empezar();
  salida = new SoloDelPrograma();
  prediccion?.olvidar();
  const propia = new Cola();
  cola = propia;
  // Lo que llega de una ejecución anterior ya no cuenta.
  const enMarcha = () => cola === propia;
  leccion.empezar();
  if (leccion.tanda?.enCurso) ejercicios.poner();
  ponerTeclas();
  const lanzado = ejecutar(propia, {
    escribir: (bytes) => {
      if (enMarcha() && !leccion.escribir(bytes)) mostrar(bytes);
    },
    anotar: (anotacion) => {
      if (!enMarcha()) return;
      const decision = leccion.anotar(anotacion);
      if (decision.que === "pregunta") preguntar();
      else if (decision.que === "vista") ver(anotacion, decision);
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
  if (teclasEnEspera !== null) {
    teclasEnEspera.push(datos);
    return;
  }
  const tecla = leccion.tecla(datos);
  if (tecla.a === "empezar") empezar();
  else if (tecla.a === "prediccion") prediccion?.recordar();
  else if (tecla.a === "tanda") ejercicios.recordar(tecla.texto);
  else if (tecla.a === "programa") {
    pedirLasAyudas();
    ponerTeclas();
    cola.poner(codificador.encode(tecla.bytes));
  }
}
terminal.onData(enviar);

conectarControles({ enviar, empezar });
predecir.addEventListener("change", () => {
  // Ya sin predecir, lo retenido se ve en seguida.
  if (predecir.checked) pedirLaPrediccion();
  if (leccion.ponerPredecir(predecir.checked)) soltarLoRetenido();
  ponerPrediciendo();
  panel.redibujar();
});
// Marcada mientras cargaba la página, o al recargarla: cuenta desde ya.
if (predecir.checked) predecir.dispatchEvent(new Event("change"));

// Lo que trae el enlace: un guion, unos ejercicios, su material del
// profesor, o nada. Uno que no vale se dice, y no se ejecuta nada hasta que
// se elija usar la página sin él. Un enlace cambiado con la página abierta
// manda en el acto.
function teclearEnElPrograma(texto) {
  pedirLasAyudas();
  cola?.poner(codificador.encode(texto));
}
function olvidarEnlace() {
  cola = null;
  ejercicios?.cerrar();
  ejercicios = null;
  leccion.cambiarDeEnlace();
  vezDelEnlace += 1;
  materialAbierto?.ocultarMaterial();
  resultadoAbierto?.ocultarResultado();
  prediccion?.olvidar();
  predecir.disabled = false;
  $("aviso-enlace").hidden = true;
  $("fin").hidden = true;
}
function segunElEnlace() {
  olvidarEnlace();
  // La entrada al material del profesor, solo en la página sin enlace: la de
  // unos ejercicios es de un estudiante.
  $("entrada-del-profesor").hidden = !sinEnlace();
  // Hasta que se sepa qué trae, lo tecleado espera (no empieza nada por su cuenta).
  teclasEnEspera ??= [];
  const vez = vezDelEnlace;
  if (sinEnlace()) conElEnlace(null, { tipo: "nada" });
  else
    delEnlace().then(
      siSigue(vez, (m) =>
        // En un paquete para una plataforma de cursos, los ejercicios son los suyos.
        conElEnlace(m, ejerciciosDelPaquete === null ? m.leerEnlace(location.hash) : m.enlaceDelPaquete(location.hash)),
      ),
      (error) => {
        if (vez !== vezDelEnlace) return;
        // Sin él no se ejecuta nada: no queda un menú que no responde.
        teclasEnEspera = null;
        quitarLaPrimeraPantalla();
        sinConexion(error);
      },
    );
}
function conElEnlace(m, enlace) {
  if (enlace.tipo === "malo") {
    leccion.cambiarDeEnlace({ malo: true });
    terminal.reset();
    quitarLaPrimeraPantalla();
    ponerTeclas();
    $("motivo-enlace").textContent = `${enlace.motivo} No se ha ejecutado nada.`;
    panel.vaciar(`${enlace.motivo} No se ha ejecutado nada.`);
    $("aviso-enlace").hidden = false;
    soltarLasTeclas();
    return;
  }
  const vez = vezDelEnlace;
  if (enlace.tipo === "resultado")
    deUnResultado().then(
      siSigue(vez, (r) => {
        resultadoAbierto = r;
        r.mostrarResultado(enlace);
      }),
    );
  else if (enlace.tipo === "ejercicios" && enlace.profesor)
    delProfesor().then(
      siSigue(vez, (p) => {
        materialAbierto = p;
        p.mostrarMaterial(m.ejerciciosDe(enlace));
      }),
    );
  else if (enlace.tipo === "ejercicios") {
    leccion.cambiarDeEnlace({ tanda: new m.Tanda(enlace) });
    pedirLaPrediccion();
    ejercicios = new m.Ejercicios(leccion.tanda, {
      alSiguiente: siguiente,
      nombre: m.nombreEnElCurso(),
      alComprobar: m.tareaEnElCurso,
    });
  }
  ponerPrediciendo();
  empezar();
  if (enlace.tipo === "guion") teclearEnElPrograma(enlace.teclas);
  soltarLasTeclas();
}
// Lo tecleado mientras se leía el enlace, ya con su ejecución, en orden.
let teclasEnEspera = null;
function soltarLasTeclas() {
  const teclas = teclasEnEspera ?? [];
  teclasEnEspera = null;
  for (const datos of teclas) enviar(datos);
}
// «Siguiente ejercicio»: la tarea anterior se va y la siguiente se teclea
// en cuanto el programa está en el menú.
function siguiente() {
  const sigue = leccion.siguiente();
  if (sigue === null) return;
  prediccion?.olvidar();
  ejercicios.poner();
  if (sigue.teclear !== null) teclearEnElPrograma(sigue.teclear);
  ponerTeclas();
}
$("sin-enlace").addEventListener("click", () => {
  history.replaceState(null, "", location.pathname + location.search);
  segunElEnlace();
});
window.addEventListener("hashchange", segunElEnlace);
segunElEnlace();
// Lo tecleado mientras se veía la primera pantalla del HTML (tempranas.js),
// en orden, como si llegara ahora del terminal.
for (const datos of globalThis.bits16Tempranas?.() ?? []) enviar(datos);
