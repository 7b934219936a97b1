// La página publicada en un sitio compartido: junto a otra aplicación y a
// otra copia suya en otra carpeta, a medio publicar, o en un servidor que da
// index.html por lo que no tiene; y el fichero solo, servido y desde el
// disco. El service worker solo toca sus cachés e instala solo versiones
// enteras.
import assert from "node:assert/strict";
import { appendFileSync, copyFileSync, cpSync, mkdtempSync, rmSync } from "node:fs";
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
import { OtraVersion, Version, carpeta, unFichero } from "./lugares.js";
import { actualizar, cachesDe, empieza, otraVersion, sinRed, versionDe, visitar } from "./sitio.js";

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

test("otra aplicación del sitio y otra copia en otra carpeta conservan sus cachés, y las dos copias empiezan sin red", async () => {
  publicar("uno");
  publicar("dos");
  const uno = await nuevaPagina(navegador);
  await visitar(uno, direccion("uno/"));
  await uno.evaluate(() => caches.open("otra-aplicacion").then((c) => c.put("/otra/dato.txt", new Response("suyo"))));
  const dos = await otraPestana(uno);
  await visitar(dos, direccion("dos/"));
  const antes = await cachesDe(uno);
  assert.equal(antes.length, 3, antes.join(" | "));
  const deDos = antes.find((n) => n.includes("/dos/"));
  assert.ok(deDos, antes.join(" | "));

  const nueva = otraVersion(OtraVersion);
  cpSync(nueva, join(raiz, "uno"), { recursive: true });
  assert.equal(await actualizar(uno), "activated");
  const despues = await cachesDe(uno);
  assert.equal(despues.length, 3, despues.join(" | "));
  assert.ok(despues.includes("otra-aplicacion"));
  assert.ok(despues.includes(deDos));
  assert.ok(!despues.some((n) => antes.includes(n) && n.includes("/uno/")), despues.join(" | "));
  assert.equal(
    await uno.evaluate(() =>
      caches
        .open("otra-aplicacion")
        .then((c) => c.match("/otra/dato.txt"))
        .then((r) => r.text()),
    ),
    "suyo",
  );

  await sinRed(servidor, async () => {
    for (const [pagina, esperada] of [
      [uno, `bits16 ${OtraVersion}`],
      [dos, `bits16 ${Version}`],
    ]) {
      await pagina.bringToFront(); // una pestaña de atrás no dibuja el terminal
      await pagina.reload();
      await esperarTexto(pagina, "terminar");
      assert.equal(await versionDe(pagina), esperada);
      await empieza(pagina);
    }
  });
  await cerrarPestana(dos);
  await cerrarPagina(uno);
  rmSync(join(nueva, ".."), { recursive: true, force: true });
});

test("una versión publicada a medias no se instala: sigue la que había, y la entera llega después", async () => {
  publicar("tres");
  const pagina = await nuevaPagina(navegador);
  await visitar(pagina, direccion("tres/"));
  const antes = await cachesDe(pagina);

  // Primero solo sw.js: los demás ficheros aún son los de antes.
  const nueva = otraVersion(OtraVersion);
  copyFileSync(join(nueva, "sw.js"), join(raiz, "tres", "sw.js"));
  assert.equal(await actualizar(pagina), "redundant");
  assert.deepEqual(await cachesDe(pagina), antes);
  await pagina.reload();
  await esperarTexto(pagina, "terminar");
  assert.equal(await versionDe(pagina), `bits16 ${Version}`);
  await teclear(pagina, "5");
  await esperarTexto(pagina, "Se invierten todos los bits:");

  // Con el resto publicado, la misma versión se instala entera.
  cpSync(nueva, join(raiz, "tres"), { recursive: true });
  assert.equal(await actualizar(pagina), "activated");
  const despues = await cachesDe(pagina);
  assert.equal(despues.length, 1);
  assert.notEqual(despues[0], antes[0]);
  await pagina.reload();
  await esperarTexto(pagina, "terminar");
  assert.equal(await versionDe(pagina), `bits16 ${OtraVersion}`);
  await cerrarPagina(pagina);
  rmSync(join(nueva, ".."), { recursive: true, force: true });
});

// Un index.html sobre los ficheros de otra versión (una carpeta a medio
// publicar, en la primera visita): no ejecuta ninguno, y el propio HTML
// dice que se vuelva a cargar.
test("un index.html sobre los ficheros de otra versión no los ejecuta, y lo dice", async () => {
  publicar("cinco");
  appendFileSync(join(raiz, "cinco", "pagina.js"), "\n// la de otra versión\n");
  const pagina = await nuevaPagina(navegador);
  await pagina.goto(direccion("cinco/"));
  await esperar(
    () => pagina.$eval("#a-medias", (aviso) => !aviso.hidden && aviso.checkVisibility()),
    "el aviso de la página a medias",
  );
  assert.match(await pagina.$eval("#a-medias", (aviso) => aviso.textContent), /Vuelva a cargarla dentro de un momento/);
  assert.equal(await pagina.$eval("#terminal", (t) => t.childElementCount), 0, "la página no debía empezar");
  await cerrarPagina(pagina, { conErrores: true });
});

// Con las cabeceras que aconseja doc/publicacion.md, la página funciona
// como siempre (también sin red tras una visita), y otro sitio no la puede
// poner en un marco.
test("con las cabeceras aconsejadas funciona, y otro sitio no la enmarca", async () => {
  publicar("ocho");
  servidor.cabeceras = { "Content-Security-Policy": "frame-ancestors 'none'", "X-Content-Type-Options": "nosniff" };
  try {
    const pagina = await visitar(await nuevaPagina(navegador), direccion("ocho/"));
    await empieza(pagina);
    await sinRed(servidor, async () => {
      await pagina.reload();
      await empieza(pagina);
    });
    // localhost es otro sitio que 127.0.0.1: su marco no carga la página.
    const otro = `http://localhost:${servidor.address().port}/`;
    await pagina.goto(`${otro}ocho/manifest.webmanifest`);
    await pagina.setContent(`<iframe src="${direccion("ocho/")}"></iframe>`);
    await new Promise((listo) => setTimeout(listo, 1000));
    const marco = pagina.frames().find((f) => f !== pagina.mainFrame());
    assert.equal(await marco.$("#terminal"), null, "la página cargó en un marco de otro sitio");
    await cerrarPagina(pagina, { conErrores: true });
  } finally {
    servidor.cabeceras = {};
  }
});

// El código que hace los paquetes SCORM, de otra versión en el mismo sitio:
// la página del profesor no lo ejecuta, y lo dice.
test("un paquete_scorm.js de otra versión no hace el paquete", async () => {
  publicar("siete");
  appendFileSync(join(raiz, "siete", "paquete_scorm.js"), "\n// el de otra versión\n");
  const pagina = await nuevaPagina(navegador);
  await pagina.goto(direccion("siete/#ejercicios=1&profesor"));
  await pagina.waitForSelector("#paquete-scorm", { visible: true });
  await pagina.click("#paquete-scorm");
  await esperar(
    async () =>
      /^No se ha podido hacer el paquete/.test(await pagina.$eval("#estado-del-paquete", (e) => e.textContent)),
    "el paquete que no se hace",
  );
  assert.equal(await pagina.evaluate(() => "bits16Paquete" in globalThis), false);
  await cerrarPagina(pagina, { conErrores: true });
});

// Las cachés de antes, con el nombre bits16-<resumen>: la nueva versión
// borra la suya, con todo dentro de su alcance, y deja la de otra copia.
test("una versión nueva borra la caché de antes de su copia, y no la de otra copia", async () => {
  publicar("seis");
  const pagina = await nuevaPagina(navegador);
  await visitar(pagina, direccion("seis/"));
  await pagina.evaluate(async (sitio) => {
    for (const [nombre, carpeta] of [
      ["bits16-0123456789abcdef", "seis"],
      ["bits16-fedcba9876543210", "otra-copia"],
    ]) {
      const cache = await caches.open(nombre);
      await cache.put(`${sitio}${carpeta}/index.html`, new Response("de antes"));
      await cache.put(`${sitio}${carpeta}/pagina.js`, new Response("de antes"));
    }
  }, direccion(""));
  const nueva = otraVersion(OtraVersion);
  cpSync(nueva, join(raiz, "seis"), { recursive: true });
  assert.equal(await actualizar(pagina), "activated");
  const despues = await cachesDe(pagina);
  assert.ok(!despues.includes("bits16-0123456789abcdef"), despues.join(" | "));
  assert.ok(despues.includes("bits16-fedcba9876543210"), despues.join(" | "));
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
    assert.deepEqual(await cachesDe(pagina), []);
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
      assert.equal(
        await pagina.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r === undefined)),
        true,
      );
    }
    assert.deepEqual(fallidos, [], donde);
    await cerrarPagina(pagina);
  }
});
