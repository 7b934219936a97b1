// La página instalada y sin red: tras una visita funciona sin conexión (el
// servidor cierra cada conexión, también las del service worker) en los
// sitios como son (direcciones limpias, redirecciones, cabeceras Vary), se
// rehace si le borran la caché, una construcción nueva se ve en cuanto
// vuelve la red (y su caché sustituye a la vieja), y Chromium la da por
// instalable.
import assert from "node:assert/strict";
import { cpSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";

import { abrirNavegador, cerrarPagina, esperar, esperarTexto, nuevaPagina, servir, teclear } from "./navegador.js";
import { Version, carpeta } from "./lugares.js";
import { actualizar, cachesDe, empieza, otraVersion, sinRed, versionDe, visitar } from "./sitio.js";

let servidor, navegador, raiz;

before(async () => {
  // Copias de la carpeta, para publicar en ellas otra construcción.
  raiz = mkdtempSync(join(tmpdir(), "bits16-pagina-"));
  servidor = await servir(raiz);
  navegador = await abrirNavegador();
});

after(async () => {
  await navegador?.close();
  servidor?.close();
  rmSync(raiz, { recursive: true, force: true });
});

const direccion = (ruta) => `http://127.0.0.1:${servidor.address().port}/${ruta}`;
let copias = 0;
function publicar() {
  const nombre = `copia-${++copias}`;
  cpSync(carpeta, join(raiz, nombre), { recursive: true });
  return nombre;
}

test("tras una visita funciona sin red y con un servidor que tarda 8 s, y es instalable", async () => {
  const ruta = publicar();
  const pagina = await visitar(await nuevaPagina(navegador, { instalable: true }), direccion(`${ruta}/`));
  const cdp = await pagina.createCDPSession();
  const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
  assert.deepEqual(installabilityErrors, []);
  assert.equal((await cachesDe(pagina)).filter((n) => n.includes(`/${ruta}/`)).length, 1);

  await sinRed(servidor, async () => {
    await pagina.reload();
    await teclear(pagina, "14660\rz6");
    await esperarTexto(pagina, "Intercambio de bytes    : 0011010000010010");
  });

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

// Cada sitio, con red y sin ella tras una visita: la página empieza por
// …/ y por …/index.html, y su programa funciona.
test("en cada sitio, con red y sin ella tras una visita, la página empieza", async () => {
  const faltas = [];
  for (const [sitio, cambiar] of [
    ["un servidor de ficheros", () => {}],
    ["direcciones limpias (…/index.html va a …/)", () => (servidor.redirigir = "a-la-carpeta")],
    ["…/ va a …/index.html", () => (servidor.redirigir = "al-index")],
    ["Vary: User-Agent", () => (servidor.vary = "User-Agent")],
    ["Vary: Accept", () => (servidor.vary = "Accept")],
    ["Vary: Origin", () => (servidor.vary = "Origin")],
  ]) {
    const ruta = publicar();
    cambiar();
    try {
      const pagina = await visitar(await nuevaPagina(navegador), direccion(`${ruta}/`));
      for (const [red, conRed] of [
        ["con red", (hacer) => hacer()],
        ["sin red", (hacer) => sinRed(servidor, hacer)],
      ]) {
        for (const entrada of [`${ruta}/`, `${ruta}/index.html`]) {
          await conRed(async () => {
            await pagina.goto(direccion(entrada));
            await empieza(pagina);
          }).catch((error) => faltas.push(`${sitio}, ${red}, ${entrada}: ${error.message}`));
        }
      }
      await cerrarPagina(pagina, { conErrores: true });
    } finally {
      servidor.redirigir = servidor.vary = null;
    }
  }
  assert.deepEqual(faltas, []);
});

// Otra aplicación del sitio (o las herramientas del navegador) borra todas
// las cachés: al volver a empezar con red, la página llena la suya otra vez
// por detrás, y luego empieza sin red.
test("si le borran la caché, la rehace al empezar con red", async () => {
  const ruta = publicar();
  const pagina = await visitar(await nuevaPagina(navegador), direccion(`${ruta}/`));
  const guardados = (p) =>
    p.evaluate(() =>
      caches
        .keys()
        .then((n) => Promise.all(n.map((c) => caches.open(c).then((x) => x.keys()))))
        .then((l) => l.flat().length),
    );
  const llena = await guardados(pagina);
  await pagina.evaluate(() => caches.keys().then((nombres) => Promise.all(nombres.map((n) => caches.delete(n)))));
  await pagina.reload();
  await esperarTexto(pagina, "terminar");
  await esperar(async () => (await guardados(pagina)) === llena, "la caché llena otra vez");
  await sinRed(servidor, async () => {
    await pagina.reload();
    await empieza(pagina);
  });
  await cerrarPagina(pagina);
});

// Otra construcción publicada con una ejecución abierta: la página abierta
// sigue con la suya (también al empezar de nuevo, sin pedir nada), avisa de
// la nueva, aunque sea su primera visita, y la carga siguiente es la nueva.
test("una versión nueva no se mezcla con la abierta, se avisa también en la primera visita, y llega en la carga siguiente", async () => {
  const ruta = publicar();
  const pagina = await visitar(await nuevaPagina(navegador), direccion(`${ruta}/`));
  const antes = await cachesDe(pagina);
  await teclear(pagina, "14660\r");
  await esperarTexto(pagina, "0001001000110100");

  const nueva = otraVersion("9.9.9");
  cpSync(nueva, join(raiz, ruta), { recursive: true });
  assert.equal(await actualizar(pagina), "activated");
  await esperar(async () => {
    const ahora = await cachesDe(pagina);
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
  await empieza(pagina);
  assert.equal(await versionDe(pagina), `bits16 ${Version}`);
  assert.deepEqual([...servidor.pedidos], []);

  await pagina.reload();
  await esperarTexto(pagina, "terminar");
  assert.equal(await versionDe(pagina), "bits16 9.9.9");
  await cerrarPagina(pagina);
  rmSync(join(nueva, ".."), { recursive: true, force: true });
});
