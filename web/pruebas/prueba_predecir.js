// Predecir antes de ver, en la página de verdad: la página retiene el
// resultado hasta la predicción; «Comprobar» marca las celdas distintas, y
// solo esas, con lo que anotó el programa, y entonces el terminal muestra la
// pantalla de la tabla de pantallas. Los ejercicios de una semilla, los
// enlaces que repiten teclas y los que no valen; el teclado solo, axe-core y
// un teléfono de 320 px.
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { describe, test } from "node:test";
import { pathToFileURL } from "node:url";

import {
  cerrarPagina,
  entorno,
  esperar,
  esperarCursor,
  esperarTexto,
  filas,
  nuevaPagina,
  teclear,
} from "./navegador.js";
import { carpeta, leerPantallas, unFichero } from "./lugares.js";

const e = entorno(carpeta);
const pantallas = leerPantallas();
const axe = createRequire(import.meta.url).resolve("axe-core/axe.min.js");

async function abrir(hash = "", { direccion = e.direccion, ancho = 1280, alto = 900, movil = false } = {}) {
  const pagina = await nuevaPagina(e.navegador);
  await pagina.setViewport({ width: ancho, height: alto, isMobile: movil, hasTouch: movil });
  await pagina.setBypassCSP(true); // para axe-core
  await pagina.goto(`${direccion}${hash}`);
  return pagina;
}

const visible = (pagina, selector) => pagina.$eval(selector, (el) => !el.hidden && el.offsetParent !== null);
const esperarPregunta = (pagina) => esperar(() => visible(pagina, "#prediccion"), "la pregunta de la predicción");

// Pone en las celdas los 16 bits dados (de la posición 16 a la 1), con clics.
async function predecirBits(pagina, bits) {
  for (let i = 0; i < 16; ++i) {
    const celda = await pagina.$(`.bit-predicho[data-posicion="${16 - i}"]`);
    const ahora = await celda.evaluate((c) => c.getAttribute("aria-pressed") === "true");
    if (ahora !== (bits[i] === "1")) await celda.click();
  }
}

const marcadas = (pagina) =>
  pagina.$$eval(".bit-predicho.mal", (celdas) => celdas.map((c) => Number(c.dataset.posicion)));

// Las filas de la tabla de cada opción, y lo que da: el resultado, del texto
// de su pantalla.
const deLaTabla = (nombre) => pantallas.find((p) => p.nombre === nombre);
const opciones = ["opción 1", "opción 2", "opción 3", "opción 4", "opción 5", "opción 6"].map(deLaTabla);
function resultadoDe(p) {
  const ultima = p.filas.at(-1);
  return p.nombre === "opción 2" ? ultima.match(/= (\d+)/)[1] : ultima.match(/[01]{16}$/)[0];
}
// Los pasos desde la última tecla del menú: la opción misma.
function pasosDeLaOpcion(p) {
  const desde = p.pasos.findLastIndex((paso) => paso.esperar === "terminar");
  return [p.pasos.slice(0, desde), p.pasos.slice(desde)];
}
async function darPasos(pagina, pasos) {
  for (const paso of pasos) {
    await esperarTexto(pagina, paso.esperar);
    await teclear(pagina, paso.teclas);
  }
}

describe("predecir antes de ver", () => {
  for (const p of opciones) {
    test(`${p.nombre}: una predicción mal y otra bien`, async () => {
      const pagina = await abrir();
      await esperarTexto(pagina, "terminar");
      const [antes, opcion] = pasosDeLaOpcion(p);
      await darPasos(pagina, antes);
      await pagina.click("#predecir");
      await pagina.focus(".xterm-helper-textarea");
      const resultado = resultadoDe(p);
      for (const bien of [false, true]) {
        await darPasos(pagina, opcion);
        await esperarPregunta(pagina);
        // Antes de comprobar, el resultado no está en la pantalla.
        assert.ok(!(await filas(pagina)).join("\n").includes(p.ultimo), `${p.nombre}: el resultado ya se ve`);
        if (p.nombre === "opción 2") {
          await pagina.type("#valor-predicho", bien ? resultado : "77");
        } else {
          const mal = [...resultado].map((b, i) => (i % 5 === 0 ? (b === "1" ? "0" : "1") : b)).join("");
          await predecirBits(pagina, bien ? resultado : mal);
        }
        await pagina.click("#comprobar");
        const veredicto = await pagina.$eval("#veredicto", (v) => v.textContent);
        if (p.nombre === "opción 2") {
          assert.equal(veredicto, bien ? `Bien: el programa da ${resultado}.` : `Ha predicho 77; el programa da ${resultado}.`);
        } else {
          // Las distintas, y solo ellas: las posiciones 16, 11, 6 y 1 de la mala.
          assert.deepEqual(await marcadas(pagina), bien ? [] : [16, 11, 6, 1]);
          assert.equal(veredicto, bien ? "Los 16 bits, bien." : "4 de 16 bits distintos: posiciones 16, 11, 6 y 1.");
        }
        // Después, la pantalla del programa, la de la tabla.
        await esperarTexto(pagina, p.ultimo);
        await esperarCursor(pagina, p.fila, p.columna);
        assert.deepEqual(await filas(pagina), Array.from({ length: 24 }, (_, i) => p.filas[i] ?? ""), p.nombre);
        await pagina.focus(".xterm-helper-textarea");
        await teclear(pagina, "z");
      }
      await cerrarPagina(pagina);
    });
  }

  test("una lectura que falla no pide predicción, y el menú y la pausa tampoco", async () => {
    const pagina = await abrir();
    await esperarTexto(pagina, "terminar");
    await pagina.click("#predecir");
    await pagina.focus(".xterm-helper-textarea");
    await teclear(pagina, "1abc\r");
    await esperarTexto(pagina, "abc");
    await esperar(async () => (await filas(pagina))[1] === "0000000000000000", "el valor de siempre");
    assert.equal(await visible(pagina, "#prediccion"), false);
    await teclear(pagina, "z");
    await esperarTexto(pagina, "terminar");
    assert.equal(await visible(pagina, "#prediccion"), false);
    await cerrarPagina(pagina);
  });
});

// Las tareas de un ejercicio tal como las da la página, por su enunciado.
async function enunciados(pagina) {
  const vistos = [];
  for (let i = 0; i < 8; ++i) {
    await esperarPregunta(pagina);
    vistos.push(await pagina.$eval("#tarea", (t) => t.textContent));
    await pagina.click("#comprobar");
    if (i < 7) {
      await esperar(() => visible(pagina, "#siguiente"), "Siguiente");
      await pagina.click("#siguiente");
    }
  }
  return vistos;
}

describe("ejercicios", () => {
  test("la misma semilla da los mismos ejercicios, servida y en el fichero solo, y su hoja de respuestas", async () => {
    const servida = await abrir("#ejercicios=42");
    const unos = await enunciados(servida);
    assert.equal(new Set(unos.map((t) => t.match(/Opción (\d)/)[1])).size, 6, unos.join("\n"));
    assert.match(await servida.$eval("#cuenta-de-aciertos", (c) => c.textContent), /^\d de 8 acertados: los 8 ejercicios, hechos\.$/);
    await servida.click("#hacer-hoja");
    await esperar(() => visible(servida, "#hoja"), "la hoja");
    const respuestas = await servida.$$eval("#respuestas li", (l) => l.map((x) => x.textContent));
    assert.equal(respuestas.length, 8);
    assert.ok(respuestas.every((r) => !r.includes("Sin respuesta")), respuestas.join("\n"));
    await cerrarPagina(servida);

    const sola = await abrir("#ejercicios=42", { direccion: pathToFileURL(unFichero).href });
    assert.deepEqual(await enunciados(sola), unos);
    await cerrarPagina(sola);
    const otra = await abrir("#ejercicios=42&opciones=34");
    await esperarPregunta(otra);
    assert.match(await otra.$eval("#tarea", (t) => t.textContent), /Opción 3/);
    await cerrarPagina(otra);
  });

  test("un ejercicio entero con el teclado solo; axe-core sin faltas; en 320 px nada se sale", async () => {
    const pagina = await abrir("#ejercicios=7&opciones=5");
    await esperarPregunta(pagina);
    await pagina.addScriptTag({ path: axe });
    const faltas = async () =>
      (await pagina.evaluate(() => window.axe.run(document))).violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target)}`);
    assert.deepEqual(await faltas(), [], "al predecir");
    // El foco está en la primera celda; Espacio la cambia, Tab pasa a la siguiente.
    assert.equal(await pagina.evaluate(() => document.activeElement.dataset.posicion), "16");
    await pagina.keyboard.press("Space");
    assert.equal(await pagina.$eval('.bit-predicho[data-posicion="16"]', (c) => c.getAttribute("aria-pressed")), "true");
    for (let i = 0; i < 16; ++i) await pagina.keyboard.press("Tab");
    assert.equal(await pagina.evaluate(() => document.activeElement.id), "comprobar");
    await pagina.keyboard.press("Enter");
    await esperar(async () => (await pagina.$eval("#veredicto", (v) => v.textContent)) !== "", "el veredicto");
    assert.equal(await pagina.$eval("#veredicto", (v) => v.getAttribute("role")), "status");
    assert.deepEqual(await faltas(), [], "tras comprobar");
    await pagina.setViewport({ width: 320, height: 640, isMobile: true, hasTouch: true });
    assert.equal(await pagina.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth), 0);
    const pequenas = await pagina.$$eval(".bit-predicho", (c) =>
      c.filter((x) => x.getBoundingClientRect().width < 24 || x.getBoundingClientRect().height < 24).length,
    );
    assert.equal(pequenas, 0);
    await cerrarPagina(pagina);
  });
});

describe("enlaces", () => {
  // Las teclas de una fila de la tabla, todas juntas, en el enlace.
  for (const nombre of ["opción 3", "opción 4, -1", "opción 6"]) {
    test(`un enlace con las teclas de «${nombre}» da su pantalla`, async () => {
      const p = deLaTabla(nombre);
      const teclas = p.pasos.map((paso) => paso.teclas).join("");
      const pagina = await abrir(`#guion=${encodeURIComponent(teclas)}`);
      await esperarTexto(pagina, p.ultimo);
      await esperarCursor(pagina, p.fila, p.columna);
      assert.deepEqual(await filas(pagina), Array.from({ length: 24 }, (_, i) => p.filas[i] ?? ""), nombre);
      await cerrarPagina(pagina);
    });
  }

  for (const [que, hash, dice] of [
    ["un parámetro que no conoce", "#otro=1", "«otro», que esta página no conoce"],
    ["más de 2000 teclas", `#guion=${"1".repeat(2001)}`, "tiene 2001 teclas; como mucho, 2000"],
    ["una codificación rota", "#guion=%E0%A4%A", "mal codificado"],
    ["una semilla que no es un número", "#ejercicios=abc", "tiene que ser un número entero"],
  ]) {
    test(`un enlace con ${que} se rechaza con un aviso y no ejecuta nada`, async () => {
      const pagina = await abrir(hash);
      await esperar(() => visible(pagina, "#aviso-enlace"), "el aviso");
      assert.ok((await pagina.$eval("#aviso-enlace", (a) => a.textContent)).includes(dice));
      assert.equal((await filas(pagina)).join("").trim(), "");
      await pagina.click("#sin-enlace");
      await esperarTexto(pagina, "terminar");
      await cerrarPagina(pagina);
    });
  }
});
