// El profesor prepara sus ejercicios desde su material, con el teclado: unas
// tareas propias (la que no se puede teclear se rechaza, diciendo cuál), y
// unos de una semilla con las opciones, cuántas tareas y sin casos que
// sorprenden. Cada uno da su enlace, su hoja, sus respuestas del programa,
// y un estudiante los hace hasta el final y su resultado entra en la tabla.
import assert from "node:assert/strict";
import { test } from "node:test";

import { cerrarPagina, entorno, esperar, nuevaPagina } from "./navegador.js";
import { hacerElConjunto, pegarEnLaClase, visible } from "./conjunto.js";
import { carpeta } from "./lugares.js";
import { leerPropias } from "../fuente/comun/propias.js";

const e = entorno(carpeta);
const texto = (pagina, selector) => pagina.$eval(selector, (el) => el.textContent);
const textos = (pagina, selector) => pagina.$$eval(selector, (l) => l.map((x) => x.textContent));
const enGrupos = (v) => v.toString(2).padStart(16, "0").match(/.{4}/g).join(" ");
const rotarALaIzquierda = (v, k) => ((v << k) | (v >>> (16 - k))) & 0xffff;

// Una caja vaciada y escrita con el teclado, y su formulario enviado con
// Intro en su botón.
async function escribirYEnviar(pagina, caja, escrito, boton) {
  await pagina.$eval(caja, (c) => (c.value = ""));
  await pagina.focus(caja);
  await pagina.keyboard.type(escrito);
  await pagina.focus(boton);
  await pagina.keyboard.press("Enter");
}

test("unas tareas propias: lo que no se teclea se rechaza; lo que sí, con su hoja, sus respuestas y su clase", async () => {
  const profesor = await nuevaPagina(e.navegador);
  await profesor.setViewport({ width: 1280, height: 900 });
  await profesor.goto(`${e.direccion}#ejercicios=42&profesor`);
  await profesor.waitForSelector("#tareas-propias", { visible: true });
  const boton = "#de-tareas-propias button";
  await escribirYEnviar(profesor, "#tareas-propias", "1 017\n3 4048 4 8b", boton);
  const rechazo = leerPropias("1 017\n3 4048 4 8b").motivo;
  assert.match(rechazo, /^La tarea 2 \(«3 4048 4 8b»\): «8b» no es un número/);
  assert.equal(await texto(profesor, "#estado-de-las-propias"), rechazo);
  assert.equal(await profesor.evaluate(() => document.activeElement.id), "estado-de-las-propias");
  assert.equal(new URL(profesor.url()).hash, "#ejercicios=42&profesor");

  await escribirYEnviar(profesor, "#tareas-propias", "1 017\n3 4048 4 8\n4 3356 −9", boton);
  await esperar(async () => new URL(profesor.url()).hash.startsWith("#propias="), "el enlace de las propias");
  assert.equal(new URL(profesor.url()).hash, "#propias=1%20017%3B3%204048%204%208%3B4%203356%20-9&profesor");
  await esperar(async () => (await textos(profesor, "#respuestas li")).length === 3, "la hoja de respuestas");
  // Las respuestas del programa, contra la aritmética: 017 en octal, el
  // campo de 4 bits con su bit más alto en la posición 8, y −9 a la
  // derecha, que son 7 a la izquierda.
  const respuestas = [15, (4048 >>> 4) & 0xf, rotarALaIzquierda(3356, 7)];
  assert.deepEqual(
    (await textos(profesor, "#respuestas li")).map((l) => l.replace(/^.*\? |^Opción[^.]*\. /, "")),
    respuestas.map((r) => `${enGrupos(r)} (${r})`),
  );
  assert.equal((await textos(profesor, "#tareas-del-estudiante li")).length, 3);
  assert.match(
    await texto(profesor, "#semilla-de-la-hoja"),
    /^Ejercicios propios del profesor \(clave [0-9a-f]{8}\): 3 ejercicios\.$/,
  );
  const paraEstudiantes = await profesor.$eval("#enlace-estudiantes", (a) => a.href);
  assert.equal(new URL(paraEstudiantes).hash, "#propias=1%20017%3B3%204048%204%208%3B4%203356%20-9");

  // Un estudiante, hasta el final, con las respuestas de la hoja.
  const estudiante = await nuevaPagina(e.navegador);
  await estudiante.goto(paraEstudiantes);
  const lista = leerPropias("1 017;3 4048 4 8;4 3356 -9").tareas;
  const letras = await hacerElConjunto(
    estudiante,
    lista,
    respuestas.map((r) => ({ respuesta: r.toString(2).padStart(16, "0") })),
  );
  assert.deepEqual(letras, ["N", "N", "N"]);
  await estudiante.type("#nombre", "Ana");
  const resultado = await estudiante.$eval("#enlace-resultado", (a) => a.href);
  await cerrarPagina(estudiante);

  await pegarEnLaClase(profesor, resultado);
  await esperar(async () => (await texto(profesor, "#cuenta-de-la-clase")) !== "", "la tabla leída");
  assert.deepEqual(await textos(profesor, "#tabla-de-la-clase tbody td"), ["3 de 3", "✓", "✓", "✓"]);
  await cerrarPagina(profesor);
});

test("unos de una semilla con las opciones, cuántas tareas y sin casos que sorprenden", async () => {
  const profesor = await nuevaPagina(e.navegador);
  await profesor.goto(`${e.direccion}#ejercicios=42&profesor`);
  await profesor.waitForSelector("#preparar-cuantas", { visible: true });
  assert.deepEqual(
    await profesor.evaluate(() => [
      document.getElementById("preparar-semilla").value,
      document.getElementById("preparar-cuantas").value,
      document.getElementById("preparar-sorpresas").checked,
      [1, 2, 3, 4, 5, 6].every((o) => document.getElementById(`preparar-opcion-${o}`).checked),
    ]),
    ["42", "8", true, true],
  );
  const boton = "#de-una-semilla button";
  await escribirYEnviar(profesor, "#preparar-cuantas", "30", boton);
  assert.equal(
    await texto(profesor, "#estado-de-la-semilla"),
    "«cuantas» es cuántas tareas tienen los ejercicios, de 6 a 24: «30» no lo es.",
  );
  for (const o of [2, 4, 5, 6]) {
    await profesor.focus(`#preparar-opcion-${o}`);
    await profesor.keyboard.press("Space");
  }
  await profesor.focus("#preparar-sorpresas");
  await profesor.keyboard.press("Space");
  await escribirYEnviar(profesor, "#preparar-cuantas", "12", boton);
  await esperar(async () => new URL(profesor.url()).hash.includes("cuantas"), "el enlace nuevo");
  assert.equal(new URL(profesor.url()).hash, "#ejercicios=42&opciones=13&forma=2&cuantas=12&sorpresas=no&profesor");
  await esperar(
    async () =>
      (await texto(profesor, "#semilla-de-la-hoja")) ===
      "Semilla 42, opciones 1, 3, de la forma de ahora; sin casos que sorprendan: 12 ejercicios.",
    "la cabecera de la hoja",
  );
  assert.equal((await textos(profesor, "#tareas-del-estudiante li")).length, 12);
  await esperar(async () => (await textos(profesor, "#respuestas li")).length === 12, "las 12 respuestas");
  assert.ok((await textos(profesor, "#respuestas li")).every((l) => !l.includes("Sin respuesta")));
  assert.ok(await visible(profesor, "#enlace-estudiantes"));
  await cerrarPagina(profesor);
});

// El profesor entra a su material desde la página sin enlace, con el
// teclado y sin escribir ninguna dirección; la página de unos ejercicios, la
// de un estudiante, no ofrece esa entrada.
test("desde la página sin enlace, «Para el profesor» lleva a su material; la de un estudiante no la tiene", async () => {
  const pagina = await nuevaPagina(e.navegador);
  await pagina.goto(e.direccion);
  await esperar(() => visible(pagina, "#entrada-del-profesor"), "la entrada del profesor");
  await pagina.focus("#entrada-del-profesor a");
  await pagina.keyboard.press("Enter");
  await esperar(() => pagina.$("#profesor:not([hidden])").then((p) => p !== null), "el material del profesor");
  assert.match(new URL(pagina.url()).hash, /&profesor$/);
  assert.equal(await visible(pagina, "#entrada-del-profesor"), false);
  await pagina.goto(`${e.direccion}#ejercicios=7`);
  await esperar(() => visible(pagina, "#prediccion"), "la primera tarea");
  assert.equal(await visible(pagina, "#entrada-del-profesor"), false);
  await cerrarPagina(pagina);
});
