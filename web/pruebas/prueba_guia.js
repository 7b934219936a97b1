// Los primeros pasos de la guía del profesor (doc/guia_del_profesor.md),
// dados como los da un profesor: desde la página sin enlace, con clics y
// teclas, sin escribir ninguna dirección, hasta la tabla de su clase, con un
// estudiante en medio. Con GUIA=1 deja además las imágenes de la guía
// (doc/guia/), de la página de verdad.
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";

import { cerrarPagina, entorno, esperar, nuevaPagina } from "./navegador.js";
import { hacerElConjunto, pegarEnLaClase, visible } from "./conjunto.js";
import { carpeta, raiz } from "./lugares.js";
import { leerEnlace } from "../fuente/enlaces/enlace.js";
import { listaDe } from "../fuente/comun/ejercicios.js";

const e = entorno(carpeta);
const Imagenes = join(raiz, "doc", "guia");
const texto = (pagina, selector) => pagina.$eval(selector, (el) => el.textContent);

// La imagen de un paso, si se piden: de un elemento, o de lo que se ve.
async function imagen(pagina, nombre, selector = null) {
  if (process.env.GUIA !== "1") return;
  mkdirSync(Imagenes, { recursive: true });
  const ruta = join(Imagenes, `${nombre}.png`);
  if (selector === null) await pagina.screenshot({ path: ruta });
  else await (await pagina.$(selector)).screenshot({ path: ruta });
}

test("los primeros pasos de la guía: de la página sin enlace a la tabla de la clase, sin escribir ninguna dirección", async () => {
  const profesor = await nuevaPagina(e.navegador);
  await profesor.setViewport({ width: 1280, height: 800 });
  await profesor.goto(e.direccion);
  // 1. «Para el profesor».
  await esperar(() => visible(profesor, "#entrada-del-profesor"), "la entrada del profesor");
  await imagen(profesor, "1-para-el-profesor");
  await profesor.focus("#entrada-del-profesor a");
  await profesor.keyboard.press("Enter");
  await esperar(async () => (await profesor.$("#profesor:not([hidden])")) !== null, "el material del profesor");

  // 2. Unos ejercicios de una semilla: la 42, las opciones 3 y 4, 10 tareas.
  await profesor.$eval("#preparar", (s) => s.scrollIntoView());
  await profesor.focus("#preparar-semilla");
  await profesor.keyboard.down("Control");
  await profesor.keyboard.press("a");
  await profesor.keyboard.up("Control");
  await profesor.keyboard.type("42");
  for (const opcion of [1, 2, 3, 4, 5, 6]) {
    const marcada = await profesor.$eval(`#preparar-opcion-${opcion}`, (c) => c.checked);
    if (marcada !== (opcion === 3 || opcion === 4)) {
      await profesor.focus(`#preparar-opcion-${opcion}`);
      await profesor.keyboard.press("Space");
    }
  }
  await profesor.focus("#preparar-cuantas");
  await profesor.keyboard.down("Control");
  await profesor.keyboard.press("a");
  await profesor.keyboard.up("Control");
  await profesor.keyboard.type("10");
  await imagen(profesor, "2-preparar", "#de-una-semilla");
  await profesor.focus("#de-una-semilla button[type=submit]");
  await profesor.keyboard.press("Enter");
  await esperar(
    async () => /^#ejercicios=42&opciones=34&.*cuantas=10.*&profesor$/.test(new URL(profesor.url()).hash),
    "el material de esos ejercicios",
  );

  // 3. El enlace para los estudiantes y su hoja, cuando el material es el
  // de los ejercicios nuevos (se hace tras cambiar la dirección).
  const delEstudiante = () => profesor.$eval("#enlace-estudiantes", (a) => a.href);
  await esperar(async () => /#ejercicios=42&opciones=34&.*cuantas=10$/.test(await delEstudiante()), "su enlace");
  const enlace = await delEstudiante();
  await esperar(async () => (await profesor.$$("#tareas-del-estudiante li")).length === 10, "la hoja del estudiante");
  await profesor.$eval("#profesor", (s) => s.scrollIntoView());
  await imagen(profesor, "3-material");

  // 4. Un estudiante los hace con ese enlace y da el de su resultado.
  const estudiante = await nuevaPagina(e.navegador);
  await estudiante.setViewport({ width: 1280, height: 800 });
  await estudiante.goto(enlace);
  await hacerElConjunto(estudiante, listaDe(leerEnlace(new URL(enlace).hash)), Array(10).fill({}));
  await esperar(() => visible(estudiante, "#final"), "el final del estudiante");
  await estudiante.$eval("#final", (f) => f.scrollIntoView());
  await imagen(estudiante, "4-resultado", "#ejercicios");
  const resultado = await estudiante.$eval("#enlace-resultado", (a) => a.href);
  await cerrarPagina(estudiante);

  // 5. La tabla de la clase, con lo pegado.
  await pegarEnLaClase(profesor, resultado);
  await esperar(async () => (await texto(profesor, "#cuenta-de-la-clase")) !== "", "la tabla de la clase");
  assert.equal(await texto(profesor, "#cuenta-de-la-clase"), "1 estudiante en la tabla.");
  await profesor.$eval("#clase", (s) => s.scrollIntoView());
  await imagen(profesor, "5-clase", "#clase");
  await cerrarPagina(profesor);
});
