// Las cifras de la página, en Chromium sin cabeza: los bytes que transfiere
// (comprimidos con gzip, como los serviría un servidor), el tiempo desde la
// navegación hasta el primer menú y el de una tecla hasta su pantalla.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";

import { abrirNavegador, esperarTexto, servir, teclear, versionDeChromium } from "./navegador.js";

const carpeta = process.env.CARPETA_WEB ?? "../build-web";
const veces = 10;

function mediana(valores) {
  const orden = [...valores].sort((a, b) => a - b);
  return orden[Math.floor(orden.length / 2)];
}

const servidor = await servir(carpeta);
const direccion = `http://127.0.0.1:${servidor.address().port}/`;
const navegador = await abrirNavegador();
try {
  const pedidos = new Set();
  const primeros = [];
  const teclas = [];
  for (let i = 0; i < veces; ++i) {
    const pagina = await navegador.newPage();
    pagina.on("request", (pedido) => pedidos.add(new URL(pedido.url()).pathname.slice(1)));
    await pagina.goto(direccion);
    await pagina.waitForFunction(
      () => window.terminal?.buffer.active.getLine(6)?.translateToString(true).includes("terminar"),
      { polling: "raf" },
    );
    primeros.push(await pagina.evaluate(() => performance.now()));
    // De la tecla 6 a la pantalla de la opción 6.
    const antes = Date.now();
    await teclear(pagina, "6");
    await pagina.waitForFunction(
      () => window.terminal.buffer.active.getLine(6)?.translateToString(true).includes("Intercambio"),
      { polling: "raf" },
    );
    teclas.push(Date.now() - antes);
    await esperarTexto(pagina, "Intercambio");
    await pagina.close();
  }
  let total = 0;
  console.log(`== La página en ${versionDeChromium()}`);
  for (const nombre of [...pedidos].filter((n) => n !== "").sort().concat(["index.html"])) {
    const bytes = gzipSync(readFileSync(join(carpeta, nombre)), { level: 9 }).length;
    total += bytes;
    console.log(`${nombre.padEnd(14)} ${String(bytes).padStart(8)} bytes con gzip`);
  }
  console.log(`${"en total".padEnd(14)} ${String(total).padStart(8)} bytes (${(total / 1024).toFixed(1)} KiB)`);
  console.log(`de la navegación al primer menú: ${mediana(primeros).toFixed(0)} ms (mediana de ${veces})`);
  console.log(`de una tecla a su pantalla: ${mediana(teclas).toFixed(0)} ms (mediana de ${veces})`);
} finally {
  await navegador.close();
  servidor.close();
}
