// Cómo se ve la página donde se usa: en el proyector de una clase (1024 x
// 768) el terminal, el panel y la explicación caben sin bajar, y la letra
// grande agranda lo que se lee; en un teléfono de 360 px, lo primero de la
// explicación sigue a la vista con el teclado abierto, y nada se sale a lo
// ancho; las teclas de pantalla no terminan el programa por sorpresa.
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";

import { cerrarPagina, entorno, esperar, esperarTexto, nuevaPagina, teclear } from "./navegador.js";
import { Telefono, capturas, carpeta } from "./lugares.js";

const e = entorno(carpeta);

// La caja de un elemento, y si está entera dentro de la ventana.
const dentro = (pagina, selector) =>
  pagina.$eval(selector, (el) => {
    const caja = el.getBoundingClientRect();
    return caja.height > 0 && caja.top >= 0 && caja.bottom <= window.innerHeight && caja.right <= window.innerWidth;
  });
const deLado = (pagina) => pagina.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);

test("en un proyector de 1024 x 768, el terminal, el panel y la explicación, sin bajar", async () => {
  const pagina = await nuevaPagina(e.navegador);
  await pagina.setViewport({ width: 1024, height: 768 });
  await pagina.goto(e.direccion);
  await esperarTexto(pagina, "terminar");
  for (const [pantalla, teclas, hasta] of [
    ["el menú", "", "terminar"],
    ["la opción 3", "14660\rz34\r8\r", "(4 a 16): 8"],
    ["la opción 4", "z4-3\r", "izquierda:-3"],
    ["la opción 6", "z6", "Intercambio"],
  ]) {
    await teclear(pagina, teclas);
    await esperarTexto(pagina, hasta);
    await new Promise((listo) => requestAnimationFrameTwice(pagina).then(listo));
    for (const parte of ["#terminal", "#filas-de-bits", "#explicacion"]) {
      assert.ok(await dentro(pagina, parte), `${pantalla}: ${parte} no está entero a la vista`);
    }
    assert.equal(await pagina.evaluate(() => window.scrollY), 0, pantalla);
  }
  mkdirSync(capturas, { recursive: true });
  await pagina.screenshot({ path: join(capturas, "proyector.png") });
  // Las posiciones de las celdas se leen desde lejos: 12 px o más.
  const letra = await pagina.$eval(".celda .posicion", (p) => parseFloat(getComputedStyle(p).fontSize));
  assert.ok(letra >= 12, `${letra} px`);
  // La letra grande agranda el terminal y el panel.
  const antes = await pagina.evaluate(() => [
    parseFloat(getComputedStyle(document.querySelector(".xterm-rows")).fontSize),
    parseFloat(getComputedStyle(document.querySelector(".celda .bit")).fontSize),
  ]);
  await pagina.click("#letra-grande");
  const despues = await pagina.evaluate(() => [
    parseFloat(getComputedStyle(document.querySelector(".xterm-rows")).fontSize),
    parseFloat(getComputedStyle(document.querySelector(".celda .bit")).fontSize),
  ]);
  assert.ok(despues[0] > antes[0] && despues[1] > antes[1], `${antes} → ${despues}`);
  assert.equal(await deLado(pagina), 0);
  await cerrarPagina(pagina);
});

// Un fotograma entero tras lo último: el panel se dibuja en el siguiente.
function requestAnimationFrameTwice(pagina) {
  return pagina.evaluate(() => new Promise((listo) => requestAnimationFrame(() => requestAnimationFrame(listo))));
}

test("en un teléfono de 360 px, la explicación a la vista con el teclado abierto", async () => {
  const pagina = await nuevaPagina(e.navegador);
  await pagina.setViewport(Telefono);
  await pagina.goto(e.direccion);
  await esperarTexto(pagina, "terminar");
  await pagina.tap("#terminal");
  await teclear(pagina, "3");
  // En 360 px las líneas del terminal se parten: se espera a la explicación.
  await esperar(() => pagina.$eval("#breve", (b) => b.textContent.includes("Se extraerá")), "la explicación de la opción 3");
  // El teclado del teléfono abierto: la página se encoge a lo que queda.
  await pagina.setViewport({ ...Telefono, height: 400 });
  await teclear(pagina, "4");
  await requestAnimationFrameTwice(pagina);
  assert.ok(await dentro(pagina, "#breve"), "lo primero de la explicación, fuera de la vista");
  assert.match(await pagina.$eval("#breve", (b) => b.textContent), /Se extraerá un campo de N bits/);
  assert.equal(await deLado(pagina), 0);
  mkdirSync(capturas, { recursive: true });
  await pagina.screenshot({ path: join(capturas, "telefono.png") });
  await cerrarPagina(pagina);
});

test("en un teléfono, Seguir solo está en la pausa, y allí sigue", async () => {
  const pagina = await nuevaPagina(e.navegador);
  await pagina.setViewport(Telefono);
  await pagina.goto(e.direccion);
  await esperarTexto(pagina, "terminar");
  const seguir = '#teclas button[data-bytes=" "]';
  const seVe = () => pagina.$eval(seguir, (b) => b.offsetParent !== null);
  assert.equal(await seVe(), false, "Seguir en el menú terminaría el programa");
  await pagina.tap('#teclas button[aria-label="Opción 5"]');
  await esperarTexto(pagina, "Se invierten todos los bits:");
  await esperar(seVe, "Seguir en la pausa");
  await pagina.tap(seguir);
  await esperarTexto(pagina, "terminar");
  await esperar(async () => !(await seVe()), "Seguir fuera del menú otra vez");
  assert.equal(await pagina.evaluate(() => document.getElementById("fin").hidden), true);
  await cerrarPagina(pagina);
});

test("al imprimir, una hoja de trabajo: lo que mostró el programa y el panel, sin controles", async () => {
  const pagina = await nuevaPagina(e.navegador);
  await pagina.goto(e.direccion);
  await esperarTexto(pagina, "terminar");
  await teclear(pagina, "14660\rz6");
  await esperarTexto(pagina, "Intercambio de bytes    : 0011010000010010");
  await pagina.emulateMediaType("print");
  await requestAnimationFrameTwice(pagina);
  const hoja = await pagina.evaluate(() => {
    const se = (s) => getComputedStyle(document.querySelector(s)).display !== "none";
    return {
      transcripcion: se("#transcripcion"),
      texto: document.querySelector("#transcripcion pre").textContent,
      panel: se("#panel"),
      terminal: se("#terminal"),
      casillas: se(".casillas"),
    };
  });
  assert.deepEqual({ ...hoja, texto: undefined }, { transcripcion: true, texto: undefined, panel: true, terminal: false, casillas: false });
  for (const parte of ["Digite un número entero en base decimal(0 al 65536): 4660", "0001001000110100", "Intercambio de bytes    : 0011010000010010"]) {
    assert.ok(hoja.texto.includes(parte), `falta «${parte}» en la hoja`);
  }
  await cerrarPagina(pagina);
});
