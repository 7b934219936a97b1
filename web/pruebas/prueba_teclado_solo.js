// La página con el teclado solo y con un lector de pantalla: desde que se
// abre, Tab llega a cada control y sale del terminal sin que el programa se
// entere; las flechas del panel se quedan en las celdas que se ven; F2 va a
// la explicación y vuelve; el terminal tiene nombre en castellano, y cada
// resultado se anuncia una vez, breve, sin volver a leer el menú.
import assert from "node:assert/strict";
import { test } from "node:test";

import { cerrarPagina, entorno, esperar, esperarTexto, nuevaPagina, teclear } from "./navegador.js";
import { carpeta } from "./lugares.js";

const e = entorno(carpeta);

async function abrir() {
  const pagina = await nuevaPagina(e.navegador);
  await pagina.setViewport({ width: 1280, height: 900 });
  await pagina.goto(e.direccion);
  await esperarTexto(pagina, "terminar");
  return pagina;
}

// Qué tiene el foco, con un nombre corto: el id, el terminal o una celda.
const enFoco = (pagina) =>
  pagina.evaluate(() => {
    const a = document.activeElement;
    if (a.classList.contains("xterm-helper-textarea")) return "terminal";
    if (a.classList.contains("celda")) return `celda ${a.dataset.posicion}`;
    return a.id || a.tagName;
  });
const terminoElPrograma = (pagina) => pagina.evaluate(() => !document.getElementById("fin").hidden);

// Las paradas de Tab (o de Mayús+Tab) desde donde esté el foco, hasta volver.
async function paradas(pagina, conMayusculas = false) {
  const vistas = [];
  for (let i = 0; i < 20; ++i) {
    if (conMayusculas) await pagina.keyboard.down("Shift");
    await pagina.keyboard.press("Tab");
    if (conMayusculas) await pagina.keyboard.up("Shift");
    const ahora = await enFoco(pagina);
    if (ahora === "BODY") continue; // al pasar del final al principio de la página
    if (vistas.includes(ahora)) break;
    vistas.push(ahora);
  }
  return vistas;
}

test("Tab y Mayús+Tab llegan a cada control y salen del terminal sin terminar el programa", async () => {
  const pagina = await abrir();
  assert.equal(await enFoco(pagina), "terminal");
  const adelante = await paradas(pagina);
  for (const control of ["lector", "con-panel", "letra-grande", "terminal"]) {
    assert.ok(adelante.includes(control), `${control} en ${adelante.join(", ")}`);
  }
  assert.ok(
    adelante.some((p) => p.startsWith("celda")),
    adelante.join(", "),
  );
  // El modo para lectores de pantalla, el primero de la página.
  assert.ok(adelante.indexOf("lector") < adelante.indexOf("con-panel"));
  const atras = await paradas(pagina, true);
  assert.deepEqual([...atras].sort(), [...adelante].sort());
  assert.equal(await terminoElPrograma(pagina), false);
  // El programa sigue en su menú: la tecla siguiente es una opción.
  await pagina.focus(".xterm-helper-textarea");
  await teclear(pagina, "5");
  await esperarTexto(pagina, "Se invierten todos los bits:");
  // Al acabar, «Empezar de nuevo» también se alcanza con Tab.
  await teclear(pagina, "zq");
  await esperar(() => terminoElPrograma(pagina), "el final");
  assert.ok((await paradas(pagina)).includes("otra-vez"));
  await cerrarPagina(pagina);
});

test("las flechas del panel se quedan en las celdas que se ven, en cada pantalla", async () => {
  const pagina = await abrir();
  const estados = [
    ["el menú", "", 1],
    ["la opción 4, con cuatro filas", "14660\rz4-3\r", 4],
    ["el menú otra vez, con una", "z", 1],
    ["la opción 3, con dos", "34\r8\r", 2],
  ];
  for (const [nombre, teclas, filas] of estados) {
    await pagina.focus(".xterm-helper-textarea");
    await teclear(pagina, teclas);
    await esperar(
      () => pagina.$$eval(".fila-de-bits:not([hidden])", (f) => f.length).then((n) => n === filas),
      `${filas} filas en ${nombre}`,
    );
    // La parada de Tab del panel está en una celda que se ve.
    const parada = await pagina.$eval(".celda[tabindex='0']", (c) => c.closest(".fila-de-bits").hidden);
    assert.equal(parada, false, nombre);
    await pagina.focus(".celda[tabindex='0']");
    for (const tecla of ["ArrowDown", "ArrowDown", "ArrowDown", "ArrowDown", "ArrowRight", "ArrowUp", "ArrowLeft"]) {
      await pagina.keyboard.press(tecla);
      const donde = await pagina.evaluate(() => {
        const a = document.activeElement;
        return a.classList.contains("celda") && !a.closest(".fila-de-bits").hidden;
      });
      assert.ok(donde, `${nombre}: tras ${tecla}, el foco fuera de las celdas que se ven`);
    }
  }
  assert.equal(await terminoElPrograma(pagina), false);
  await cerrarPagina(pagina);
});

test("F2 lleva a la explicación y F2 o Esc vuelven al terminal; el programa no recibe nada", async () => {
  const pagina = await abrir();
  await teclear(pagina, "1");
  await esperarTexto(pagina, "65536):");
  for (const vuelta of ["F2", "Escape"]) {
    await pagina.keyboard.press("F2");
    assert.equal(await enFoco(pagina), "explicacion");
    await pagina.keyboard.press(vuelta);
    assert.equal(await enFoco(pagina), "terminal");
  }
  await teclear(pagina, "7\r");
  await esperarTexto(pagina, "0000000000000111");
  await cerrarPagina(pagina);
});

test("un lector de pantalla: el terminal con nombre en castellano y un anuncio breve por resultado", async () => {
  const pagina = await abrir();
  await pagina.click("#lector");
  await pagina.focus(".xterm-helper-textarea");
  const nombre = await pagina.$eval(".xterm-helper-textarea", (t) => t.getAttribute("aria-label"));
  assert.match(nombre, /^Terminal de bits16/);
  // La región viva del terminal no lee cada pantalla entera.
  const vivas = await pagina.$$eval("#terminal [aria-live]", (r) => r.map((x) => x.getAttribute("aria-live")));
  assert.ok(!vivas.includes("assertive"), vivas.join(", "));
  const anuncio = () => pagina.$eval("#anuncio", (a) => a.textContent);
  assert.equal(await pagina.$eval("#anuncio", (a) => a.getAttribute("aria-live")), "polite");

  await teclear(pagina, "1");
  await esperar(async () => (await anuncio()).startsWith("Opción 1"), "el anuncio de la opción 1");
  await teclear(pagina, "4660\r");
  await esperar(
    async () =>
      (await anuncio()) === "Valor actual: 4660; en binario 0001 0010 0011 0100. Pulse una tecla para volver al menú.",
    "el anuncio del resultado",
  );
  // De vuelta en el menú no se anuncia nada nuevo: su anotación llega antes
  // de que su texto se vea, así que cuando se ve ya está hecha.
  await teclear(pagina, "z");
  await esperarTexto(pagina, "terminar");
  assert.match(await anuncio(), /^Valor actual: 4660/);
  await teclear(pagina, "6");
  await esperar(
    async () =>
      (await anuncio()).startsWith(
        "Byte más significativo: 18; byte menos significativo: 52; intercambio de bytes: 13330; en binario 0011 0100 0001 0010",
      ),
    "el de la opción 6",
  );
  await cerrarPagina(pagina);
});
