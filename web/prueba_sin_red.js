// La página instalada y sin red: tras una visita funciona sin conexión, una
// construcción nueva se ve en cuanto vuelve la red (y su caché sustituye a
// la vieja), y Chromium la da por instalable.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { cpSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";

import {
  abrirNavegador,
  cerrarPagina,
  esperar,
  esperarTexto,
  nuevaPagina,
  servir,
  teclear,
} from "./navegador.js";

const carpeta = process.env.CARPETA_WEB ?? "../pagina";
const construido = process.env.CONSTRUIDO ?? "../build-web";

let servidor, navegador, copia;

before(async () => {
  // Una copia de la carpeta, para publicar en ella otra construcción.
  copia = mkdtempSync(join(tmpdir(), "bits16-pagina-"));
  cpSync(carpeta, copia, { recursive: true });
  servidor = await servir(copia);
  navegador = await abrirNavegador();
});

after(async () => {
  await navegador?.close();
  servidor?.close();
  rmSync(copia, { recursive: true, force: true });
});

const cachesDeLaPagina = (pagina) => pagina.evaluate(() => caches.keys());
const version = (pagina) => pagina.$eval("footer", (pie) => pie.textContent);

test("tras una visita funciona sin red, y una versión nueva se ve al volver la red", async () => {
  const pagina = await nuevaPagina(navegador, { instalable: true });
  await pagina.goto(`http://127.0.0.1:${servidor.address().port}/`);
  await esperarTexto(pagina, "terminar");
  await pagina.evaluate(() => navigator.serviceWorker.ready);
  await esperar(() => pagina.evaluate(() => navigator.serviceWorker.controller !== null), "el control");
  const cdp = await pagina.createCDPSession();
  const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
  assert.deepEqual(installabilityErrors, []);
  const antes = await cachesDeLaPagina(pagina);
  assert.equal(antes.length, 1);

  await pagina.setOfflineMode(true);
  await pagina.reload();
  await esperarTexto(pagina, "terminar");
  await teclear(pagina, "14660\rz6");
  await esperarTexto(pagina, "Intercambio de bytes    : 0011010000010010");

  // Otra construcción publicada encima: la recarga con red la trae.
  await pagina.setOfflineMode(false);
  execFileSync("node", ["construir.js", construido, copia, join(copia, "..", "otra.html"), "9.9.9"]);
  rmSync(join(copia, "..", "otra.html"), { force: true });
  await pagina.reload();
  await esperarTexto(pagina, "terminar");
  assert.equal(await version(pagina), "bits16 9.9.9");
  await esperar(async () => {
    const ahora = await cachesDeLaPagina(pagina);
    return ahora.length === 1 && ahora[0] !== antes[0];
  }, "la caché nueva en lugar de la vieja");
  await cerrarPagina(pagina);
});
