// La página: un terminal de xterm.js y, dentro, una ejecución de bits16 tras
// otra. Cada ejecución es un módulo nuevo, con todo su estado desde cero.
import { Cola } from "./cola.js";

const terminal = new Terminal({
  cols: 80,
  rows: 24,
  convertEol: true, // "\n" es un fin de línea entero, como en un terminal
  cursorBlink: true,
  fontFamily: "monospace",
});
terminal.open(document.getElementById("terminal"));
window.terminal = terminal; // para las pruebas, que leen sus filas

const aviso = document.getElementById("fin");
const codificador = new TextEncoder();
let cola = null; // la de la ejecución en marcha; null entre ejecuciones

function terminar() {
  if (cola === null) return;
  cola = null;
  aviso.hidden = false;
  terminal.focus();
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
    alTerminar: terminar,
  }).catch((error) => {
    console.error(error);
    terminar();
  });
  terminal.focus();
}

terminal.onData((datos) => {
  if (cola !== null) {
    cola.poner(codificador.encode(datos));
  } else {
    empezar();
  }
});
document.getElementById("otra-vez").addEventListener("click", empezar);
document.getElementById("lector").addEventListener("change", (evento) => {
  terminal.options.screenReaderMode = evento.target.checked;
});
empezar();
