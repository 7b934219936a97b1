// Lo que necesitan las pruebas de la página: servir su carpeta en 127.0.0.1,
// arrancar el Chromium del sistema sin cabeza, leer la pantalla del
// terminal en la página (lo que dibuja, como lo ve el usuario) y manejarlo
// como lo haría un usuario, con teclas de verdad.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { delimiter, join } from "node:path";

import { after, before } from "node:test";

import puppeteer from "puppeteer-core";

import { servir } from "../servidor/servidor.js";
import { comprobarPagina } from "./lugares.js";
import { unaAUna } from "./teclas.js";

export { servir };

// El Chromium del sistema: el de CHROMIUM, o el primero que haya en PATH.
function buscarChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const carpeta of (process.env.PATH ?? "").split(delimiter)) {
    for (const nombre of ["chromium", "chromium-browser"]) {
      if (existsSync(join(carpeta, nombre))) return join(carpeta, nombre);
    }
  }
  throw new Error("No se encuentra chromium: instálelo o diga dónde está con CHROMIUM");
}

// Con monoespaciada, Chromium toma esa letra por «monospace» (con un
// fichero de fontconfig que la pone delante): la de cada equipo es otra.
function conLaLetra(monoespaciada) {
  const carpeta = mkdtempSync(join(tmpdir(), "bits16-letra-"));
  const fichero = join(carpeta, "fonts.conf");
  writeFileSync(
    fichero,
    `<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <match target="pattern">
    <test name="family"><string>monospace</string></test>
    <edit name="family" mode="prepend" binding="strong"><string>${monoespaciada}</string></edit>
  </match>
</fontconfig>
`,
  );
  return { ...process.env, FONTCONFIG_FILE: fichero };
}

export async function abrirNavegador({ monoespaciada = null } = {}) {
  const opciones = [
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
  ];
  // Como root, Chromium no arranca con su aislamiento.
  if (process.getuid?.() === 0) opciones.push("--no-sandbox");
  const env = monoespaciada === null ? process.env : conLaLetra(monoespaciada);
  return puppeteer.launch({ executablePath: buscarChromium(), headless: true, args: opciones, env });
}

// El servidor de la carpeta y el navegador de las pruebas de un fichero: se
// abren antes de la primera prueba y se cierran tras la última.
export function entorno(carpeta) {
  const e = {};
  before(async () => {
    comprobarPagina(carpeta);
    e.servidor = await servir(carpeta);
    e.direccion = `http://127.0.0.1:${e.servidor.address().port}/`;
    e.navegador = await abrirNavegador();
  });
  after(async () => {
    await e.navegador?.close();
    e.servidor?.close();
  });
  return e;
}

// Una página que guarda sus errores; al cerrarla no debe haber ninguno. Cada
// una en un contexto propio, sin lo que dejaron las otras (su service worker,
// su caché), salvo si tiene que poder instalarse: en un contexto de
// incógnito nada es instalable.
const errores = new WeakMap();

export async function nuevaPagina(navegador, { instalable = false } = {}) {
  const contexto = instalable ? navegador.defaultBrowserContext() : await navegador.createBrowserContext();
  return vigilar(await contexto.newPage());
}

// Otra pestaña junto a esa página, con su mismo sitio guardado (su service
// worker, sus cachés); se cierra con cerrarPestana.
export async function otraPestana(pagina) {
  return vigilar(await pagina.browserContext().newPage());
}

export async function cerrarPestana(pestana) {
  assert.deepEqual(errores.get(pestana), [], "errores de la página");
  await pestana.close();
}

function vigilar(pagina) {
  const suyos = [];
  errores.set(pagina, suyos);
  pagina.on("pageerror", (error) => suyos.push(String(error)));
  pagina.on("console", (mensaje) => {
    if (mensaje.type() === "error") suyos.push(mensaje.text());
  });
  return pagina;
}

export async function cerrarPagina(pagina, { conErrores = false } = {}) {
  if (!conErrores) assert.deepEqual(errores.get(pagina), [], "errores de la página");
  const contexto = pagina.browserContext();
  if (contexto.id === undefined) await pagina.close();
  else await contexto.close();
}

export function versionDeChromium() {
  return execFileSync(buscarChromium(), ["--version"], { stdio: ["ignore", "pipe", "ignore"] })
    .toString()
    .trim();
}

// Las filas del terminal, como las dibuja xterm.js en la página.
export function filas(pagina) {
  return pagina.evaluate(() =>
    [...document.querySelectorAll("#terminal .xterm-rows > div")].map((fila) =>
      // Como un terminal: los blancos del final de una fila no cuentan.
      fila.textContent.replaceAll("\u00a0", " ").trimEnd(),
    ),
  );
}

// Fila y columna del cursor: la celda que xterm.js dibuja como cursor.
export function cursor(pagina) {
  return pagina.evaluate(() => {
    const celda = document.querySelector("#terminal .xterm-rows .xterm-cursor");
    if (celda === null) return [-1, -1];
    const fila = celda.parentElement;
    let columna = 0;
    for (let antes = celda.previousSibling; antes !== null; antes = antes.previousSibling)
      columna += antes.textContent.length;
    return [[...fila.parentElement.children].indexOf(fila), columna];
  });
}

// Las columnas del terminal: su ancho entre el de una celda.
export function columnas(pagina) {
  return pagina.evaluate(() => {
    const medida = document.querySelector("#terminal .xterm-char-measure-element");
    const celda = medida.getBoundingClientRect().width / medida.textContent.length;
    const pantalla = document.querySelector("#terminal .xterm-screen").getBoundingClientRect();
    return Math.round(pantalla.width / celda);
  });
}

export async function esperar(condicion, queSeEspera, plazo = 10000) {
  const limite = Date.now() + plazo;
  while (!(await condicion())) {
    if (Date.now() > limite) throw new Error(`no se llegó a ver: ${queSeEspera}`);
    await new Promise((listo) => setTimeout(listo, 10));
  }
}

export function esperarTexto(pagina, texto) {
  return esperar(async () => (await filas(pagina)).some((f) => f.includes(texto)), texto);
}

export function esperarCursor(pagina, fila, columna) {
  return esperar(async () => {
    const [f, c] = await cursor(pagina);
    return f === fila && c === columna;
  }, `el cursor en ${fila},${columna}`);
}

// Las teclas de un terminal, como las pulsaría el usuario.
export async function teclear(pagina, teclas) {
  for (const tecla of unaAUna(teclas)) {
    if (tecla.nombre) {
      await pagina.keyboard.press(tecla.nombre);
    } else if (tecla.ctrl) {
      await pagina.keyboard.down("Control");
      await pagina.keyboard.press(tecla.ctrl);
      await pagina.keyboard.up("Control");
    } else {
      await pagina.keyboard.type(tecla.caracter);
    }
  }
}

// El panel de los bits como lo ve el usuario: cada fila, con su nombre, sus
// 16 bits (de la posición 16 a la 1), las posiciones marcadas y su leyenda;
// y los párrafos de la explicación. visible: si se muestra.
export function panel(pagina) {
  return pagina.evaluate(() => {
    const seccion = document.getElementById("panel");
    const filas = [...seccion.querySelectorAll(".fila-de-bits:not([hidden])")].map((fila) => {
      const celdas = [...fila.querySelectorAll(".celda")];
      return {
        nombre: fila.dataset.nombre,
        bits: celdas.map((c) => c.querySelector(".bit").textContent).join(""),
        posiciones: celdas.map((c) => Number(c.dataset.posicion)),
        marcadas: celdas.filter((c) => c.classList.contains("marcada")).map((c) => Number(c.dataset.posicion)),
        leyenda: fila.querySelector("figcaption").textContent,
      };
    });
    const texto = [...seccion.querySelectorAll("#explicacion p")].map((p) => p.textContent).join(" ");
    return { visible: !seccion.hidden && seccion.offsetParent !== null, filas, texto };
  });
}
