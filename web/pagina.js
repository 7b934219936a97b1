// La página: un terminal de xterm.js y, dentro, una ejecución de bits16 tras
// otra. Cada ejecución es un módulo nuevo, con todo su estado desde cero.
import { FitAddon } from "./addon-fit.js";
import { Terminal } from "./xterm.js";

import { Cola } from "./cola.js";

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

// Un fallo del módulo (se abortó, sin memoria, no se pudo cargar): se dice,
// y se puede empezar de nuevo como tras un final cualquiera.
function fallar(error) {
  console.warn("bits16 se ha detenido:", error);
  terminar("Algo ha fallado y el programa se ha detenido.");
}

function empezar() {
  aviso.hidden = true;
  terminal.reset();
  const propia = new Cola();
  cola = propia;
  crearBits16({
    tomarByte: () => propia.tomar(),
    hayBytes: () => propia.hay(),
    escribir: (bytes) => terminal.write(bytes),
    alTerminar: () => terminar(),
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

// Servida por la red, la página se guarda para usarla sin ella.
if ("serviceWorker" in navigator && location.protocol.startsWith("http")) {
  navigator.serviceWorker.register("sw.js").catch((error) => console.warn(error));
}
empezar();
