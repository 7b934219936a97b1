// La página publicada en un sitio compartido: junto a otra aplicación y a
// otra copia suya en otra carpeta, a medio publicar, o en un servidor que da
// index.html por lo que no tiene; y el fichero solo, servido y desde el
// disco. El service worker solo toca sus cachés e instala solo versiones
// enteras.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { copyFileSync, cpSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { pathToFileURL } from "node:url";

import {
  abrirNavegador,
  cerrarPagina,
  cerrarPestana,
  esperar,
  esperarTexto,
  nuevaPagina,
  otraPestana,
  servir,
  teclear,
} from "./navegador.js";
import { Version, carpeta, construccion, construirJs, unFichero } from "./lugares.js";

let raiz, servidor, navegador;

before(async () => {
  raiz = mkdtempSync(join(tmpdir(), "bits16-sitio-"));
  servidor = await servir(raiz);
  navegador = await abrirNavegador();
});

after(async () => {
  await navegador?.close();
  servidor?.close();
  rmSync(raiz, { recursive: true, force: true });
});

const direccion = (ruta) => `http://127.0.0.1:${servidor.address().port}/${ruta}`;
const publicar = (nombre) => cpSync(carpeta, join(raiz, nombre), { recursive: true });
// Otra construcción, con otra versión, en una carpeta nueva fuera del sitio.
function otraVersion(version) {
  const fuera = mkdtempSync(join(tmpdir(), "bits16-otra-"));
  execFileSync("node", [construirJs, construccion, join(fuera, "pagina"), join(fuera, "sola.html"), version]);
  return join(fuera, "pagina");
}
const cachesDelSitio = (pagina) => pagina.evaluate(() => caches.keys());
const version = (pagina) => pagina.$eval("footer", (pie) => pie.textContent);

// Hasta que la página está guardada y su service worker la controla.
async function visitar(pagina, ruta) {
  await pagina.goto(direccion(ruta));
  await esperarTexto(pagina, "terminar");
  await pagina.evaluate(() => navigator.serviceWorker.ready);
  await esperar(() => pagina.evaluate(() => navigator.serviceWorker.controller !== null), "el control");
}

// Busca una versión nueva y espera a que su instalación acabe: "activated"
// si se instaló, "redundant" si no; "sin cambios" si no había otra.
function actualizar(pagina) {
  return pagina.evaluate(async () => {
    const registro = await navigator.serviceWorker.getRegistration();
    await registro.update();
    const nuevo = registro.installing ?? registro.waiting;
    if (nuevo === null) return "sin cambios";
    const acabado = () => nuevo.state === "activated" || nuevo.state === "redundant";
    if (!acabado()) await new Promise((listo) => nuevo.addEventListener("statechange", () => acabado() && listo()));
    return nuevo.state;
  });
}

test("otra aplicación del sitio y otra copia en otra carpeta conservan sus cachés, y las dos copias empiezan sin red", async () => {
  publicar("uno");
  publicar("dos");
  const uno = await nuevaPagina(navegador);
  await visitar(uno, "uno/");
  await uno.evaluate(() => caches.open("otra-aplicacion").then((c) => c.put("/otra/dato.txt", new Response("suyo"))));
  const dos = await otraPestana(uno);
  await visitar(dos, "dos/");
  const antes = await cachesDelSitio(uno);
  assert.equal(antes.length, 3, antes.join(" | "));
  const deDos = antes.find((n) => n.includes("/dos/"));
  assert.ok(deDos, antes.join(" | "));

  const nueva = otraVersion("9.9.9");
  cpSync(nueva, join(raiz, "uno"), { recursive: true });
  assert.equal(await actualizar(uno), "activated");
  const despues = await cachesDelSitio(uno);
  assert.equal(despues.length, 3, despues.join(" | "));
  assert.ok(despues.includes("otra-aplicacion"));
  assert.ok(despues.includes(deDos));
  assert.ok(!despues.some((n) => antes.includes(n) && n.includes("/uno/")), despues.join(" | "));
  assert.equal(await uno.evaluate(() => caches.open("otra-aplicacion").then((c) => c.match("/otra/dato.txt")).then((r) => r.text())), "suyo");

  for (const [pagina, esperada] of [
    [uno, "bits16 9.9.9"],
    [dos, `bits16 ${Version}`],
  ]) {
    await pagina.bringToFront(); // una pestaña de atrás no dibuja el terminal
    await pagina.setOfflineMode(true);
    await pagina.reload();
    await esperarTexto(pagina, "terminar");
    assert.equal(await version(pagina), esperada);
    await teclear(pagina, "6");
    await esperarTexto(pagina, "Intercambio de bytes    : 0000000000000000");
  }
  await cerrarPestana(dos);
  await cerrarPagina(uno);
  rmSync(join(nueva, ".."), { recursive: true, force: true });
});

test("una versión publicada a medias no se instala: sigue la que había, y la entera llega después", async () => {
  publicar("tres");
  const pagina = await nuevaPagina(navegador);
  await visitar(pagina, "tres/");
  const antes = await cachesDelSitio(pagina);

  // Primero solo sw.js: los demás ficheros aún son los de antes.
  const nueva = otraVersion("9.9.9");
  copyFileSync(join(nueva, "sw.js"), join(raiz, "tres", "sw.js"));
  assert.equal(await actualizar(pagina), "redundant");
  assert.deepEqual(await cachesDelSitio(pagina), antes);
  await pagina.reload();
  await esperarTexto(pagina, "terminar");
  assert.equal(await version(pagina), `bits16 ${Version}`);
  await teclear(pagina, "5");
  await esperarTexto(pagina, "Se invierten todos los bits:");

  // Con el resto publicado, la misma versión se instala entera.
  cpSync(nueva, join(raiz, "tres"), { recursive: true });
  assert.equal(await actualizar(pagina), "activated");
  const despues = await cachesDelSitio(pagina);
  assert.equal(despues.length, 1);
  assert.notEqual(despues[0], antes[0]);
  await pagina.reload();
  await esperarTexto(pagina, "terminar");
  assert.equal(await version(pagina), "bits16 9.9.9");
  await cerrarPagina(pagina);
  rmSync(join(nueva, ".."), { recursive: true, force: true });
});

test("un servidor que da index.html por el bits16.wasm que falta no instala nada", async () => {
  publicar("cuatro");
  rmSync(join(raiz, "cuatro", "bits16.wasm"));
  servidor.enLugarDeLoQueFalta = "cuatro/index.html";
  try {
    const pagina = await nuevaPagina(navegador);
    await pagina.goto(direccion("cuatro/"));
    // Se espera al final de la instalación, acabe como acabe: una que falló
    // antes de mirarla ya no deja trabajador en el registro.
    const estado = await pagina.evaluate(async () => {
      const registro = await navigator.serviceWorker.register("sw.js");
      for (;;) {
        if (registro.active?.state === "activated") return "activated";
        const trabajador = registro.installing ?? registro.waiting ?? registro.active;
        if (trabajador === null || trabajador.state === "redundant") return "redundant";
        await new Promise((listo) => setTimeout(listo, 20));
      }
    });
    assert.equal(estado, "redundant");
    assert.deepEqual(await cachesDelSitio(pagina), []);
    // La página sin su programa lo dice, como sin red.
    await cerrarPagina(pagina, { conErrores: true });
  } finally {
    servidor.enLugarDeLoQueFalta = null;
  }
});

test("el fichero solo, servido y desde el disco, no registra nada ni da errores", async () => {
  copyFileSync(unFichero, join(raiz, "bits16.html"));
  for (const donde of [direccion("bits16.html"), pathToFileURL(unFichero).href]) {
    const pagina = await nuevaPagina(navegador);
    const fallidos = [];
    pagina.on("requestfailed", (pedido) => fallidos.push(pedido.url()));
    pagina.on("response", (respuesta) => respuesta.status() >= 400 && fallidos.push(respuesta.url()));
    await pagina.goto(donde);
    await esperarTexto(pagina, "terminar");
    await teclear(pagina, "6");
    await esperarTexto(pagina, "Intercambio de bytes    : 0000000000000000");
    if (donde.startsWith("http")) {
      assert.equal(await pagina.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r === undefined)), true);
    }
    assert.deepEqual(fallidos, [], donde);
    await cerrarPagina(pagina);
  }
});
