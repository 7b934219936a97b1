// Las cifras de la página, en Chromium sin cabeza, servida con gzip como la
// serviría cualquier servidor: los bytes que transfiere la primera visita
// (con lo que guarda el service worker) y los del fichero solo con gzip; el
// tiempo hasta el primer menú en un ordenador; en la primera visita de un
// teléfono lento (primera_visita.js), el menú a la vista, la respuesta a la
// primera tecla y lo recibido hasta ella; tras una visita, el menú con un
// servidor que contesta 8 s tarde; y, con el procesador 4 veces más lento,
// de una tecla a su pantalla y su panel, de vuelta al menú tras la primera
// opción y de "Empezar de nuevo" al menú. Con otra carpeta (la página de
// otra versión, de scripts/pagina_de.sh), las mismas cifras de las dos en
// la misma ejecución, alternando, y la razón de esta con la otra: las
// cifras de por sí cambian de una ejecución a otra, las razones mucho menos.
// VISITAS: cuántas primeras visitas de cada página en el teléfono (7 si no
// se dice); sus cifras son las que más cambian de una a otra.
//   node web/medidas/cifras.js [otra-carpeta]
import { readFileSync } from "node:fs";
import { argv, env } from "node:process";
import { gzipSync } from "node:zlib";

import { abrirNavegador, servir, teclear, versionDeChromium } from "../pruebas/navegador.js";
import { carpeta, unFichero } from "../pruebas/lugares.js";
import { primeraVisita as enUnTelefono, ralentizar } from "./primera_visita.js";

const veces = 10;
const visitas = Number(env.VISITAS ?? 7);
if (!Number.isInteger(visitas) || visitas < 1) throw new Error(`VISITAS no es un número de visitas: ${env.VISITAS}`);

function mediana(valores) {
  const orden = [...valores].sort((a, b) => a - b);
  return orden[Math.floor(orden.length / 2)];
}

// Que la fila del terminal diga eso y, si hay panel, que ya lo dibuje:
// mirado en cada fotograma.
const verFila = (pagina, fila, texto, filasDelPanel = 0) =>
  pagina.waitForFunction(
    (fila, texto, filasDelPanel) =>
      document.querySelectorAll("#terminal .xterm-rows > div")[fila]?.textContent.includes(texto) &&
      (document.getElementById("panel") === null ||
        document.querySelectorAll("#panel .fila-de-bits:not([hidden])").length >= filasDelPanel),
    { polling: "raf", timeout: 60000 },
    fila,
    texto,
    filasDelPanel,
  );

const procesadorLento = 4;

// Una visita nueva, sin nada guardado: lo que tarda en verse el menú.
async function primeraVisita(navegador, direccion, perfil) {
  const contexto = await navegador.createBrowserContext();
  const pagina = await contexto.newPage();
  await ralentizar(pagina, perfil);
  await pagina.goto(direccion);
  await verFila(pagina, 6, "terminar");
  const menu = await pagina.evaluate(() => performance.now());
  await pagina.evaluate(() => navigator.serviceWorker.ready);
  await contexto.close();
  return menu;
}

// Tras una visita, con el procesador lento: el menú con el servidor
// contestando 8 s tarde, de una tecla a su pantalla y su panel, y de
// "Empezar de nuevo" al menú.
async function conLoGuardado(navegador, direccion, servidor) {
  const contexto = await navegador.createBrowserContext();
  const pagina = await contexto.newPage();
  await pagina.goto(direccion);
  await verFila(pagina, 6, "terminar");
  await pagina.evaluate(() => navigator.serviceWorker.ready);
  await pagina.waitForFunction(() => navigator.serviceWorker.controller !== null);
  servidor.retraso = 8000;
  await pagina.reload({ waitUntil: "domcontentloaded" });
  await verFila(pagina, 6, "terminar");
  const tarde = await pagina.evaluate(() => performance.now());
  servidor.retraso = 0;
  await ralentizar(pagina, { procesador: procesadorLento });
  let antes = Date.now();
  await teclear(pagina, "6");
  await verFila(pagina, 6, "Intercambio", 2);
  const tecla = Date.now() - antes;
  antes = Date.now();
  await teclear(pagina, "z");
  await verFila(pagina, 6, "terminar", 1);
  const vuelta = Date.now() - antes;
  // Con la predicción: de lo tecleado (el Intro tras el número) a la fila
  // que pide la predicción. Una página anterior, sin ella, no la mide.
  let prediccion = null;
  if (await pagina.$("#predecir")) {
    await pagina.click("#predecir");
    await pagina.focus(".xterm-helper-textarea");
    await teclear(pagina, "1");
    await verFila(pagina, 0, "65536):");
    await teclear(pagina, "4660");
    antes = Date.now();
    await teclear(pagina, "\r");
    await pagina.waitForFunction(() => !document.getElementById("prediccion").hidden, { polling: "raf" });
    prediccion = Date.now() - antes;
    await pagina.type("#bits-tecleados", "0".repeat(16));
    await pagina.click("#comprobar");
    // Hasta el veredicto, las teclas son de la predicción.
    await pagina.waitForFunction(() => document.getElementById("veredicto").textContent !== "");
    await pagina.focus(".xterm-helper-textarea");
  }
  // Desde la pausa de la opción 1, o desde el menú si no hubo predicción.
  await teclear(pagina, prediccion === null ? "q" : "zq");
  await pagina.waitForFunction(() => !document.getElementById("fin").hidden);
  antes = Date.now();
  await pagina.click("#otra-vez");
  await verFila(pagina, 6, "terminar");
  const otraVez = Date.now() - antes;
  await contexto.close();
  return { tarde, tecla, vuelta, otraVez, prediccion };
}

const carpetas = [carpeta, ...argv.slice(2, 3)];
const servidores = await Promise.all(carpetas.map((c) => servir(c, { comprimir: true })));
const direcciones = servidores.map((s) => `http://127.0.0.1:${s.address().port}/`);
const navegador = await abrirNavegador();
const ms = (valor) => `${valor.toFixed(0)} ms`;
const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
// Una cifra de cada página, y con otra, la razón de esta con ella.
function decir(que, valores, como) {
  const [esta, otra] = valores;
  console.log(
    otra === undefined
      ? `${que}: ${como(esta)}`
      : `${que}: ${como(esta)}; la otra, ${como(otra)}; ${(esta / otra).toFixed(2)}x`,
  );
}
// n veces en cada página, alternando cuál va primero; la mediana de cada una.
async function alternando(n, medir) {
  const medidas = carpetas.map(() => []);
  for (let i = 0; i < n; ++i) {
    const orden = i % 2 === 0 ? carpetas.keys() : [...carpetas.keys()].reverse();
    for (const k of orden) medidas[k].push(await medir(k));
  }
  return (cual) => medidas.map((lista) => mediana(lista.map(cual)));
}
try {
  console.log(`== La página de ${carpetas.join(" y la de ")} en ${versionDeChromium()}`);
  servidores[0].enviados = 0;
  await primeraVisita(navegador, direcciones[0]);
  console.log(`la primera visita, con gzip: ${kib(servidores[0].enviados)}`);
  console.log(`el fichero solo, con gzip: ${kib(gzipSync(readFileSync(unFichero), { level: 9 }).length)}`);
  const ordenador = await alternando(veces, (k) => primeraVisita(navegador, direcciones[k]));
  const telefono = await alternando(visitas, (k) => enUnTelefono(navegador, direcciones[k]));
  const guardado = await alternando(5, (k) => conLoGuardado(navegador, direcciones[k], servidores[k]));
  for (const [que, medidas, cual, como] of [
    [`el menú del programa en su terminal, en un ordenador (mediana de ${veces})`, ordenador, (m) => m, ms],
    [`en un teléfono lento, primera visita (mediana de ${visitas}): menú a la vista`, telefono, (m) => m.menu, ms],
    ["  respuesta a un «6» tecleado en cuanto se ve el menú", telefono, (m) => m.tecla, ms],
    ["  recibido hasta esa respuesta, con gzip", telefono, (m) => m.bytes, kib],
    ["tras una visita, con el servidor 8 s tarde, primer menú", guardado, (m) => m.tarde, ms],
    ["procesador 4 veces más lento, de una tecla a su pantalla y su panel", guardado, (m) => m.tecla, ms],
    ["  de vuelta al menú tras la primera opción", guardado, (m) => m.vuelta, ms],
    ['  de "Empezar de nuevo" al menú', guardado, (m) => m.otraVez, ms],
  ])
    decir(que, medidas(cual), como);
  // Una página anterior, sin predicción, no la mide.
  const conPrediccion = guardado((m) => m.prediccion ?? NaN);
  if (!Number.isNaN(conPrediccion[0]))
    console.log(`  de lo tecleado a la fila de la predicción: ${ms(conPrediccion[0])}`);
} finally {
  await navegador.close();
  for (const s of servidores) s.close();
}
