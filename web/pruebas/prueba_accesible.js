// La página con axe-core: ninguna falta de accesibilidad en el menú, en el
// aviso del final, en el modo para lectores de pantalla, con las teclas de
// pantalla de un teléfono, y con el panel y su explicación en cada opción,
// en un ordenador y en un teléfono.
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { test } from "node:test";

import { cerrarPagina, entorno, esperar, esperarTexto, nuevaPagina, teclear } from "./navegador.js";
import { Telefono, carpeta } from "./lugares.js";

const axe = createRequire(import.meta.url).resolve("axe-core/axe.min.js");

const e = entorno(carpeta);

async function abrir(pantalla) {
  const pagina = await nuevaPagina(e.navegador);
  // axe-core entra en la página como un guion más: la política de la página
  // no lo dejaría.
  await pagina.setBypassCSP(true);
  if (pantalla) await pagina.setViewport(pantalla);
  await pagina.goto(e.direccion);
  await esperarTexto(pagina, "terminar");
  await pagina.addScriptTag({ path: axe });
  return pagina;
}

async function sinFaltas(pagina, estado) {
  const { violations } = await pagina.evaluate(() => window.axe.run(document));
  const faltas = violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(", ")}`);
  assert.deepEqual(faltas, [], estado);
}

test("ninguna falta en el menú, al final y en el modo para lectores de pantalla", async () => {
  const pagina = await abrir();
  await sinFaltas(pagina, "el menú");
  await pagina.click("#lector");
  await esperar(
    () => pagina.evaluate(() => document.querySelector(".xterm-accessibility-tree") !== null),
    "el árbol accesible",
  );
  await sinFaltas(pagina, "el modo para lectores de pantalla");
  await pagina.click("#terminal"); // el foco, de la casilla al terminal
  await teclear(pagina, "q");
  await esperar(() => pagina.evaluate(() => !document.getElementById("fin").hidden), "el final");
  await sinFaltas(pagina, "el aviso del final");
  await cerrarPagina(pagina);
});

test("ninguna falta con letra grande, ni con el lector de pantalla tras un resultado", async () => {
  const pagina = await abrir({ width: 1024, height: 768 });
  await pagina.click("#letra-grande");
  await sinFaltas(pagina, "la letra grande");
  await pagina.click("#lector");
  await pagina.focus(".xterm-helper-textarea");
  await teclear(pagina, "14660\rz4-3\r");
  await esperarTexto(pagina, "izquierda:-3");
  await esperar(
    () => pagina.evaluate(() => document.getElementById("anuncio").textContent.startsWith("Rotado")),
    "el anuncio",
  );
  await sinFaltas(pagina, "el lector de pantalla tras la opción 4");
  await cerrarPagina(pagina);
});

test("ninguna falta con las teclas de pantalla de un teléfono", async () => {
  const pagina = await abrir(Telefono);
  assert.ok(await pagina.$eval("#teclas", (t) => getComputedStyle(t).display !== "none"));
  await sinFaltas(pagina, "las teclas de pantalla");
  await cerrarPagina(pagina);
});

// Cada opción hasta su resultado, con el panel a la vista.
const opciones = [
  ["la opción 1", "14660\r", "0001001000110100"],
  ["la opción 2", "z2101\r", "Como entero = 5"],
  ["la opción 3", "z34\r2\r", "(4 a 16): 2"],
  ["la opción 4", "z4-3\r", "izquierda:-3"],
  ["la opción 5", "z5", "Se invierten"],
  ["la opción 6", "z6", "Intercambio"],
];

for (const [nombre, pantalla] of [
  ["un ordenador", undefined],
  ["un teléfono", Telefono],
]) {
  test(`ninguna falta con el panel en el menú y en cada opción, en ${nombre}`, async () => {
    const pagina = await abrir(pantalla);
    await sinFaltas(pagina, "el menú con el panel");
    for (const [opcion, teclas, hasta] of opciones) {
      await teclear(pagina, teclas);
      await esperarTexto(pagina, hasta);
      await sinFaltas(pagina, opcion);
    }
    await cerrarPagina(pagina);
  });
}
