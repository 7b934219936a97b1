// Las cifras de la página, en Chromium sin cabeza, servida con gzip como la
// serviría cualquier servidor: los bytes que transfiere la primera visita
// (con lo que guarda el service worker), los del fichero solo con gzip, el
// tiempo desde la navegación hasta el primer menú en un ordenador y en un
// teléfono lento (1,6 Mbit/s, 150 ms de ida y vuelta, procesador 4 veces más
// lento), y el de una tecla hasta su pantalla en ese teléfono.
import { readFileSync } from "node:fs";
import { gzipSync } from "node:zlib";

import { abrirNavegador, servir, teclear, versionDeChromium } from "./navegador.js";

const carpeta = process.env.CARPETA_WEB ?? "../../pagina";
const unFichero = process.env.UN_FICHERO ?? "../../bits16.html";
const veces = 10;

function mediana(valores) {
  const orden = [...valores].sort((a, b) => a - b);
  return orden[Math.floor(orden.length / 2)];
}

// Que la fila del terminal diga eso, mirado en cada fotograma.
const verFila = (pagina, fila, texto) =>
  pagina.waitForFunction(
    (fila, texto) =>
      document.querySelectorAll("#terminal .xterm-rows > div")[fila]?.textContent.includes(texto),
    { polling: "raf" },
    fila,
    texto,
  );

const lento = {
  red: { offline: false, latency: 150, downloadThroughput: 200_000, uploadThroughput: 93_750 },
  procesador: 4,
};

// Una visita nueva, sin nada guardado: lo que tarda en verse el menú y, luego,
// de la tecla 6 a su pantalla.
async function visita(navegador, direccion, perfil) {
  const contexto = await navegador.createBrowserContext();
  const pagina = await contexto.newPage();
  const cdp = await pagina.createCDPSession();
  if (perfil) {
    await cdp.send("Network.enable");
    await cdp.send("Network.emulateNetworkConditions", perfil.red);
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: perfil.procesador });
  }
  await pagina.goto(direccion);
  await verFila(pagina, 6, "terminar");
  const menu = await pagina.evaluate(() => performance.now());
  const antes = Date.now();
  await teclear(pagina, "6");
  await verFila(pagina, 6, "Intercambio");
  const tecla = Date.now() - antes;
  await pagina.evaluate(() => navigator.serviceWorker.ready);
  await contexto.close();
  return { menu, tecla };
}

const servidor = await servir(carpeta, { comprimir: true });
const direccion = `http://127.0.0.1:${servidor.address().port}/`;
const navegador = await abrirNavegador();
try {
  console.log(`== La página en ${versionDeChromium()}`);
  servidor.enviados = 0;
  await visita(navegador, direccion);
  const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
  console.log(`la primera visita, con gzip: ${kib(servidor.enviados)}`);
  console.log(`el fichero solo, con gzip: ${kib(gzipSync(readFileSync(unFichero), { level: 9 }).length)}`);
  for (const [nombre, perfil, n] of [
    ["un ordenador", null, veces],
    ["un teléfono lento", lento, 5],
  ]) {
    const medidas = [];
    for (let i = 0; i < n; ++i) medidas.push(await visita(navegador, direccion, perfil));
    const menu = mediana(medidas.map((m) => m.menu)).toFixed(0);
    const tecla = mediana(medidas.map((m) => m.tecla)).toFixed(0);
    console.log(`${nombre}: primer menú en ${menu} ms, de una tecla a su pantalla ${tecla} ms (medianas de ${n})`);
  }
} finally {
  await navegador.close();
  servidor.close();
}
