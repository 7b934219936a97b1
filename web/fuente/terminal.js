// El terminal de xterm.js de la página y su tamaño: como uno de 80 x 24
// mientras quepa; en una pantalla estrecha, las columnas que quepan con una
// letra que aún se lee, y las líneas largas siguen en la fila de abajo.
import { FitAddon } from "@xterm/addon-fit";
import { Terminal } from "@xterm/xterm";

const Columnas = 80;
const Filas = 24;
const LetraMayor = 15;
const LetraMenor = 12;

export const terminal = new Terminal({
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
const caja = document.getElementById("terminal");
terminal.open(caja);

// La letra más grande con la que caben las 80 columnas, o la menor que se
// lee bien y las columnas que entren con ella.
export function ajustar() {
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
new ResizeObserver(ajustar).observe(caja);
