// Los resultados de una clase llegan al profesor sin servidor: dos
// estudiantes hacen los ejercicios hasta el final (uno con las respuestas de
// la hoja del profesor en la mitad, el otro con 0 y «Seguro»), cada uno
// copia su enlace, y el profesor los pega en su enlace, con uno dañado y uno
// de otros ejercicios: la tabla, sus totales y el CSV dicen lo que vieron.
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, readdirSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import { pathToFileURL } from "node:url";

import { enlaceDeResultado, leerResultado } from "../fuente/enlaces/resultado.js";
import { casilla as casillaDeLaClase } from "../fuente/profesor/clase.js";
import { letrasDeErrores } from "../fuente/comun/errores_nombrados.js";
import { enunciado, tareas } from "../fuente/comun/tareas.js";
import {
  aciertosDe as aciertos,
  casilla,
  hacerElConjunto,
  hojaDeRespuestas,
  visible,
  pegarEnLaClase,
} from "./conjunto.js";
import { cerrarPagina, entorno, esperar, nuevaPagina } from "./navegador.js";
import { Telefono, carpeta, unFichero } from "./lugares.js";

const e = entorno(carpeta);
const axe = createRequire(import.meta.url).resolve("axe-core/axe.min.js");

// Ninguna falta de accesibilidad según axe-core, en lo que se ve ahora.
async function sinFaltas(pagina, donde) {
  await pagina.addScriptTag({ path: axe });
  const { violations } = await pagina.evaluate(() => window.axe.run(document));
  assert.deepEqual(
    violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(", ")}`),
    [],
    donde,
  );
}
const Semilla = 42;
const lista = tareas(Semilla);
const texto = (pagina, selector) => pagina.$eval(selector, (el) => el.textContent);

async function abrir(hash, pantalla = { width: 1280, height: 900 }, direccion = e.direccion) {
  const pagina = await nuevaPagina(e.navegador);
  await pagina.setViewport(pantalla);
  await pagina.setBypassCSP(true); // para axe-core
  await pagina.goto(`${direccion}${hash}`);
  return pagina;
}

const enlaceDe = (pagina) => pagina.$eval("#enlace-resultado", (a) => a.href);

test("dos estudiantes hasta el final, y sus enlaces en la tabla de la clase del profesor, con su CSV", async () => {
  const hoja = await hojaDeRespuestas(e.navegador, e.direccion, Semilla);
  // Ana: las cuatro primeras de la hoja, «Seguro»; las otras, 0, «Lo adivino».
  const ana = await abrir(`#ejercicios=${Semilla}`);
  const deAna = await hacerElConjunto(
    ana,
    lista,
    hoja.map((respuesta, i) => (i < 4 ? { respuesta, seguridad: "seguro" } : { seguridad: "adivino" })),
  );
  assert.deepEqual(deAna.slice(0, 4), ["S", "S", "S", "S"]);
  // Con el teclado solo: el foco, en lo que dice del enlace; luego el
  // nombre, el enlace y «Copiar el enlace».
  const foco = () => ana.evaluate(() => document.activeElement.id);
  assert.equal(await foco(), "para-el-profesor");
  await ana.keyboard.press("Tab");
  assert.equal(await foco(), "nombre");
  await ana.keyboard.type("Ana Núñez");
  const enlaceDeAna = await enlaceDe(ana);
  assert.equal(new URL(enlaceDeAna).origin + "/", e.direccion);
  // «Copiar el enlace» lo deja en el portapapeles, y lo dice.
  await ana
    .browserContext()
    .overridePermissions(e.direccion, ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
  await ana.keyboard.press("Tab");
  assert.equal(await foco(), "enlace-resultado");
  await ana.keyboard.press("Tab");
  assert.equal(await foco(), "copiar-resultado");
  await ana.keyboard.press("Enter");
  await esperar(async () => (await texto(ana, "#copiado")) !== "", "lo que dice al copiar");
  assert.equal(await texto(ana, "#copiado"), "Copiado: péguelo donde le diga el profesor.");
  assert.equal(await ana.evaluate(() => navigator.clipboard.readText()), enlaceDeAna);
  // Sin portapapeles, se selecciona el enlace y se copia como lo haría la
  // persona; si tampoco así se puede, se dice, y no que se copió.
  for (const [copia, dice] of [
    [true, "Copiado: péguelo donde le diga el profesor."],
    [false, "No se ha podido copiar: seleccione el enlace (o manténgalo pulsado) y cópielo."],
  ]) {
    await ana.evaluate((copia) => {
      navigator.clipboard.writeText = () => Promise.reject(new Error("sin permiso"));
      document.execCommand = () => copia;
      document.getElementById("copiado").textContent = "";
    }, copia);
    await ana.click("#copiar-resultado");
    await esperar(async () => (await texto(ana, "#copiado")) !== "", "lo que dice al copiar");
    assert.equal(await texto(ana, "#copiado"), dice);
    assert.equal(await ana.evaluate(() => getSelection().toString()), enlaceDeAna, "el enlace, seleccionado");
  }
  // Lo que falló, para repasarlo: unos ejercicios de sus tipos de caso, con
  // su enlace, que empiezan al abrirlo.
  assert.equal(await visible(ana, "#repaso"), true);
  assert.match(await texto(ana, "#que-repasar"), /^Para repasar lo que falló \(.+\), \d+ tareas con otros valores:$/);
  await ana.click("#enlace-repaso");
  await esperar(async () => /^Ejercicio 1 de \d+: /.test(await texto(ana, "#tarea")), "el repaso");
  assert.match(await ana.evaluate(() => location.hash), /^#propias=.+&repaso$/);
  await cerrarPagina(ana);
  // Bea, en un teléfono: todas 0 y «Seguro», sin nombre.
  const bea = await abrir(`#ejercicios=${Semilla}`, Telefono);
  const deBea = await hacerElConjunto(
    bea,
    lista,
    hoja.map(() => ({ seguridad: "seguro" })),
  );
  // El enlace, entero a la vista en los 360 px del teléfono.
  const caja = await bea.$eval("#enlace-resultado", (a) => ({
    ancho: a.getBoundingClientRect().right,
    texto: a.textContent,
  }));
  assert.ok(caja.ancho <= 360, `${caja.ancho}`);
  const enlaceDeBea = await enlaceDe(bea);
  await sinFaltas(bea, "el final, en un teléfono");
  assert.equal(caja.texto, enlaceDeBea);
  await cerrarPagina(bea);

  const profesor = await abrir(`#ejercicios=${Semilla}&profesor`);
  const cliente = await e.navegador.target().createCDPSession();
  const descargas = mkdtempSync(join(tmpdir(), "bits16-csv-"));
  await cliente.send("Browser.setDownloadBehavior", {
    behavior: "allow",
    downloadPath: descargas,
    browserContextId: profesor.browserContext().id,
  });
  const dañado = enlaceDeAna.replace(
    /(resultado=4\.42%2D123456%2D1%2D8%2Ds\.)./,
    (_, antes) => `${antes}${deAna[0] === "S" ? "N" : "S"}`,
  );
  const deOtros = `${e.direccion}${enlaceDeResultado({ semilla: 43, opciones: [1, 2, 3, 4, 5, 6], respuestas: "NNNNNNNN", nombre: "Carla" })}`;
  const pegado = `Hola: ${enlaceDeAna}.\n${enlaceDeBea}\n${dañado}\n(${deOtros})`;
  await pegarEnLaClase(profesor, pegado);
  // La caja se lee cuando se deja de teclear o pegar.
  await esperar(async () => (await texto(profesor, "#cuenta-de-la-clase")) !== "", "la tabla leída");
  const tabla = await profesor.$$eval("#tabla-de-la-clase tr", (filas) =>
    filas.map((f) => [...f.cells].map((c) => c.textContent)),
  );
  // Cada casilla, con el error de siempre que nombró el programa, si lo
  // nombró: el que lleva el enlace de cada una.
  const tareasDe = (enlace) =>
    leerResultado(decodeURIComponent(new URL(enlace).hash.slice("#resultado=".length))).tareas;
  const casillas = (enlace) => tareasDe(enlace).map((t, i) => casillaDeLaClase(t, lista[i].opcion));
  assert.deepEqual(tabla, [
    ["Estudiante", "Aciertos", ...lista.map((_, i) => `Ejercicio ${i + 1}`)],
    ["Ana Núñez", `${aciertos(deAna)} de 8`, ...casillas(enlaceDeAna)],
    ["(sin nombre)", `${aciertos(deBea)} de 8`, ...casillas(enlaceDeBea)],
    [
      "Aciertos de la clase",
      "",
      ...deAna.map((l, i) => `${[l, deBea[i]].filter((x) => x === x.toUpperCase()).length} de 2`),
    ],
  ]);
  assert.deepEqual(await profesor.$$eval("#fuera-de-la-clase li", (l) => l.map((li) => li.textContent)), [
    "Enlace 3: este resultado no se puede leer; está incompleto o tiene algún carácter cambiado. Pida que se copie otra vez el enlace entero.",
    "Enlace 4 (Carla): es de otros ejercicios (semilla 43, opciones 1 a 6); no se cuenta con estos.",
  ]);
  await sinFaltas(profesor, "la tabla de la clase");
  assert.equal(
    await texto(profesor, "#cuenta-de-la-clase"),
    "2 estudiantes en la tabla; 2 enlaces no se cuentan (abajo se dice por qué).",
  );
  // El CSV: los mismos estudiantes, con «;», en UTF-8 con su marca. Lo que
  // se descarga no queda en la memoria de la página.
  await profesor.evaluate(() => {
    const revocar = URL.revokeObjectURL;
    globalThis.revocados = [];
    URL.revokeObjectURL = (direccion) => (globalThis.revocados.push(direccion), revocar.call(URL, direccion));
  });
  await profesor.click("#descargar-csv");
  await esperar(() => profesor.evaluate(() => globalThis.revocados.length === 1), "el CSV, soltado");
  await esperar(async () => readdirSync(descargas).some((f) => f.endsWith(".csv")), "el CSV descargado");
  const nombre = readdirSync(descargas).find((f) => f.endsWith(".csv"));
  assert.equal(nombre, "resultados-semilla-42-opciones-123456.csv");
  const csv = readFileSync(join(descargas, nombre), "utf8");
  const lineas = csv.split("\r\n");
  assert.equal(lineas.length, 4, csv);
  assert.equal(
    lineas[0],
    `\uFEFFEstudiante;Aciertos;De;${lista.map((t, i) => `Ejercicio ${i + 1}: ${enunciado(t)}`).join(";")};` +
      lista.map((_, i) => `Ejercicio ${i + 1}: acierto (1 o 0);Ejercicio ${i + 1}: pasos vistos`).join(";"),
  );
  // Tras las columnas de siempre, las que se suman: 1 o 0, y los pasos.
  const sumables = (letras) => letras.flatMap((l) => [l === l.toUpperCase() ? 1 : 0, 0]);
  assert.equal(lineas[1], ["Ana Núñez", aciertos(deAna), 8, ...deAna.map(casilla), ...sumables(deAna)].join(";"));
  assert.equal(lineas[2], ["(sin nombre)", aciertos(deBea), 8, ...deBea.map(casilla), ...sumables(deBea)].join(";"));
  assert.equal(lineas[3], "");
  rmSync(descargas, { recursive: true });
  await cerrarPagina(profesor);

  // En el fichero solo, sin carpeta ni red, la tabla se hace igual; el
  // paquete SCORM, no: lo dice.
  const solo = await nuevaPagina(e.navegador);
  await solo.goto(`${pathToFileURL(unFichero).href}#ejercicios=${Semilla}&opciones=123456&profesor`);
  await solo.waitForSelector("#enlaces-de-la-clase", { visible: true });
  await solo.type("#enlaces-de-la-clase", dañado);
  const unoFuera = "Ningún estudiante en la tabla; 1 enlace no se cuenta (abajo se dice por qué).";
  await esperar(async () => (await texto(solo, "#cuenta-de-la-clase")) === unoFuera, unoFuera);
  assert.equal(await solo.$("#tabla-de-la-clase table"), null);
  await solo.$eval("#enlaces-de-la-clase", (caja) => {
    caja.value = "";
  });
  await solo.type("#enlaces-de-la-clase", enlaceDeAna);
  const filasDeLaClase = () =>
    solo.$$eval("#tabla-de-la-clase tbody tr", (filas) => filas.map((f) => f.cells[0].textContent));
  await esperar(async () => (await filasDeLaClase()).join() === "Ana Núñez", "la tabla de Ana");
  await solo.click("#paquete-scorm");
  assert.equal(
    await texto(solo, "#estado-del-paquete"),
    "El paquete se hace desde la página publicada (la carpeta en un servidor): esta página de un solo fichero no lo lleva dentro.",
  );
  await cerrarPagina(solo);

  // El enlace de Ana, abierto: su resultado, también en el fichero solo.
  for (const donde of [enlaceDeAna, pathToFileURL(unFichero).href + new URL(enlaceDeAna).hash]) {
    const pagina = await nuevaPagina(e.navegador);
    await pagina.goto(donde);
    await esperar(() => visible(pagina, "#resultado"), "el resultado");
    assert.equal(
      await texto(pagina, "#resumen-del-resultado"),
      `Ana Núñez: ${aciertos(deAna)} de 8 aciertos en los ejercicios (semilla 42, opciones 1 a 6).`,
    );
    const celdas = await pagina.$$eval("#tabla-del-resultado tbody td", (c) => c.map((x) => x.textContent));
    assert.deepEqual(celdas, [`${aciertos(deAna)} de 8`, ...casillas(enlaceDeAna)]);
    await cerrarPagina(pagina);
  }
});

// Un error de siempre, de principio a fin: el estudiante rota al revés; el
// programa lo nombra; en la tabla del profesor, la casilla y el resumen lo
// dicen; y al imprimir sale la tabla con su resumen, sin el terminal ni el
// panel.
test("el error que nombró el programa llega al profesor, y se imprime con la tabla", async () => {
  const propias = "4 1 3;5 1";
  const alumno = await abrir(`#propias=${encodeURIComponent(propias)}`);
  const lista = [
    { opcion: 4, valor: 1, entradas: ["3"] },
    { opcion: 5, valor: 1, entradas: [] },
  ];
  // 1 rotado 3 a la derecha, en vez de a la izquierda: 0010 0000 0000 0000.
  await hacerElConjunto(alumno, lista, [{ respuesta: "0010000000000000", seguridad: "seguro" }, {}]);
  const enlace = await enlaceDe(alumno);
  await cerrarPagina(alumno);
  const profesor = await abrir(`#propias=${encodeURIComponent(propias)}&profesor`);
  await pegarEnLaClase(profesor, enlace);
  await esperar(async () => (await texto(profesor, "#cuenta-de-la-clase")) !== "", "la tabla leída");
  const celdas = await profesor.$$eval("#tabla-de-la-clase tbody td", (c) => c.map((x) => x.textContent));
  assert.equal(celdas[1], "✗ (giró al revés; seguro)");
  const resumen = await texto(profesor, "#resumen-de-la-clase");
  assert.match(resumen, /1 de 1 giró al revés: tarea 1\./);
  assert.match(resumen, /\(sin nombre\): 0 de 2 aciertos; 1 error dado por seguro\./);
  // El gráfico dice, al lado de cada barra, las cifras de la tabla: por
  // opción, bien, mal y con algún paso visto.
  await profesor.waitForSelector("#grafico-de-la-clase svg");
  const deLaTabla = await profesor.$$eval("#resumen-de-la-clase table tbody tr", (filas) =>
    filas.flatMap((f) => [2, 3, 4].map((i) => f.cells[i].textContent)),
  );
  assert.deepEqual(deLaTabla, ["0", "1", "0", "0", "1", "0"]);
  assert.deepEqual(
    await profesor.$$eval('#grafico-de-la-clase svg g[aria-label="text"] text', (t) => t.map((x) => x.textContent)),
    deLaTabla,
  );
  await sinFaltas(profesor, "la tabla y su resumen");
  // El repaso de lo fallado (las dos tareas: la 2, con 0 en los 16 bits):
  // 8 tareas de esos dos tipos de caso, por turno, en un enlace del
  // profesor como otro.
  await profesor.click("#preparar-repaso");
  assert.match(
    await texto(profesor, "#repaso-de-la-clase"),
    /^Un repaso de lo que más falló la clase \(los 3 tipos de caso con más respuestas falladas; a la par, en el orden de las opciones\), en 8 tareas por turno, con valores nuevos: la opción 4 con una cuenta de siempre \(1 fallo\) y la opción 5 de siempre \(1 fallo\)\. /,
  );
  const repaso = await profesor.$eval("#repaso-de-la-clase a", (a) => a.href);
  assert.match(new URL(repaso).hash, /^#propias=.*&profesor$/);
  const deRepaso = await abrir(new URL(repaso).hash);
  await esperar(async () => (await deRepaso.$$("#respuestas li")).length === 8, "la hoja de respuestas del repaso");
  assert.deepEqual(
    await deRepaso.$$eval("#tareas-del-estudiante li p:first-child", (l) => l.map((p) => p.textContent.slice(0, 9))),
    ["Opción 4 ", "Opción 5 ", "Opción 4 ", "Opción 5 ", "Opción 4 ", "Opción 5 ", "Opción 4 ", "Opción 5 "],
  );
  await cerrarPagina(deRepaso);
  // Al imprimir, lo que mira el profesor: la tabla y su resumen.
  await profesor.emulateMediaType("print");
  const seVe = (selector) =>
    profesor.$eval(selector, (el) => el.getClientRects().length > 0 && getComputedStyle(el).visibility !== "hidden");
  for (const [selector, visto] of [
    ["#terminal", false],
    ["#panel", false],
    ["#enlaces-de-la-clase", false],
    ["#tabla-de-la-clase table", true],
    ["#resumen-de-la-clase", true],
  ]) {
    assert.equal(await seVe(selector), visto, selector);
  }
  await cerrarPagina(profesor);
});

// Una clase de 30, con cada error de siempre alguna vez: el resumen, al
// imprimir en A4, cabe en una hoja.
test("el resumen de una clase de 30 cabe en una hoja A4", async () => {
  const enlaces = Array.from({ length: 30 }, (_, k) => {
    const respuestas = lista.map((_, i) => ((i + k) % 3 === 0 ? "s" : "N")).join("");
    const errores = lista
      .map((t, i) => {
        const letras = letrasDeErrores(t.opcion);
        return respuestas[i] === "s" ? letras[(i + k) % letras.length] : "-";
      })
      .join("");
    return (
      e.direccion +
      enlaceDeResultado({
        semilla: Semilla,
        opciones: [1, 2, 3, 4, 5, 6],
        respuestas,
        pasos: "12345678",
        errores,
        nombre: `Estudiante ${k + 1}`,
      })
    );
  });
  const profesor = await abrir(`#ejercicios=${Semilla}&profesor`, { width: 794, height: 1123 });
  await pegarEnLaClase(profesor, enlaces.join("\n"));
  await esperar(async () => (await texto(profesor, "#cuenta-de-la-clase")).startsWith("30 estudiantes"), "la clase");
  await profesor.waitForSelector("#grafico-de-la-clase svg");
  await profesor.emulateMediaType("print");
  const alto = await profesor.$eval("#resumen-de-la-clase", (r) => r.getBoundingClientRect().height);
  // A4 son 1123 px de alto a 96 ppp; con los márgenes de la impresión, menos.
  assert.ok(alto < 1000, `el resumen mide ${alto} px`);
  await cerrarPagina(profesor);
});

test("lo que el profesor debería mirar de la clase se ve: un nombre que se ve igual que otro", async () => {
  const profesor = await abrir(`#ejercicios=${Semilla}&profesor`);
  const de = (nombre) =>
    `${e.direccion}${enlaceDeResultado({ semilla: Semilla, opciones: [1, 2, 3, 4, 5, 6], respuestas: "SSSSSSSS", nombre })}`;
  // «Luıs», con la i sin punto, no es «Luis», pero lo parece.
  await pegarEnLaClase(profesor, `${de("Luis")}\n${de("Luıs")}`);
  await esperar(async () => (await texto(profesor, "#cuenta-de-la-clase")) !== "", "la tabla leída");
  const parecidos = await profesor.$$eval("#parecidos-de-la-clase li", (l) => l.map((li) => li.textContent));
  assert.equal(parecidos.length, 1, parecidos.join("\n"));
  assert.match(parecidos[0], /^«Luis» y «Luıs» \(enlaces 1 y 2\)/);
  await cerrarPagina(profesor);
});

test("un enlace de resultado dañado no muestra nada: dice por qué", async () => {
  const bueno = enlaceDeResultado({ semilla: 1, opciones: [5], respuestas: "NNNNnnnn", nombre: "Eva" });
  const pagina = await abrir(bueno.replace("Eva", "Ena"));
  await esperar(() => visible(pagina, "#aviso-enlace"), "el aviso del enlace");
  assert.equal(
    await texto(pagina, "#motivo-enlace"),
    "Este resultado no se puede leer: está incompleto o tiene algún carácter cambiado. Pida que se copie otra vez el enlace entero. No se ha ejecutado nada.",
  );
  assert.equal(await pagina.$("#resultado"), null);
  await cerrarPagina(pagina);
});
