// La tabla de las explicaciones, en la página de verdad: cada fila lleva al
// programa a una pantalla con sus teclas y da lo que su explicación tiene
// que decir (los números que usó el programa, las posiciones, el singular o
// el plural) y lo que no puede decir. Cada fila, en una ejecución nueva.
// Las mismas tablas, sin navegador, en explicaciones.test.js, sobre lo que
// anota la grabadora: aquí se ve que la página recibe lo mismo.
import assert from "node:assert/strict";
import { test } from "node:test";

import { cerrarPagina, entorno, esperar, esperarTexto, nuevaPagina, panel, teclear } from "./navegador.js";
import { grabarTabla } from "./grabadora.js";
import { carpeta } from "./lugares.js";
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
      set: (f) => {
        crear = f;
      },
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

// Cada fila en una ejecución nueva; lo que anota el programa en cada una es
// lo que anota en la grabadora con las mismas teclas.
async function comprobarTabla(tabla, leer, { antes = async () => {} } = {}) {
  const pagina = await nuevaPagina(e.navegador);
  await pagina.setViewport({ width: 1280, height: 900 });
  await grabarAnotaciones(pagina);
  const faltas = [];
  const grabadas = new Map();
  for (const caso of tabla) {
    await pagina.goto(e.direccion);
    await esperarTexto(pagina, "terminar");
    await antes(pagina);
    await teclear(pagina, caso.teclas);
    let texto = "";
    const bien = await esperar(
      async () => {
        texto = await leer(pagina);
        return caso.dice.every((t) => texto.includes(t));
      },
      caso.que,
      3000,
    ).then(
      () => true,
      () => false,
    );
    if (!bien) faltas.push(`${caso.que}: falta «${caso.dice.find((t) => !texto.includes(t))}» en: ${texto}`);
    for (const t of caso.noDice ?? []) if (texto.includes(t)) faltas.push(`${caso.que}: dice «${t}» en: ${texto}`);
    grabadas.set(caso.que, await pagina.evaluate(() => window.anotadasEnLaPrueba));
  }
  assert.deepEqual(faltas, []);
  assert.deepEqual(grabadas, grabarTabla(tabla));
  await cerrarPagina(pagina);
}

test("cada explicación dice lo que hizo el programa, y nada que no haya hecho", () =>
  comprobarTabla(casos, async (pagina) => (await panel(pagina)).texto));

test("un lector de pantalla oye lo mismo: el fallo, lo que quedó de antes, los dos bytes, el final", () =>
  comprobarTabla(anuncios, (pagina) => pagina.$eval("#anuncio", (a) => a.textContent), {
    antes: async (pagina) => {
      await pagina.click("#lector");
      await pagina.focus(".xterm-helper-textarea");
    },
  }));
