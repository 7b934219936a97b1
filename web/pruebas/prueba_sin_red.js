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
import { Version, carpeta, construccion, construirJs } from "./lugares.js";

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

const direccion = () => `http://127.0.0.1:${servidor.address().port}/`;

// Una visita, hasta que el service worker tiene la página guardada y la controla.
async function visitar() {
  const pagina = await nuevaPagina(navegador, { instalable: true });
  await pagina.goto(direccion());
  await esperarTexto(pagina, "terminar");
  await pagina.evaluate(() => navigator.serviceWorker.ready);
  await esperar(() => pagina.evaluate(() => navigator.serviceWorker.controller !== null), "el control");
  return pagina;
}

test("tras una visita funciona sin red y con un servidor que tarda 8 s", async () => {
  const pagina = await visitar();
  const cdp = await pagina.createCDPSession();
  const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
  assert.deepEqual(installabilityErrors, []);
  assert.equal((await cachesDeLaPagina(pagina)).length, 1);

  await pagina.setOfflineMode(true);
  await pagina.reload();
  await esperarTexto(pagina, "terminar");
  await teclear(pagina, "14660\rz6");
  await esperarTexto(pagina, "Intercambio de bytes    : 0011010000010010");
  await pagina.setOfflineMode(false);

  // Con la red, pero cada respuesta 8 s tarde: el menú sale de lo guardado,
  // sin esperar a ninguna.
  servidor.retraso = 8000;
  try {
    const antes = Date.now();
    await pagina.reload({ waitUntil: "domcontentloaded" });
    await esperarTexto(pagina, "terminar");
    const tardo = Date.now() - antes;
    assert.ok(tardo < 8000, `el menú tardó ${tardo} ms: esperó a la red`);
    await teclear(pagina, "5");
    await esperarTexto(pagina, "Se invierten todos los bits:");
  } finally {
    servidor.retraso = 0;
  }
  await cerrarPagina(pagina);
});

// Otra construcción publicada con una ejecución abierta: la página abierta
// sigue con la suya (también al empezar de nuevo, sin pedir nada), avisa de
// la nueva, y la carga siguiente es la nueva.
test("una versión nueva no se mezcla con la abierta y llega en la carga siguiente", async () => {
  const pagina = await visitar();
  const antes = await cachesDeLaPagina(pagina);
  await teclear(pagina, "14660\r");
  await esperarTexto(pagina, "0001001000110100");

  execFileSync("node", [construirJs, construccion, copia, join(copia, "..", "otra.html"), "9.9.9"]);
  rmSync(join(copia, "..", "otra.html"), { force: true });
  await pagina.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
  await esperar(async () => {
    const ahora = await cachesDeLaPagina(pagina);
    return ahora.length === 1 && ahora[0] !== antes[0];
  }, "la caché nueva en lugar de la vieja");
  await esperar(() => pagina.$eval("#nueva", (aviso) => !aviso.hidden), "el aviso de la versión nueva");

  // La ejecución abierta sigue, y otra desde el principio también, sin pedir
  // el programa otra vez.
  servidor.pedidos.clear();
  await teclear(pagina, "z5");
  await esperarTexto(pagina, "0010110001001000");
  await teclear(pagina, "zq");
  await esperar(() => pagina.$eval("#fin", (fin) => !fin.hidden), "el final");
  await pagina.click("#otra-vez");
  await esperarTexto(pagina, "terminar");
  await teclear(pagina, "6");
  await esperarTexto(pagina, "Intercambio de bytes    : 0000000000000000");
  assert.equal(await version(pagina), `bits16 ${Version}`);
  assert.deepEqual([...servidor.pedidos], []);

  await pagina.reload();
  await esperarTexto(pagina, "terminar");
  assert.equal(await version(pagina), "bits16 9.9.9");
  await cerrarPagina(pagina);
});
