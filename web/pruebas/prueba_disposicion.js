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
const deLado = (pagina) =>
  pagina.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);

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
  await esperar(
    () => pagina.$eval("#breve", (b) => b.textContent.includes("Se extraerá")),
    "la explicación de la opción 3",
  );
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
  const seguir = '#teclas button[data-tecla=" "]';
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
  assert.deepEqual(
    { ...hoja, texto: undefined },
    { transcripcion: true, texto: undefined, panel: true, terminal: false, casillas: false },
  );
  for (const parte of [
    "Digite un número entero en base decimal(0 al 65536): 4660",
    "0001001000110100",
    "Intercambio de bytes    : 0011010000010010",
  ]) {
    assert.ok(hoja.texto.includes(parte), `falta «${parte}» en la hoja`);
  }
  await cerrarPagina(pagina);
});

// Lo que cada sitio necesita ver, en cada momento de la clase: en el
// proyector, el terminal (a la altura de las filas que usa), el panel y la
// explicación, la tarea y la predicción al predecir, y el resultado del
// programa tras «Comprobar»; en un teléfono, lo que tiene el foco. En todos,
// nada más ancho que la página, ningún peso cortado en su celda y ningún
// control de menos de 24 px (44 px las acciones principales de un teléfono).
const Sitios = [
  ["el proyector", { width: 1024, height: 768 }, false],
  ["el proyector con letra grande", { width: 1024, height: 768 }, true],
  // Una pantalla ancha y baja, para los ejercicios (el panel, con letra
  // grande, no cabe entero a esa altura junto al terminal).
  ["una pantalla de 1280 x 720", { width: 1280, height: 720 }, false, "ejercicios"],
  ["una pantalla de 1280 x 720 con letra grande", { width: 1280, height: 720 }, true, "ejercicios"],
  ["un teléfono con el teclado abierto", { ...Telefono, height: 400 }, false],
  ["un teléfono de 320 px", { ...Telefono, width: 320, height: 640 }, false],
];
const Momentos = [
  ["el menú", "", (p) => esperarTexto(p, "terminar")],
  ["la opción 4", "#guion=14660%0Dz4-3%0D", (p) => esperarTexto(p, "izquierda:-3")],
  ["la predicción", "#ejercicios=42&opciones=4", (p) => esperarPrediccion(p)],
  ["el veredicto", "#ejercicios=42&opciones=4", (p) => comprobar(p)],
  // La segunda tarea, tras «Siguiente ejercicio» con Intro, y su veredicto.
  ["la tarea siguiente", "#ejercicios=42&opciones=34", async (p) => esperarPrediccion(await aLaSegunda(p))],
  ["el veredicto siguiente", "#ejercicios=42&opciones=34", async (p) => comprobar(await aLaSegunda(p))],
];
// La primera tarea comprobada, y «Siguiente ejercicio» pulsado con Intro.
async function aLaSegunda(p) {
  await comprobar(p);
  await p.focus("#siguiente");
  await p.keyboard.press("Enter");
  await esperar(() => p.$eval("#tarea", (t) => t.textContent.startsWith("Ejercicio 2")), "la tarea 2");
  return p;
}
async function comprobar(p) {
  await esperarPrediccion(p);
  await p.type("#bits-tecleados", "0".repeat(16));
  await p.click("#comprobar");
  await esperar(() => p.$eval("#veredicto", (v) => v.textContent !== ""), "el veredicto");
}
const esperarPrediccion = (p) => esperar(() => p.$eval("#prediccion", (s) => !s.hidden), "la predicción");

// Lo que debe estar entero a la vista en cada sitio y momento.
function aLaVista(proyector, momento) {
  // En un teléfono, tras «Comprobar», también los bits del programa junto al veredicto.
  if (!proyector) return momento.startsWith("el veredicto") ? ["*foco", "#veredicto", "#bits-del-programa"] : ["*foco"];
  if (momento === "la predicción" || momento === "la tarea siguiente") return ["#tarea", "#prediccion", "#comprobar"];
  if (momento.startsWith("el veredicto")) return ["#veredicto", "*resultado"];
  return ["#terminal", "#filas-de-bits", "#explicacion p"];
}

// Lo que no cumple, dicho con el selector de cada cosa.
const faltasDeDisposicion = (pagina, partes, telefono, letraGrande) =>
  pagina.evaluate(
    (partes, telefono, letraGrande) => {
      const faltas = [];
      const seVe = (el) => el !== null && el.offsetParent !== null && getComputedStyle(el).visibility !== "hidden";
      const nombre = (el) => el.id || el.className || el.tagName;
      const dentro = (el) => {
        const c = el.getBoundingClientRect();
        // Con medio píxel de holgura: el desplazamiento va por fracciones.
        return (
          c.height > 0 &&
          c.top >= -0.5 &&
          c.bottom <= window.innerHeight + 0.5 &&
          c.left >= -0.5 &&
          c.right <= window.innerWidth + 0.5
        );
      };
      for (const parte of partes) {
        let el = null;
        if (parte === "*foco") el = document.activeElement === document.body ? null : document.activeElement;
        else if (parte === "*resultado") {
          el = [...document.querySelectorAll("#terminal .xterm-rows > div")].findLast((f) =>
            /[01]{16}/.test(f.textContent),
          );
        } else el = document.querySelector(parte);
        if (parte === "*foco" && el === null) continue;
        if (el === null || !dentro(el))
          faltas.push(`${parte} (${el && nombre(el)}) no está entero a la vista en el momento`);
      }
      if (document.documentElement.scrollWidth > document.documentElement.clientWidth)
        faltas.push("algo es más ancho que la página");
      for (const peso of document.querySelectorAll(".celda .peso")) {
        if (seVe(peso) && peso.scrollWidth > peso.clientWidth + 1)
          faltas.push(`el peso ${peso.textContent} no cabe en su celda`);
      }
      // Cada bit de la predicción muestra su posición.
      for (const bit of document.querySelectorAll(".bit-predicho")) {
        if (seVe(bit) && !getComputedStyle(bit, "::before").content.includes(`"${bit.dataset.posicion}"`))
          faltas.push(`el bit de la posición ${bit.dataset.posicion} no la muestra`);
      }
      const principales = ["comprobar", "siguiente", "otra-vez", "sin-enlace"];
      for (const control of document.querySelectorAll("button, input, a, select")) {
        if (!seVe(control)) continue;
        // Una casilla se pulsa también por su etiqueta.
        const blanco = control.type === "checkbox" ? control.closest("label") : control;
        const { width, height } = blanco.getBoundingClientRect();
        const minimo = telefono && (principales.includes(control.id) || control.closest("#teclas")) ? 44 : 24;
        if (width < minimo - 0.5 || height < minimo - 0.5)
          faltas.push(`${nombre(control)}: ${Math.round(width)} x ${Math.round(height)} px`);
      }
      // La ayuda del teclado, donde hay teclado y no se proyecta.
      const ayuda = seVe(document.getElementById("ayuda-teclado"));
      if (ayuda !== (!telefono && !letraGrande))
        faltas.push(ayuda ? "la ayuda del teclado, de más" : "falta la ayuda del teclado");
      return faltas;
    },
    partes,
    telefono,
    letraGrande,
  );

for (const [sitio, pantalla, letraGrande, solo] of Sitios) {
  test(`en ${sitio}, lo que importa a la vista en cada momento`, async () => {
    const telefono = pantalla.isMobile === true;
    for (const [momento, enlace, hastaQue] of Momentos) {
      if (solo === "ejercicios" && !enlace.startsWith("#ejercicios")) continue;
      const pagina = await nuevaPagina(e.navegador);
      await pagina.setViewport(pantalla);
      // Con letra grande, como en clase: primero la letra, después el enlace.
      if (letraGrande) {
        await pagina.goto(e.direccion);
        await esperarTexto(pagina, "terminar");
        await pagina.$eval("#letra-grande", (c) => c.click());
        if (enlace !== "") await pagina.evaluate((h) => (location.hash = h), enlace);
      } else await pagina.goto(`${e.direccion}${enlace}`);
      await hastaQue(pagina);
      await requestAnimationFrameTwice(pagina);
      const partes = aLaVista(!telefono, momento);
      assert.deepEqual(await faltasDeDisposicion(pagina, partes, telefono, letraGrande), [], `${sitio}, ${momento}`);
      await cerrarPagina(pagina);
    }
  });
}

test("los pesos caben en sus celdas a cualquier ancho, también con letra grande", async () => {
  const pagina = await nuevaPagina(e.navegador);
  await pagina.goto(e.direccion);
  await esperarTexto(pagina, "terminar");
  const cortados = async () =>
    pagina.$$eval(".celda .peso", (p) =>
      p.filter((x) => x.offsetParent !== null && x.scrollWidth > x.clientWidth + 1).map((x) => x.textContent),
    );
  for (const grande of [false, true]) {
    if (grande) await pagina.click("#letra-grande");
    for (let ancho = 320; ancho <= 1600; ancho += ancho >= 1000 && ancho < 1100 ? 8 : 40) {
      await pagina.setViewport({ width: ancho, height: 800 });
      await requestAnimationFrameTwice(pagina);
      assert.deepEqual(await cortados(), [], `${ancho} px${grande ? ", letra grande" : ""}`);
    }
  }
  await cerrarPagina(pagina);
});
