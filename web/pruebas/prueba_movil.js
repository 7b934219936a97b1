// La página en un teléfono: Chromium con la pantalla, el tacto y la letra de
// uno. El terminal cabe a lo ancho y sus líneas largas siguen abajo; cada
// pantalla de la tabla común, con sus filas unidas donde se partieron, es la
// de 80 columnas; una sesión entera va con las teclas de pantalla y con el
// texto que mandan los teclados de los teléfonos (insertText, composición).
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { cerrarPagina, columnas, entorno, esperar, esperarTexto, nuevaPagina, teclear } from "./navegador.js";
import { Telefono, carpeta, leerPantallas, telefono } from "./lugares.js";

const pantallas = leerPantallas();

const e = entorno(carpeta);

async function abrir(width, height) {
  const pagina = await nuevaPagina(e.navegador);
  await pagina.setViewport(telefono(width, height));
  await pagina.goto(e.direccion);
  await esperarTexto(pagina, "terminar");
  return pagina;
}

const cerrar = (pagina) => cerrarPagina(pagina);

// Las filas vistas, unidas donde una línea siguió en la fila de abajo: tras
// una fila llena, hasta dar con la esperada. El blanco con el que acaba una
// pregunta puede pasar él solo a la fila siguiente, como en un terminal.
function unidas(vistas, esperadas, cols) {
  const resultado = [];
  let i = 0;
  const llena = (texto) => texto.length > 0 && texto.length % cols === 0;
  for (const [n, fila] of esperadas.entries()) {
    let linea = vistas[i++] ?? "";
    while (linea.trimEnd() !== fila && llena(linea) && i < vistas.length) linea += vistas[i++];
    if (llena(linea) && vistas[i]?.trim() === "" && esperadas[n + 1]) ++i;
    resultado.push(linea.trimEnd());
  }
  return resultado;
}

// Nada más ancho que la pantalla, y el terminal entero dentro de su caja:
// ninguna columna queda cortada.
async function ningunoMasAncho(pagina) {
  const anchos = await pagina.evaluate(() => {
    const ancho = document.documentElement.clientWidth;
    const fuera = [...document.querySelectorAll("body *")]
      .filter((e) => {
        const caja = e.getBoundingClientRect();
        return caja.width > 0 && caja.right > ancho + 0.5;
      })
      .map((e) => `${e.tagName}.${e.className}`);
    const caja = document.getElementById("terminal");
    const relleno = Number.parseFloat(getComputedStyle(caja).paddingRight);
    const cortado =
      document.querySelector("#terminal .xterm-screen").getBoundingClientRect().right -
      (caja.getBoundingClientRect().right - relleno);
    return { fuera, desborde: document.documentElement.scrollWidth - ancho, cortado: cortado > 0.5 };
  });
  assert.deepEqual(anchos, { fuera: [], desborde: 0, cortado: false });
}

// Las teclas de pantalla, por su nombre accesible, cuando se ven: cada una
// sale solo en la lectura en la que sirve, como la vería quien la toca.
const nombres = { "\r": "Intro", "\x7f": "Retroceso", "-": "Signo menos", " ": "Seguir (espacio)" };
async function tocar(pagina, bytes) {
  const boton = `#teclas button[aria-label="${nombres[bytes] ?? `Opción ${bytes}`}"]`;
  await pagina.waitForSelector(boton, { visible: true });
  await pagina.tap(boton);
}

// Las filas como están, con los blancos de una fila partida, que siguen en
// la de abajo.
function filasEnteras(pagina) {
  return pagina.evaluate(() =>
    [...document.querySelectorAll("#terminal .xterm-rows > div")].map((fila) =>
      fila.textContent.replaceAll("\u00a0", " "),
    ),
  );
}

// Un texto, aunque una línea partida lo corte entre dos filas.
function esperarEnLaPantalla(pagina, texto) {
  return esperar(async () => (await filasEnteras(pagina)).join("").includes(texto), texto);
}

for (const [ancho, alto] of [
  [Telefono.width, Telefono.height],
  [412, 915],
]) {
  describe(`bits16 en un teléfono de ${ancho} x ${alto}`, () => {
    test("cabe a lo ancho, y cada pantalla es la de 80 columnas", async () => {
      const pagina = await abrir(ancho, alto);
      await ningunoMasAncho(pagina);
      const cols = await columnas(pagina);
      assert.ok(cols < 80, `${cols} columnas`);
      const letra = await pagina.evaluate(
        () => getComputedStyle(document.querySelector("#terminal .xterm-rows")).fontSize,
      );
      assert.ok(Number.parseFloat(letra) >= 12, `letra de ${letra}`);
      for (const p of pantallas) {
        for (const paso of p.pasos) {
          await esperarEnLaPantalla(pagina, paso.esperar);
          await teclear(pagina, paso.teclas);
        }
        await esperarEnLaPantalla(pagina, p.ultimo);
        // Lo último que se ve puede ser el eco de lo tecleado: se espera a
        // la pantalla entera, y si no llega, se dice en qué difiere.
        const vista = async () => unidas(await filasEnteras(pagina), p.filas, cols);
        await esperar(async () => JSON.stringify(await vista()) === JSON.stringify(p.filas), p.nombre).catch(() => {});
        assert.deepEqual(await vista(), p.filas, p.nombre);
        await ningunoMasAncho(pagina);
        await teclear(pagina, "\x1b[A"); // de la pausa al menú, que termina
        await pagina.click("#otra-vez");
        await esperarTexto(pagina, "terminar");
      }
      await cerrar(pagina);
    });

    test("una sesión entera con las teclas de pantalla y texto de un método de entrada", async () => {
      const pagina = await abrir(ancho, alto);
      const teclas = await pagina.$$eval("#teclas button", (botones) =>
        botones.map((b) => {
          const caja = b.getBoundingClientRect();
          return { nombre: b.getAttribute("aria-label"), ancho: caja.width, alto: caja.height };
        }),
      );
      assert.equal(teclas.length, 10);
      // En el menú, solo las seis opciones: ninguna que termine el programa.
      const vistas = teclas.filter((t) => t.ancho > 0);
      assert.deepEqual(
        vistas.map((t) => t.nombre),
        [1, 2, 3, 4, 5, 6].map((n) => `Opción ${n}`),
      );
      for (const t of vistas) {
        assert.ok(t.nombre && t.ancho >= 44 && t.alto >= 44, JSON.stringify(t));
      }
      await pagina.tap("#terminal");
      const cdp = await pagina.createCDPSession();
      const escribir = (texto) => cdp.send("Input.insertText", { text: texto });
      await tocar(pagina, "1");
      await esperarEnLaPantalla(pagina, "65536):");
      await escribir("4660");
      await tocar(pagina, "\r");
      await esperarTexto(pagina, "0001001000110100");
      await tocar(pagina, " ");
      await tocar(pagina, "2");
      await esperarEnLaPantalla(pagina, "Entero:");
      // Un teclado que compone la palabra antes de darla.
      await cdp.send("Input.imeSetComposition", { text: "10", selectionStart: 2, selectionEnd: 2 });
      await cdp.send("Input.imeSetComposition", { text: "101", selectionStart: 3, selectionEnd: 3 });
      await escribir("101");
      await tocar(pagina, "\r");
      await esperarTexto(pagina, "Como entero = 5");
      await tocar(pagina, " ");
      await tocar(pagina, "3");
      await esperarEnLaPantalla(pagina, "N(1 a 16):");
      await escribir("4");
      await tocar(pagina, "\r");
      await esperarEnLaPantalla(pagina, "(4 a 16):");
      await escribir("9");
      await tocar(pagina, "\x7f");
      await escribir("8");
      await tocar(pagina, "\r");
      await esperarEnLaPantalla(pagina, "(4 a 16): 8");
      await esperarTexto(pagina, "0000000000000000"); // los bits 8 a 5 de 5
      await tocar(pagina, " ");
      await tocar(pagina, "4");
      await esperarEnLaPantalla(pagina, "izquierda:");
      await tocar(pagina, "-");
      await escribir("3");
      await tocar(pagina, "\r");
      await esperarTexto(pagina, "1010000000000000");
      await tocar(pagina, " ");
      await tocar(pagina, "5");
      await esperarTexto(pagina, "1010000000000000");
      await tocar(pagina, " ");
      await tocar(pagina, "6");
      await esperarTexto(pagina, "0000010100000000");
      await tocar(pagina, " ");
      await esperarTexto(pagina, "terminar");
      // El foco sigue en el terminal: el teclado del teléfono no se cierra.
      assert.ok(await pagina.evaluate(() => document.activeElement.classList.contains("xterm-helper-textarea")));
      // En el menú, Seguir no está: un espacio terminaría el programa. Se
      // termina con una tecla que no es opción, tecleada.
      assert.equal(await pagina.$eval(`#teclas button[data-tecla=" "]`, (b) => b.offsetParent === null), true);
      await escribir("q");
      await esperar(() => pagina.evaluate(() => !document.getElementById("fin").hidden), "el final");
      await cerrar(pagina);
    });

    test("al girar el teléfono se reajusta sin perder lo que se ve", async () => {
      const pagina = await abrir(ancho, alto);
      const antes = await columnas(pagina);
      await teclear(pagina, "14660\rz6");
      await esperarTexto(pagina, "0011010000010010");
      const opcion6 = pantallas.find((p) => p.nombre === "opción 6").filas;
      await pagina.setViewport(telefono(alto, ancho));
      await esperar(async () => (await columnas(pagina)) !== antes, "otras columnas");
      const cols = await columnas(pagina);
      await esperar(
        async () => JSON.stringify(unidas(await filasEnteras(pagina), opcion6, cols)) === JSON.stringify(opcion6),
        "la opción 6 tras girar",
      );
      await ningunoMasAncho(pagina);
      await cerrar(pagina);
    });
  });
}
