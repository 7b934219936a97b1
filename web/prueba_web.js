// bits16 en un navegador de verdad: la página servida en 127.0.0.1, Chromium
// sin cabeza y teclas de verdad en su terminal. Las pantallas son las de la
// misma tabla que las pruebas de Linux y de Windows (PANTALLAS, en JSON).
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";

import {
  abrirNavegador,
  cursor,
  esperar,
  esperarCursor,
  esperarTexto,
  filas,
  servir,
  teclear,
} from "./navegador.js";

const carpeta = process.env.CARPETA_WEB ?? "../build-web";
const pantallas = JSON.parse(readFileSync(process.env.PANTALLAS, "utf8"));

let servidor, navegador, direccion;

before(async () => {
  servidor = await servir(carpeta);
  direccion = `http://127.0.0.1:${servidor.address().port}/`;
  navegador = await abrirNavegador();
});

after(async () => {
  await navegador?.close();
  servidor?.close();
});

// Cada página guarda sus errores, y al cerrarla no debe haber ninguno.
const errores = new WeakMap();

async function abrir() {
  const pagina = await navegador.newPage();
  const suyos = [];
  errores.set(pagina, suyos);
  pagina.on("pageerror", (error) => suyos.push(String(error)));
  pagina.on("console", (mensaje) => {
    if (mensaje.type() === "error") suyos.push(mensaje.text());
  });
  await pagina.goto(direccion);
  await esperarTexto(pagina, "terminar");
  return pagina;
}

async function cerrar(pagina) {
  assert.deepEqual(errores.get(pagina), [], "errores de la página");
  await pagina.close();
}

function terminado(pagina) {
  return esperar(
    () => pagina.evaluate(() => !document.getElementById("fin").hidden),
    "el aviso del final",
  );
}

async function comprobarPantalla(pagina, p) {
  for (const paso of p.pasos) {
    await esperarTexto(pagina, paso.esperar);
    await teclear(pagina, paso.teclas);
  }
  await esperarTexto(pagina, p.ultimo);
  await esperarCursor(pagina, p.fila, p.columna);
  const esperadas = Array.from({ length: 24 }, (_, i) => p.filas[i] ?? "");
  assert.deepEqual(await filas(pagina), esperadas, p.nombre);
}

describe("bits16 en el navegador", () => {
  test("cada pantalla es la de la tabla, y se puede volver a empezar", async () => {
    const pagina = await abrir();
    for (const [i, p] of pantallas.entries()) {
      await comprobarPantalla(pagina, p);
      if (p.nombre === "opción 6") await pagina.screenshot({ path: join(carpeta, "pantalla.png") });
      // Una flecha: 0 en la pausa y 72 en el menú, que termina.
      await teclear(pagina, "\x1b[A");
      await terminado(pagina);
      // Se vuelve a empezar, con el botón o con cualquier tecla.
      if (i % 2 === 0) await pagina.click("#otra-vez");
      else await pagina.keyboard.press("x");
      await esperarTexto(pagina, "terminar");
      await esperarCursor(pagina, 6, 37);
    }
    await cerrar(pagina);
  });

  test("la casilla pone el terminal en el modo para lectores de pantalla", async () => {
    const pagina = await abrir();
    await pagina.click("#lector");
    assert.equal(await pagina.evaluate(() => window.terminal.options.screenReaderMode), true);
    // El árbol accesible de xterm.js tiene las filas del menú.
    await esperar(
      () =>
        pagina.evaluate(() =>
          document.querySelector(".xterm-accessibility-tree")?.textContent.includes("terminar"),
        ),
      "el menú en el árbol accesible",
    );
    await cerrar(pagina);
  });

  test("Retroceso, Ctrl-U y las flechas en una línea", async () => {
    const pagina = await abrir();
    // Retroceso quita un carácter entero de UTF-8; Ctrl-U, la línea; una
    // flecha no deja nada.
    await teclear(pagina, "1");
    await esperarTexto(pagina, "65536):");
    await teclear(pagina, "9ñ\x7f\x7f99\x1546\x1b[D60\r");
    await esperarTexto(pagina, "0001001000110100");
    const vistas = await filas(pagina);
    assert.equal(vistas[0], "Digite un número entero en base decimal(0 al 65536): 4660");
    await cerrar(pagina);
  });

  test("una cadena de 25 caracteres en la opción 2 cuenta por sus 16 últimos", async () => {
    const pagina = await abrir();
    await teclear(pagina, "2");
    await esperarTexto(pagina, "Entero:");
    await teclear(pagina, "000000000" + "1000000000000001\r");
    await esperarTexto(pagina, "Como entero = 32769");
    // La línea pasa de 80 columnas y sigue en la fila de abajo.
    const vistas = await filas(pagina);
    assert.equal(
      vistas[1] + vistas[2],
      "A continuación se mostrara su representación como Entero: 0000000001000000000000001",
    );
    assert.equal(vistas[3], "Como entero = 32769");
    await cerrar(pagina);
  });

  test("las teclas tecleadas de antemano se toman en su orden", async () => {
    const pagina = await abrir();
    await teclear(pagina, "115\rz5");
    await esperarTexto(pagina, "1111000000000000");
    assert.deepEqual((await filas(pagina)).slice(0, 4), [
      "0000000000001111",
      "",
      "Se invierten todos los bits:",
      "1111000000000000",
    ]);
    await cerrar(pagina);
  });

  test("Ctrl-C en el menú termina como otra tecla; en la pausa se descarta", async () => {
    const pagina = await abrir();
    await teclear(pagina, "5");
    await esperarTexto(pagina, "0000000000000000");
    await teclear(pagina, "\x03");
    await esperarTexto(pagina, "terminar");
    await teclear(pagina, "\x03");
    await terminado(pagina);
    await cerrar(pagina);
  });

  test("Ctrl-C al leer una línea acaba la ejecución; Ctrl-D en una vacía, la entrada", async () => {
    const pagina = await abrir();
    await teclear(pagina, "1");
    await esperarTexto(pagina, "65536):");
    await teclear(pagina, "12\x03");
    await terminado(pagina);
    assert.equal((await filas(pagina))[0], "Digite un número entero en base decimal(0 al 65536): 12^C");

    await pagina.click("#otra-vez");
    await esperarTexto(pagina, "terminar");
    await teclear(pagina, "1");
    await esperarTexto(pagina, "65536):");
    await teclear(pagina, "\x04");
    // La opción 1 se queda con el 0 y no vuelve a pedir una línea.
    await esperarTexto(pagina, "65536): 0000000000000000");
    await teclear(pagina, "x1");
    await esperarTexto(pagina, "65536): 0000000000000000");
    assert.deepEqual(await cursor(pagina), [1, 0]);
    await cerrar(pagina);
  });
});
