// El terminal de xterm.js de la página y su tamaño: como uno de 80 x 24
// mientras quepa; en una pantalla estrecha, las columnas que quepan con una
// letra que aún se lee, y las líneas largas siguen en la fila de abajo.
import { FitAddon } from "@xterm/addon-fit";
import { Terminal } from "@xterm/xterm";

const Columnas = 80;
const Filas = 24;
// La letra, entre estas dos; con letra grande (para proyectar), más grande.
const Letras = { normal: [15, 12], grande: [22, 16] };
let [LetraMayor, LetraMenor] = Letras.normal;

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
  fontFamily: "monospace",
  fontSize: LetraMayor,
  scrollback: 0, // cada pantalla empieza limpia: sin barra que quite sitio
  linkHandler: { activate: abrirEnlace },
});
const ajuste = new FitAddon();
terminal.loadAddon(ajuste);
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

// La letra más grande con la que caben las 80 columnas, o la menor que se
// lee bien y las columnas que entren con ella.
export function ajustar() {
  // Sin caja que medir (escondida, al imprimir) no hay nada que ajustar.
  if (caja.clientWidth === 0) return;
  let columnas = 0;
  for (let letra = LetraMayor; letra >= LetraMenor; --letra) {
    if (terminal.options.fontSize !== letra) terminal.options.fontSize = letra;
    columnas = ajuste.proposeDimensions()?.cols;
    if (!Number.isFinite(columnas)) columnas = Columnas;
    if (columnas >= Columnas) break;
  }
  const cols = Math.max(1, Math.min(Columnas, columnas));
  if (cols !== terminal.cols) terminal.resize(cols, Filas);
}
ajustar();
new ResizeObserver(ajustar).observe(caja);

// A la vista, solo las filas que usa la pantalla, y como poco las 12 de la
// pantalla más larga a 80 columnas: las de abajo, vacías, no quitan sitio
// al panel ni a la predicción. El alto de una fila sale del que xterm.js
// da a su pantalla, sin medir nada.
const FilasAlMenos = 12;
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

export function ponerLetraGrande(grande) {
  [LetraMayor, LetraMenor] = grande ? Letras.grande : Letras.normal;
  ajustar();
}
