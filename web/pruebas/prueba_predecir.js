// Predecir antes de ver, en la página de verdad: la página retiene el
// resultado hasta la predicción; «Comprobar» marca las celdas distintas, y
// solo esas, con lo que anotó el programa, y entonces el terminal muestra la
// pantalla de la tabla de pantallas. Los ejercicios de una semilla, los
// enlaces que repiten teclas y los que no valen; el teclado solo, axe-core y
// un teléfono de 320 px.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import {
  cerrarPagina,
  panel,
  entorno,
  esperar,
  esperarCursor,
  esperarTexto,
  filas,
  nuevaPagina,
  teclear,
} from "./navegador.js";
import { Telefono, carpeta, leerPantallas } from "./lugares.js";
import { FaltaElDecimal, NoEsUnDecimal } from "../fuente/practica/juicio.js";

const e = entorno(carpeta);
const pantallas = leerPantallas();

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
        // Uno mal espera a que el programa diga si es un error de siempre.
        await esperar(() => pagina.$eval("#veredicto", (v) => v.textContent !== ""), "el veredicto");
        const veredicto = await pagina.$eval("#veredicto", (v) => v.textContent);
        if (p.nombre === "opción 2") {
          assert.equal(
            veredicto,
            bien ? `Bien: el programa da ${resultado}.` : `Ha predicho 77; el programa da ${resultado}.`,
          );
        } else {
          // Las distintas, y solo ellas: las posiciones 16, 11, 6 y 1 de la mala.
          assert.deepEqual(await marcadas(pagina), bien ? [] : [16, 11, 6, 1]);
          assert.equal(
            veredicto,
            bien ? "Los 16 bits están bien." : "4 de los 16 bits son distintos: los de las posiciones 16, 11, 6 y 1.",
          );
        }
        // Después, la pantalla del programa, la de la tabla.
        await esperarTexto(pagina, p.ultimo);
        await esperarCursor(pagina, p.fila, p.columna);
        assert.deepEqual(
          await filas(pagina),
          Array.from({ length: 24 }, (_, i) => p.filas[i] ?? ""),
          p.nombre,
        );
        await pagina.focus(".xterm-helper-textarea");
        await teclear(pagina, "z");
      }
      await cerrarPagina(pagina);
    });
  }

  test("una lectura que falla no pide predicción, y el menú y la pausa tampoco; las opciones 5 y 6 sí", async () => {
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
    // La opción 5 no lee nada: con la entrada bloqueada, también se predice.
    await teclear(pagina, "5");
    await esperarPregunta(pagina);
    await cerrarPagina(pagina);
  });
});

// Pega texto en el terminal, todo de una vez, como al pegar de verdad.
const pegar = (pagina, texto) =>
  pagina.evaluate((t) => {
    const datos = new DataTransfer();
    datos.setData("text/plain", t);
    const caja = document.querySelector(".xterm-helper-textarea");
    caja.dispatchEvent(new ClipboardEvent("paste", { clipboardData: datos, bubbles: true, cancelable: true }));
  }, texto);

// Todo lo que la página dice o muestra fuera de la predicción.
const loQueSeVe = (pagina) =>
  pagina.evaluate(
    () =>
      ["#terminal .xterm-rows", "#panel", "#breve", "#anuncio", "#ejercicios", "#transcripcion pre"]
        .map((s) => document.querySelector(s).textContent)
        .join("\n") + document.title,
  );

// Con el valor 4660 y «Predecir antes de ver».
async function prediciendo(pantalla = { width: 1280, height: 900 }) {
  const pagina = await abrir("", { ancho: pantalla.width, alto: pantalla.height, movil: pantalla.isMobile ?? false });
  await esperarTexto(pagina, "terminar");
  await pagina.focus(".xterm-helper-textarea");
  await teclear(pagina, "14660\rz");
  await esperarTexto(pagina, "terminar");
  await pagina.click("#predecir");
  await pagina.focus(".xterm-helper-textarea");
  return pagina;
}
const dosFotogramas = (pagina) =>
  pagina.evaluate(() => new Promise((listo) => requestAnimationFrame(() => requestAnimationFrame(listo))));

describe("lo retenido no se ve en ninguna parte hasta comprobar", () => {
  // Lo pegado de antemano: la opción, su entrada y la tecla de la pausa.
  for (const [opcion, pegado, resultado] of [
    [1, "170000\r ", "0001000101110000"],
    [2, "2100101101\r ", "301"],
    [3, "34\r8\r ", "0000000000000011"],
    [4, "4-3\r ", "1000001001000110"],
    [5, "5 ", "0010110001001000"],
    [6, "6 ", "0011010000010010"],
  ]) {
    test(`opción ${opcion}, con las teclas pegadas de antemano`, async () => {
      const pagina = await prediciendo();
      await pegar(pagina, pegado);
      await esperarPregunta(pagina);
      await new Promise((listo) => setTimeout(listo, 200));
      await dosFotogramas(pagina);
      const visto = await loQueSeVe(pagina);
      const decimal = opcion === 2 ? resultado : `${parseInt(resultado, 2)}`;
      const agrupado = opcion === 2 ? resultado : resultado.match(/.{4}/g).join(" ");
      for (const indicio of [resultado, agrupado, ...(decimal.length >= 3 ? [decimal] : [])]) {
        assert.ok(
          !new RegExp(`(^|[^0-9])${indicio}([^0-9]|$)`).test(visto),
          `se ve «${indicio}» antes de comprobar:\n${visto}`,
        );
      }
      await pagina.type(opcion === 2 ? "#valor-predicho" : "#bits-tecleados", opcion === 2 ? "0" : "0".repeat(16));
      await pagina.click("#comprobar");
      // Lo pegado sigue en su orden: el resultado, y la pausa lleva al menú.
      await esperar(
        () =>
          pagina.$eval("#transcripcion pre", (t, r) => new RegExp(`${r}[^]*terminar`).test(t.textContent), resultado),
        "el resultado y después el menú",
      );
      assert.equal(
        (await panel(pagina)).filas[0].bits,
        opcion === 1 ? resultado : opcion === 2 ? "0000000100101101" : "0001001000110100",
      );
      await cerrarPagina(pagina);
    });
  }

  test("una tecla mientras se predice no llega al programa y se dice por qué; las teclas de pantalla se esconden", async () => {
    const pagina = await prediciendo(Telefono);
    await teclear(pagina, "5");
    await esperarPregunta(pagina);
    const botonesALaVista = () =>
      pagina.$$eval("#teclas button", (b) =>
        b.filter((x) => x.offsetParent !== null).map((x) => x.getAttribute("aria-label")),
      );
    assert.deepEqual(await botonesALaVista(), []);
    await pagina.focus(".xterm-helper-textarea");
    await teclear(pagina, "q");
    assert.match(await pagina.$eval("#veredicto", (v) => v.textContent), /^Primero, su predicción/);
    assert.equal(await visible(pagina, "#fin"), false);
    await pagina.type("#bits-tecleados", "0".repeat(16));
    await pagina.click("#comprobar");
    await esperarTexto(pagina, "0010110001001000");
    assert.deepEqual(await botonesALaVista(), ["Seguir (espacio)"]);
    await cerrarPagina(pagina);
  });

  test("sin «Predecir», lo retenido se ve en seguida; la pregunta y el veredicto se van con su opción", async () => {
    const pagina = await prediciendo();
    await teclear(pagina, "5");
    await esperarPregunta(pagina);
    await pagina.click("#predecir");
    await esperarTexto(pagina, "0010110001001000");
    assert.equal(await visible(pagina, "#prediccion"), false);
    await pagina.click("#predecir");
    await pagina.focus(".xterm-helper-textarea");
    await teclear(pagina, "z6");
    await esperarPregunta(pagina);
    await pagina.type("#bits-tecleados", "0".repeat(16));
    await pagina.click("#comprobar");
    await esperarTexto(pagina, "Intercambio");
    assert.equal(await visible(pagina, "#prediccion"), true, "el veredicto se fue antes de tiempo");
    await pagina.focus(".xterm-helper-textarea");
    await teclear(pagina, "z");
    await esperarTexto(pagina, "terminar");
    assert.equal(await visible(pagina, "#prediccion"), false, "el veredicto sigue en el menú");
    await cerrarPagina(pagina);
  });

  test("los 16 bits se pueden teclear; Intro comprueba, y nada más", async () => {
    const pagina = await prediciendo();
    await teclear(pagina, "5");
    await esperarPregunta(pagina);
    await pagina.type("#bits-tecleados", "0101");
    await pagina.keyboard.press("Enter");
    assert.match(await pagina.$eval("#veredicto", (v) => v.textContent), /^Lo tecleado no son 16 bits/);
    assert.equal(await visible(pagina, "#prediccion"), true);
    await pagina.$eval("#bits-tecleados", (c) => (c.value = ""));
    await pagina.type("#bits-tecleados", "0010 1100 0100 1000");
    assert.equal(await pagina.$$eval(".bit-predicho", (b) => b.map((x) => x.textContent).join("")), "0010110001001000");
    await pagina.keyboard.press("Enter");
    await esperarTexto(pagina, "0010110001001000");
    assert.equal(await pagina.$eval("#veredicto", (v) => v.textContent), "Los 16 bits están bien.");
    // El mismo Intro no llegó a la pausa del programa.
    await new Promise((listo) => setTimeout(listo, 200));
    assert.ok(!(await filas(pagina)).some((f) => f.includes("terminar")), "Intro llegó también al programa");
    await cerrarPagina(pagina);
  });

  test("la opción 2 solo pide el decimal y lo compara como número", async () => {
    const pagina = await prediciendo();
    for (const [escrito, dice] of [
      ["301", "Bien: el programa da 301."],
      ["0301", "Bien: el programa da 301."],
      ["+301", "Bien: el programa da 301."],
      [" 301 ", "Bien: el programa da 301."],
      ["77", "Ha predicho 77; el programa da 301."],
      ["30a", { rechazo: NoEsUnDecimal }],
      ["", { rechazo: FaltaElDecimal }],
    ]) {
      await pagina.focus(".xterm-helper-textarea");
      await teclear(pagina, "2100101101\r");
      await esperarPregunta(pagina);
      assert.deepEqual(
        [
          await visible(pagina, "#bits-predichos"),
          await visible(pagina, "#bits-tecleados"),
          await visible(pagina, "#valor-predicho"),
        ],
        [false, false, true],
        "solo el campo del decimal",
      );
      await pagina.type("#valor-predicho", escrito);
      await pagina.keyboard.press("Enter");
      // Un fallo espera a saber qué error de siempre es (el programa lo busca).
      await esperar(() => pagina.$eval("#veredicto", (v) => v.textContent !== ""), "el veredicto");
      const veredicto = await pagina.$eval("#veredicto", (v) => v.textContent);
      if (dice.rechazo) {
        assert.equal(veredicto, dice.rechazo, JSON.stringify(escrito));
        assert.ok(!(await filas(pagina)).some((f) => f.includes("Como entero")), "se juzgó lo que no es un número");
        await pagina.$eval("#valor-predicho", (c) => (c.value = "301"));
        await pagina.keyboard.press("Enter");
      } else {
        assert.equal(veredicto, dice, JSON.stringify(escrito));
      }
      await esperarTexto(pagina, "Como entero = 301");
      await new Promise((listo) => setTimeout(listo, 100));
      assert.equal(await visible(pagina, "#veredicto"), true);
      assert.ok(!(await filas(pagina)).some((f) => f.includes("terminar")), "Intro llegó también al programa");
      await pagina.focus(".xterm-helper-textarea");
      await teclear(pagina, "z");
      await esperarTexto(pagina, "terminar");
    }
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
      assert.deepEqual(
        await filas(pagina),
        Array.from({ length: 24 }, (_, i) => p.filas[i] ?? ""),
        nombre,
      );
      await cerrarPagina(pagina);
    });
  }

  test("bajo el aviso de un enlace que no vale, el terminal no hace nada hasta que se elige seguir sin él", async () => {
    const pagina = await abrir("#ejercicios=1234567890");
    await esperar(() => visible(pagina, "#aviso-enlace"), "el aviso");
    assert.equal(
      await pagina.$eval("#motivo-enlace", (m) => m.textContent),
      "La semilla de los ejercicios tiene 10 cifras; como mucho, 9. No se ha ejecutado nada.",
    );
    await pagina.focus(".xterm-helper-textarea");
    await teclear(pagina, "1x\r");
    await new Promise((listo) => setTimeout(listo, 300));
    assert.equal((await filas(pagina)).join("").trim(), "", "una tecla empezó el programa bajo el aviso");
    assert.equal(await visible(pagina, "#fin"), false);
    await pagina.click("#sin-enlace");
    await esperarTexto(pagina, "terminar");
    assert.equal(await pagina.evaluate(() => location.hash), "");
    await cerrarPagina(pagina);
  });
});
