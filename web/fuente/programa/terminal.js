// El terminal de xterm.js de la página y su tamaño: como uno de 80 x 24
// mientras quepa; en una pantalla estrecha, las columnas que quepan con una
// letra que aún se lee, y las líneas largas siguen en la fila de abajo. La
// letra y las columnas, por la regla de medida.js, la misma de la primera
// pantalla del HTML.
import { Terminal } from "@xterm/xterm";

import { Columnas, Familia, Filas, FilasAlMenos, anchoPorDentro, medidas } from "./medida.js";

let grande = false;

// El nombre de su caja de texto, el que dice un lector de pantalla.
Terminal.strings.promptLabel = "Terminal de bits16: las teclas van al programa";

// El programa no escribe enlaces, y su salida llega sin controles: si aun
// así apareciera uno, no se abre sin que el estudiante lo elija sabiendo
// adónde lleva.
function abrirEnlace(evento, direccion) {
  const texto = `Este enlace no es de bits16 y lleva fuera de la página, a:\n${direccion}\n\n¿Quiere abrirlo?`;
  if (window.confirm(texto)) window.open(direccion, "_blank", "noopener,noreferrer");
}

export const terminal = new Terminal({
  cols: Columnas,
  rows: Filas,
  convertEol: true, // "\n" es un fin de línea entero, como en un terminal
  cursorBlink: true,
  fontFamily: Familia,
  fontSize: 15,
  scrollback: 0, // cada pantalla empieza limpia: sin barra que quite sitio
  linkHandler: { activate: abrirEnlace },
});
const caja = document.getElementById("terminal");
terminal.open(caja);

// La primera pantalla que trae el HTML (construir/primera.js) queda encima
// del terminal hasta que el programa escribe la suya, o termina sin
// escribirla: así no se ve un terminal vacío ni dos menús. Tocarla es
// tocar el terminal.
const primera = document.getElementById("primera-pantalla");
caja.classList.add("con-terminal");
primera?.addEventListener("pointerdown", (evento) => {
  evento.preventDefault();
  terminal.focus();
});
export function quitarLaPrimeraPantalla() {
  if (!primera?.isConnected) return;
  // Tras dibujar el terminal lo que acaba de llegar, que lo hace en el
  // mismo cuadro antes que esto.
  requestAnimationFrame(() => primera.remove());
}

// Tab y Mayús+Tab no van al programa: mueven el foco, como en cualquier
// página (en una consola, Tab es una tecla más, y en el menú lo terminaría).
// F2 lleva a la explicación. Lo demás llega al programa como siempre.
let alPulsarF2 = () => {};
export const alIrALaExplicacion = (accion) => (alPulsarF2 = accion);
terminal.attachCustomKeyEventHandler((evento) => {
  if (evento.key === "Tab" && !evento.ctrlKey && !evento.altKey && !evento.metaKey) return false;
  if (evento.key === "F2" && !evento.ctrlKey && !evento.altKey && !evento.shiftKey && !evento.metaKey) {
    if (evento.type === "keydown") alPulsarF2();
    evento.preventDefault();
    return false;
  }
  return true;
});

// La letra y las columnas de la regla, para el ancho de ahora.
export function ajustar() {
  // Sin caja que medir (escondida, al imprimir) no hay nada que ajustar.
  if (caja.clientWidth === 0) return;
  const { letra, columnas } = medidas(anchoPorDentro(caja), { grande, ppp: devicePixelRatio });
  if (terminal.options.fontSize !== letra) terminal.options.fontSize = letra;
  if (columnas !== terminal.cols) terminal.resize(columnas, Filas);
}
ajustar();
new ResizeObserver(ajustar).observe(caja);

// A la vista, solo las filas que usa la pantalla, y como poco las 12 de la
// pantalla más larga a 80 columnas: las de abajo, vacías, no quitan sitio
// al panel ni a la predicción. El alto de una fila sale del que xterm.js
// da a su pantalla, sin medir nada.
const pantalla = caja.querySelector(".xterm-screen");
function recortar() {
  const alto = parseFloat(pantalla.style.height);
  if (!(alto > 0)) return;
  const b = terminal.buffer.active;
  let ultima = b.cursorY;
  for (let i = terminal.rows - 1; i > ultima; --i) {
    if (b.getLine(i)?.translateToString(true)) {
      ultima = i;
      break;
    }
  }
  const filas = Math.min(terminal.rows, Math.max(FilasAlMenos, ultima + 1));
  const px = `${(alto / terminal.rows) * filas}px`;
  if (caja.style.getPropertyValue("--alto-a-la-vista") !== px) caja.style.setProperty("--alto-a-la-vista", px);
}
terminal.onWriteParsed(recortar);

// En una pantalla baja (un teléfono con su teclado abierto), la línea que
// se teclea sigue a la vista: el foco va con el cursor.
const baja = matchMedia("(max-height: 40rem)");
let aVer = false;
terminal.onCursorMove(() => {
  if (!baja.matches || aVer) return;
  aVer = true;
  requestAnimationFrame(() => {
    aVer = false;
    const foco = document.activeElement;
    if (foco?.classList.contains("xterm-helper-textarea")) foco.scrollIntoView({ block: "nearest", inline: "nearest" });
  });
});
new ResizeObserver(recortar).observe(pantalla);

export function ponerLetraGrande(siONo) {
  grande = siONo;
  ajustar();
}
