// La primera pantalla, desde el HTML: la que trae la página es la que
// escribe el programa; se ve antes de que cargue nada más y el terminal la
// sustituye sin mover nada ni mostrar dos menús; sin el programa, no queda
// un menú que no responde; y lo tecleado antes de que el programa corra le
// llega, en orden.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { after, test } from "node:test";
import { pathToFileURL } from "node:url";

import { Telefono, carpeta, unFichero } from "./lugares.js";
import { abrirNavegador, cerrarPagina, entorno, esperar, nuevaPagina } from "./navegador.js";
import { grabar } from "./grabadora.js";
// El borrado de la pantalla, el que la página reconoce (y una prueba sin
// navegador mira que es el que escribe el programa).
import { Borrado as Borrar } from "../fuente/programa/solo_del_programa.js";

const e = entorno(carpeta);

// La primera pantalla del programa, de la plataforma de mentira (otro
// camino que el de la construcción, que ejecuta el WebAssembly).
const delPrograma = () => {
  const [{ pantalla, termino }] = grabar([""]);
  assert.equal(termino, false);
  assert.ok(pantalla.startsWith(Borrar));
  return pantalla.slice(Borrar.length);
};

const desescapar = (html) => html.replaceAll("&lt;", "<").replaceAll("&gt;", ">").replaceAll("&amp;", "&");

test("el HTML trae la primera pantalla del programa, tal como la escribe", () => {
  for (const fichero of [join(carpeta, "index.html"), unFichero]) {
    const [, texto] = readFileSync(fichero, "utf8").match(/<pre id="primera-pantalla"[^>]*>([^<]*)<\/pre>/);
    assert.equal(desescapar(texto), delPrograma(), fichero);
  }
});

// Una página cuyo pagina.js espera a que se suelte: hasta entonces se ve
// solo lo que traen el HTML y la hoja de estilos. Con retener, lo que se
// pide con ese final, y con enlace, la página abierta con él.
async function conLaPaginaRetenida(
  pantalla,
  {
    bloquearWasm = false,
    retener = /\/pagina\.js$/,
    enlace = "",
    esperarPantalla = true,
    navegador = e.navegador,
  } = {},
) {
  const pagina = await nuevaPagina(navegador);
  await pagina.setViewport(pantalla);
  let soltar;
  const retenido = new Promise((r) => (soltar = r));
  await pagina.setRequestInterception(true);
  pagina.on("request", async (pedido) => {
    if (bloquearWasm && pedido.url().endsWith(".wasm")) return pedido.abort();
    if (retener.test(pedido.url())) await retenido;
    return pedido.continue();
  });
  const cargada = pagina.goto(e.direccion + enlace);
  if (esperarPantalla) await pagina.waitForSelector("#primera-pantalla", { visible: true });
  return { pagina, soltar: () => (soltar(), cargada) };
}

// Un Chromium por letra, que se cierra al acabar.
const conLetra = new Map();
const letra = async (monoespaciada) => {
  if (!conLetra.has(monoespaciada)) conLetra.set(monoespaciada, await abrirNavegador({ monoespaciada }));
  return conLetra.get(monoespaciada);
};
after(() => Promise.all([...conLetra.values()].map((n) => n.close())));

// La letra con la que Chromium dibuja la primera pantalla.
async function laMonoespaciada(pagina) {
  const cdp = await pagina.createCDPSession();
  await cdp.send("DOM.enable");
  await cdp.send("CSS.enable");
  const { root } = await cdp.send("DOM.getDocument");
  const { nodeId } = await cdp.send("DOM.querySelector", { nodeId: root.nodeId, selector: "#primera-pantalla" });
  const { fonts } = await cdp.send("CSS.getPlatformFontsForNode", { nodeId });
  await cdp.detach();
  return fonts.map((f) => f.familyName).join(", ");
}

const caja = (pagina) =>
  pagina.$eval("#terminal", (t) => {
    const { top, left, width, height } = t.getBoundingClientRect();
    return { top, left, width, height };
  });
const filasDelTerminal = (pagina) =>
  pagina.$$eval("#terminal .xterm-rows > div", (filas) => filas.map((f) => f.textContent.trimEnd()));
const sinLaPrimera = (pagina) =>
  esperar(() => pagina.$eval("body", () => document.getElementById("primera-pantalla") === null), "el terminal");

// Con la letra monoespaciada que tenga el equipo: cada una mide distinto.
test("el terminal ocupa su sitio sin moverlo, con un solo menú, con cada letra", async () => {
  for (const [monoespaciada, pantalla] of ["DejaVu Sans Mono", "Liberation Mono"].flatMap((letra) =>
    [{ width: 1280, height: 800 }, { width: 1024, height: 768 }, Telefono].map((p) => [letra, p]),
  )) {
    const navegador = await letra(monoespaciada);
    const { pagina, soltar } = await conLaPaginaRetenida(pantalla, { navegador });
    const que = `${monoespaciada}, ${pantalla.width} x ${pantalla.height}`;
    assert.equal(await laMonoespaciada(pagina), monoespaciada, que);
    const antes = await caja(pagina);
    const letraAntes = await pagina.$eval("#primera-pantalla", (p) => getComputedStyle(p).fontSize);
    assert.equal(await pagina.$eval("#primera-pantalla", (p) => p.textContent), delPrograma(), que);
    await soltar();
    await sinLaPrimera(pagina);
    await esperar(async () => (await filasDelTerminal(pagina)).join("\n").includes("terminar"), "el menú");
    assert.deepEqual(await caja(pagina), antes, que);
    assert.equal(await pagina.$eval("#terminal .xterm-rows", (f) => getComputedStyle(f).fontSize), letraAntes, que);
    const filas = await filasDelTerminal(pagina);
    assert.equal(filas.filter((f) => f.startsWith("1. Digite decimal")).length, 1, que);
    // Donde caben las 80 columnas, fila por fila lo mismo.
    if (pantalla.width >= 1024) assert.equal(filas.join("\n").trimEnd(), delPrograma(), que);
    await cerrarPagina(pagina);
  }
});

test("sin el WebAssembly, no queda un menú que no responde: se dice qué pasó", async () => {
  const { pagina, soltar } = await conLaPaginaRetenida({ width: 1280, height: 800 }, { bloquearWasm: true });
  await soltar();
  await esperar(() => pagina.$eval("#fin", (f) => !f.hidden), "el aviso");
  assert.match(await pagina.$eval("#motivo", (m) => m.textContent), /^No se pudo cargar el programa \(bits16\.wasm\)/);
  await sinLaPrimera(pagina);
  assert.ok(!(await filasDelTerminal(pagina)).some((f) => f.includes("Digite")));
  await cerrarPagina(pagina, { conErrores: true });
});

test("lo tecleado antes de que corra el programa le llega, en orden", async () => {
  const { pagina, soltar } = await conLaPaginaRetenida({ width: 1280, height: 800 });
  // La opción 1 con 42: el programa aún no ha cargado.
  for (const tecla of ["1", "4", "2", "Enter"]) await pagina.keyboard.press(tecla);
  await soltar();
  await esperar(async () => (await filasDelTerminal(pagina)).includes("0000000000101010"), "los bits de 42");
  await cerrarPagina(pagina);
});

test("una tecla guardada antes de que corra el programa es solo suya: no hace nada más en la página", async () => {
  const { pagina, soltar } = await conLaPaginaRetenida(Telefono);
  // Lo que el navegador haría con cada tecla (el espacio movería la página),
  // visto tras el guardián.
  await pagina.evaluate(() => {
    globalThis.soloSuyas = [];
    addEventListener("keydown", (evento) => globalThis.soloSuyas.push(evento.defaultPrevented));
  });
  // Dentro de la línea de la opción 1, un blanco delante no cuenta.
  for (const tecla of ["1", " ", "4", "2", "Enter"]) await pagina.keyboard.press(tecla);
  assert.deepEqual(await pagina.evaluate(() => globalThis.soloSuyas), [true, true, true, true, true]);
  await soltar();
  await esperar(async () => (await filasDelTerminal(pagina)).includes("0000000000101010"), "los bits de 42");
  await cerrarPagina(pagina);
});

test("con un enlace, lo tecleado mientras llega lo que lo lee va a su ejecución, tras su guion", async () => {
  const { pagina, soltar } = await conLaPaginaRetenida(
    { width: 1280, height: 800 },
    { retener: /\/trozo-con_enlace-[^/]*\.js$/, enlace: "#guion=1" },
  );
  await pagina.waitForSelector("#terminal .xterm-helper-textarea");
  await pagina.focus(".xterm-helper-textarea");
  for (const tecla of ["4", "2", "Enter"]) await pagina.keyboard.press(tecla);
  await soltar();
  await esperar(async () => (await filasDelTerminal(pagina)).includes("0000000000101010"), "los bits de 42");
  await cerrarPagina(pagina);
});

test("si no llega lo que lee el enlace, se dice, y no se ejecuta nada", async () => {
  const pagina = await nuevaPagina(e.navegador);
  await pagina.setRequestInterception(true);
  pagina.on("request", (pedido) =>
    /\/trozo-con_enlace-[^/]*\.js$/.test(pedido.url()) ? pedido.abort() : pedido.continue(),
  );
  await pagina.goto(`${e.direccion}#guion=1`);
  await esperar(() => pagina.$eval("#aviso-enlace", (a) => !a.hidden), "el aviso");
  assert.match(await pagina.$eval("#motivo-enlace", (m) => m.textContent), /^No se ha podido cargar esta parte/);
  await sinLaPrimera(pagina);
  assert.ok(!(await filasDelTerminal(pagina)).some((f) => f.includes("Digite")));
  await cerrarPagina(pagina, { conErrores: true });
});

test("una casilla marcada antes de que corra la página cuenta", async () => {
  const { pagina, soltar } = await conLaPaginaRetenida({ width: 1280, height: 800 });
  await pagina.click("#letra-grande");
  await pagina.click("#predecir");
  await soltar();
  await esperar(async () => (await filasDelTerminal(pagina)).join("\n").includes("terminar"), "el menú");
  assert.ok(await pagina.$eval("body", (b) => b.classList.contains("letra-grande")), "la letra grande");
  await pagina.focus(".xterm-helper-textarea");
  for (const tecla of ["1", "4", "2", "Enter"]) await pagina.keyboard.press(tecla);
  await esperar(() => pagina.$eval("#prediccion", (p) => !p.hidden), "la predicción");
  await cerrarPagina(pagina);
});

test("en el fichero solo, también: la primera pantalla y luego el programa", async () => {
  const pagina = await nuevaPagina(e.navegador);
  await pagina.goto(pathToFileURL(unFichero).href);
  await sinLaPrimera(pagina);
  await esperar(async () => (await filasDelTerminal(pagina)).join("\n").trimEnd() === delPrograma(), "el menú");
  await cerrarPagina(pagina);
});

// Lo que pide la página, sin lo que ya tenía: solo las direcciones.
function pedidos(pagina) {
  const lista = [];
  pagina.on("request", (p) => lista.push(new URL(p.url()).pathname.replace(/^.*\//, "")));
  return lista;
}

test("un estudiante sin enlace no pide el material del profesor; lo de predecir y lo del enlace, solo tras su primera tecla", async () => {
  const pagina = await nuevaPagina(e.navegador);
  const lista = pedidos(pagina);
  await pagina.goto(e.direccion);
  await esperar(async () => (await filasDelTerminal(pagina)).join("\n").includes("terminar"), "el menú");
  const delProfesor = (n) => /^trozo-(profesor|vista_de_clase|clase|preparar)-|^paquete/.test(n);
  const dePredecir = (n) => /^trozo-(prediccion|errores|pasos)-/.test(n);
  // Ni lo que lee un enlace: esta página no trae ninguno.
  const delEnlace = (n) => /^trozo-con_enlace-/.test(n);
  assert.deepEqual(
    lista.filter((n) => delProfesor(n) || dePredecir(n) || delEnlace(n)),
    [],
    "antes de la primera tecla",
  );
  await pagina.keyboard.press("6");
  await esperar(async () => (await filasDelTerminal(pagina)).some((f) => f.startsWith("Intercambio")), "la opción 6");
  await esperar(() => lista.filter(dePredecir).length === 3, "lo de predecir, tras la primera tecla");
  assert.deepEqual(lista.filter(delProfesor), [], "tras la primera tecla");
  // El enlace del profesor, en la misma página: ahora sí.
  await pagina.evaluate(() => (location.hash = "#ejercicios=1&profesor"));
  await pagina.waitForSelector("#profesor:not([hidden])");
  assert.ok(
    lista.some((n) => n.startsWith("trozo-profesor-")),
    lista.join(" "),
  );
  await cerrarPagina(pagina);
});
