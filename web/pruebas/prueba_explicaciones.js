// La tabla de las explicaciones, en la página de verdad: cada fila lleva al
// programa a una pantalla con sus teclas y da lo que su explicación tiene
// que decir (los números que usó el programa, las posiciones, el singular o
// el plural) y lo que no puede decir. Cada fila, en una ejecución nueva, y
// lo que el programa anotó en ella, guardado para explicaciones.test.js.
import assert from "node:assert/strict";
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";

import { cerrarPagina, entorno, esperar, esperarTexto, nuevaPagina, panel, teclear } from "./navegador.js";
import { capturas, carpeta } from "./lugares.js";
import { anuncios, casos } from "./tabla_de_explicaciones.js";

const e = entorno(carpeta);

// Lo que el programa anota, tal como lo recibe la página: se envuelve su
// crearBits16 antes de que la página lo use.
const grabarAnotaciones = (pagina) =>
  pagina.evaluateOnNewDocument(() => {
    window.anotadasEnLaPrueba = [];
    let crear;
    Object.defineProperty(window, "crearBits16", {
      configurable: true,
      set: (f) => (crear = f),
      get: () =>
        crear &&
        ((opciones) =>
          crear({
            ...opciones,
            anotar: (a) => {
              window.anotadasEnLaPrueba.push(structuredClone(a));
              opciones.anotar(a);
            },
          })),
    });
  });

// Cada fila en una ejecución nueva; las anotaciones de cada una se guardan
// para las pruebas sin navegador.
async function comprobarTabla(tabla, leer, { antes = async () => {}, grabar = null } = {}) {
  const pagina = await nuevaPagina(e.navegador);
  await pagina.setViewport({ width: 1280, height: 900 });
  if (grabar) await grabarAnotaciones(pagina);
  const faltas = [];
  const grabadas = [];
  for (const caso of tabla) {
    await pagina.goto(e.direccion);
    await esperarTexto(pagina, "terminar");
    await antes(pagina);
    await teclear(pagina, caso.teclas);
    let texto = "";
    const bien = await esperar(async () => {
      texto = await leer(pagina);
      return caso.dice.every((t) => texto.includes(t));
    }, caso.que, 3000).then(() => true, () => false);
    if (!bien) faltas.push(`${caso.que}: falta «${caso.dice.find((t) => !texto.includes(t))}» en: ${texto}`);
    for (const t of caso.noDice ?? []) if (texto.includes(t)) faltas.push(`${caso.que}: dice «${t}» en: ${texto}`);
    if (grabar) grabadas.push({ que: caso.que, anotaciones: await pagina.evaluate(() => window.anotadasEnLaPrueba) });
  }
  assert.deepEqual(faltas, []);
  if (grabar) {
    mkdirSync(capturas, { recursive: true });
    writeFileSync(join(capturas, grabar), `${JSON.stringify(grabadas)}\n`);
  }
  await cerrarPagina(pagina);
}

test("cada explicación dice lo que hizo el programa, y nada que no haya hecho", () =>
  comprobarTabla(casos, async (pagina) => (await panel(pagina)).texto, { grabar: "anotaciones.json" }));

test("un lector de pantalla oye lo mismo: el fallo, lo que quedó de antes, los dos bytes, el final", () =>
  comprobarTabla(anuncios, (pagina) => pagina.$eval("#anuncio", (a) => a.textContent), {
    antes: async (pagina) => {
      await pagina.click("#lector");
      await pagina.focus(".xterm-helper-textarea");
    },
    grabar: "anotaciones_de_los_anuncios.json",
  }));
