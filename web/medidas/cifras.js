// Las cifras de la página, en Chromium sin cabeza, servida con gzip como la
// serviría cualquier servidor: los bytes que transfiere la primera visita
// (con lo que guarda el service worker) y los del fichero solo con gzip; el
// tiempo hasta el primer menú en un ordenador, en un teléfono lento (1,6
// Mbit/s, 150 ms de ida y vuelta, procesador 4 veces más lento) y, tras una
// visita, con un servidor que contesta 8 s tarde; y, con el procesador 4
// veces más lento, de "Empezar de nuevo" al menú y de una tecla a su
// pantalla y su panel. Sirve también para una página anterior, sin panel
// (CARPETA_WEB).
import { readFileSync } from "node:fs";
import { gzipSync } from "node:zlib";

import { abrirNavegador, servir, teclear, versionDeChromium } from "../pruebas/navegador.js";
import { carpeta, unFichero } from "../pruebas/lugares.js";

const veces = 10;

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

const lento = {
  red: { offline: false, latency: 150, downloadThroughput: 200_000, uploadThroughput: 93_750 },
};
const procesadorLento = 4;

async function ralentizar(pagina, { red, procesador } = {}) {
  const cdp = await pagina.createCDPSession();
  if (red) {
    await cdp.send("Network.enable");
    await cdp.send("Network.emulateNetworkConditions", red);
  }
  if (procesador) await cdp.send("Emulation.setCPUThrottlingRate", { rate: procesador });
}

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
  // Con la predicción: de lo tecleado (el Intro tras el número) a la fila
  // que pide la predicción. Una página anterior, sin ella, no la mide.
  let prediccion = null;
  if (await pagina.$("#predecir")) {
    await pagina.click("#predecir");
    await pagina.focus(".xterm-helper-textarea");
    await teclear(pagina, "z1");
    await verFila(pagina, 0, "65536):");
    await teclear(pagina, "4660");
    antes = Date.now();
    await teclear(pagina, "\r");
    await pagina.waitForFunction(() => !document.getElementById("prediccion").hidden, { polling: "raf" });
    prediccion = Date.now() - antes;
    await pagina.click("#comprobar");
    await pagina.focus(".xterm-helper-textarea");
  }
  await teclear(pagina, "zq");
  await pagina.waitForFunction(() => !document.getElementById("fin").hidden);
  antes = Date.now();
  await pagina.click("#otra-vez");
  await verFila(pagina, 6, "terminar");
  const otraVez = Date.now() - antes;
  await contexto.close();
  return { tarde, tecla, otraVez, prediccion };
}

const servidor = await servir(carpeta, { comprimir: true });
const direccion = `http://127.0.0.1:${servidor.address().port}/`;
const navegador = await abrirNavegador();
const ms = (valor) => `${valor.toFixed(0)} ms`;
try {
  console.log(`== La página de ${carpeta} en ${versionDeChromium()}`);
  servidor.enviados = 0;
  await primeraVisita(navegador, direccion);
  const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
  console.log(`la primera visita, con gzip: ${kib(servidor.enviados)}`);
  console.log(`el fichero solo, con gzip: ${kib(gzipSync(readFileSync(unFichero), { level: 9 }).length)}`);
  for (const [nombre, perfil, n] of [
    ["un ordenador", undefined, veces],
    ["un teléfono lento", { ...lento, procesador: procesadorLento }, 5],
  ]) {
    const menus = [];
    for (let i = 0; i < n; ++i) menus.push(await primeraVisita(navegador, direccion, perfil));
    console.log(`primer menú en ${nombre}: ${ms(mediana(menus))} (mediana de ${n})`);
  }
  const medidas = [];
  for (let i = 0; i < 5; ++i) medidas.push(await conLoGuardado(navegador, direccion, servidor));
  console.log(`tras una visita, con el servidor 8 s tarde, primer menú: ${ms(mediana(medidas.map((m) => m.tarde)))}`);
  console.log(
    `procesador 4 veces más lento, de una tecla a su pantalla y su panel: ${ms(mediana(medidas.map((m) => m.tecla)))}`,
  );
  if (medidas[0].prediccion !== null) {
    console.log(
      `procesador 4 veces más lento, de lo tecleado a la fila de la predicción: ${ms(mediana(medidas.map((m) => m.prediccion)))}`,
    );
  }
  console.log(
    `procesador 4 veces más lento, de "Empezar de nuevo" al menú: ${ms(mediana(medidas.map((m) => m.otraVez)))}`,
  );
} finally {
  await navegador.close();
  servidor.close();
}
