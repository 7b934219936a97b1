// La página: un terminal de xterm.js y, dentro, una ejecución de bits16 tras
// otra; al lado, el panel que dibuja los bits de lo que el programa muestra.
// Cada ejecución es un módulo nuevo, con todo su estado desde cero, sobre el
// mismo WebAssembly compilado una sola vez.
import { FitAddon } from "@xterm/addon-fit";
import { Terminal } from "@xterm/xterm";

import { Cola } from "./cola.js";
import { Panel } from "./panel.js";

// En la página de un solo fichero, el WebAssembly viene dentro, en base64
// (lo pone construir.js); en la carpeta publicada, es null y se pide.
/* global INCRUSTADO, crearBits16 */
const incrustado = INCRUSTADO;

// Como un terminal de 80 x 24 mientras quepa; en una pantalla estrecha, las
// columnas que quepan con una letra que aún se lee, y las líneas largas
// siguen en la fila de abajo.
const Columnas = 80;
const Filas = 24;
const LetraMayor = 15;
const LetraMenor = 12;

const terminal = new Terminal({
  cols: Columnas,
  rows: Filas,
  convertEol: true, // "\n" es un fin de línea entero, como en un terminal
  cursorBlink: true,
  fontFamily: "monospace",
  fontSize: LetraMayor,
  scrollback: 0, // cada pantalla empieza limpia: sin barra que quite sitio
});
const ajuste = new FitAddon();
terminal.loadAddon(ajuste);
terminal.open(document.getElementById("terminal"));

// La letra más grande con la que caben las 80 columnas, o la menor que se
// lee bien y las columnas que entren con ella.
function ajustar() {
  let columnas = 0;
  for (let letra = LetraMayor; letra >= LetraMenor; --letra) {
    if (terminal.options.fontSize !== letra) terminal.options.fontSize = letra;
    columnas = ajuste.proposeDimensions()?.cols ?? Columnas;
    if (columnas >= Columnas) break;
  }
  const cols = Math.max(1, Math.min(Columnas, columnas));
  if (cols !== terminal.cols) terminal.resize(cols, Filas);
}
ajustar();
new ResizeObserver(ajustar).observe(document.getElementById("terminal"));

const panel = new Panel(
  document.getElementById("filas-de-bits"),
  document.getElementById("explicacion"),
);
const aviso = document.getElementById("fin");
const motivo = document.getElementById("motivo");
const codificador = new TextEncoder();
let cola = null; // la de la ejecución en marcha; null entre ejecuciones

function terminar(texto = "El programa ha terminado.") {
  if (cola === null) return;
  cola = null;
  motivo.textContent = texto;
  aviso.hidden = false;
  terminal.focus();
}

// El WebAssembly, compilado una vez: cada ejecución lo instancia sin volver
// a pedirlo, y una versión publicada mientras tanto no se mezcla con esta.
// Si no se pudo, se vuelve a intentar al empezar de nuevo.
let compilado = null;
function compilar() {
  compilado ??= (
    incrustado !== null
      ? WebAssembly.compile(Uint8Array.from(atob(incrustado), (c) => c.charCodeAt(0)))
      : fetch("bits16.wasm").then((respuesta) => {
          if (!respuesta.ok) throw new Error(`bits16.wasm: ${respuesta.status}`);
          return WebAssembly.compileStreaming(respuesta);
        })
  ).catch((error) => {
    compilado = null;
    throw error;
  });
  return compilado;
}

const NoSeCarga =
  "No se pudo cargar el programa (bits16.wasm): compruebe la conexión y empiece de nuevo.";

// Un fallo del módulo (se abortó, sin memoria): se dice, y se puede empezar
// de nuevo como tras un final cualquiera.
function fallar(error, texto = "Algo ha fallado y el programa se ha detenido.") {
  console.warn("bits16 se ha detenido:", error);
  terminar(texto);
}

function empezar() {
  aviso.hidden = true;
  terminal.reset();
  const propia = new Cola();
  cola = propia;
  // Sin bits16.js (no se pudo cargar) no hay programa que crear.
  if (typeof crearBits16 !== "function") {
    terminar("No se pudo cargar el programa (bits16.js): compruebe la conexión y recargue la página.");
    return;
  }
  crearBits16({
    tomarByte: () => propia.tomar(),
    hayBytes: () => propia.hay(),
    escribir: (bytes) => terminal.write(bytes),
    alTerminar: () => terminar(),
    // Un objeto con los nombres de src/console/anotacion.h.
    anotar: (anotacion) => {
      if (cola === propia) panel.anotar(anotacion);
    },
    instantiateWasm: (imports, recibir) => {
      compilar()
        .then((modulo) => WebAssembly.instantiate(modulo, imports).then((i) => recibir(i, modulo)))
        .catch((error) => {
          if (cola === propia) fallar(error, NoSeCarga);
        });
      return {};
    },
    onAbort: fallar,
  }).catch(fallar);
  terminal.focus();
}

// Lo tecleado, lo que llega de un teclado de pantalla o de un método de
// entrada, y las teclas de abajo: todo llega igual al programa.
function enviar(datos) {
  if (cola !== null) {
    cola.poner(codificador.encode(datos));
  } else {
    empezar();
  }
}
terminal.onData(enviar);

// Las teclas de pantalla no se llevan el foco: el teclado del teléfono sigue
// abierto sobre el terminal.
for (const tecla of document.querySelectorAll("#teclas button")) {
  tecla.addEventListener("pointerdown", (evento) => evento.preventDefault());
  tecla.addEventListener("click", () => {
    enviar(tecla.dataset.bytes);
    terminal.focus();
  });
}
document.getElementById("otra-vez").addEventListener("click", empezar);
document.getElementById("lector").addEventListener("change", (evento) => {
  terminal.options.screenReaderMode = evento.target.checked;
});
// El programa solo, sin panel ni explicaciones, para quien lo prefiera así;
// no se guarda: cada visita empieza con el panel.
const conPanel = document.getElementById("con-panel");
conPanel.addEventListener("change", () => {
  document.getElementById("panel").hidden = !conPanel.checked;
  ajustar();
});

// Servida por la red, la página se guarda para usarla sin ella. Una versión
// nueva se instala por detrás; la que está abierta sigue como estaba, y se
// avisa de que la nueva llegará la próxima vez.
if ("serviceWorker" in navigator && location.protocol.startsWith("http")) {
  const habia = navigator.serviceWorker.controller !== null;
  navigator.serviceWorker.addEventListener("controllerchange", () => {
    if (habia) document.getElementById("nueva").hidden = false;
  });
  navigator.serviceWorker.register("sw.js").catch((error) => console.warn(error));
}
empezar();
