// La página instalada y sin red: tras una visita funciona sin conexión (el
// servidor cierra cada conexión, también las del service worker) en los
// sitios como son (direcciones limpias, redirecciones, cabeceras Vary), se
// rehace si le borran la caché, una construcción nueva se ve en cuanto
// vuelve la red (y su caché sustituye a la vieja), y Chromium la da por
// instalable.
import assert from "node:assert/strict";
import { cpSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";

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
import { OtraVersion, Version, carpeta } from "./lugares.js";
import { pegarEnLaClase } from "./conjunto.js";
import { actualizar, cachesDe, empieza, otraVersion, sinRed, versionDe, visitar } from "./sitio.js";
import { enlaceDeResultado } from "../fuente/enlaces/resultado.js";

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

// Otra página del mismo sitio abre la caché de bits16 (su nombre lo ve
// cualquiera) y planta su HTML, en la página y en otra dirección del
// alcance: el service worker no sirve nada que no sea de esta versión.
// Con red, rehace lo cambiado; sin red, lo dice en vez de servirlo.
test("lo que otra página del sitio planta en la caché no se sirve nunca", async () => {
  const ruta = publicar();
  const pagina = await visitar(await nuevaPagina(navegador), direccion(`${ruta}/`));
  const plantar = () =>
    pagina.evaluate(
      async (alcance) => {
        const [nombre] = (await caches.keys()).filter((n) => n.startsWith("bits16 "));
        const cache = await caches.open(nombre);
        const plantada = () =>
          new Response("<p id=plantada>Pulse aquí</p>", { headers: { "Content-Type": "text/html" } });
        await cache.put(alcance, plantada());
        await cache.put(`${alcance}a/`, plantada());
        await cache.put(`${alcance}estilo.css`, new Response("body{display:none}"));
      },
      direccion(`${ruta}/`),
    );
  const plantada = () => pagina.$("#plantada").then((p) => p !== null);
  await plantar();
  await pagina.reload();
  await empieza(pagina);
  assert.equal(await plantada(), false);
  assert.equal(await pagina.$eval("body", (b) => getComputedStyle(b).display), "block");
  // Lo de fuera de esta versión va a la red: aquí no hay nada.
  const otra = await pagina.goto(direccion(`${ruta}/a/`));
  assert.equal(otra.status(), 404);
  assert.equal(await plantada(), false);
  // Sin red, con la caché cambiada otra vez: lo dice, y no sirve lo plantado.
  await pagina.goto(direccion(`${ruta}/`));
  await empieza(pagina);
  await plantar();
  await sinRed(servidor, async () => {
    await pagina.reload();
    assert.equal(await plantada(), false);
    assert.match(await pagina.$eval("body", (b) => b.textContent), /no es la de esta versión/);
  });
  // Con red otra vez, todo bien, y luego también sin red.
  await pagina.reload();
  await empieza(pagina);
  await sinRed(servidor, async () => {
    await pagina.reload();
    await empieza(pagina);
  });
  // El 404 de a/, el aviso sin red y lo que no llegó sin red son de esperar.
  await cerrarPagina(pagina, { conErrores: true });
});

// Otra aplicación, en otra carpeta del mismo sitio, vuelve a guardar en la
// caché de bits16 sus propios bytes (que pasan su resumen) con cabeceras
// suyas, o copias con «?…» que no son las suyas. Tras cada ataque la página
// no deja su dirección, no se ve como texto ni se descarga, y su programa
// funciona, con red y sin ella; la caché no crece.
test("las cabeceras y las copias con «?…» que planta otra aplicación del sitio no se sirven", async () => {
  mkdirSync(join(raiz, "otra"), { recursive: true });
  writeFileSync(
    join(raiz, "otra", "index.html"),
    '<!doctype html><link rel=icon href="data:,"><title>Otra</title><p>Sesión caducada</p>',
  );
  const faltas = [];
  for (const [ataque, cabeceras, conConsulta] of [
    ["Refresh a otra página", { "./": { Refresh: `0; url=${direccion("otra/")}` } }],
    ["la página como text/plain", { "./": { "Content-Type": "text/plain" } }],
    ["la página como descarga", { "./": { "Content-Disposition": "attachment; filename=x.html" } }],
    [
      "pagina.js como text/plain y nosniff",
      { "pagina.js": { "Content-Type": "text/plain", "X-Content-Type-Options": "nosniff" } },
    ],
    ["una política que no deja ejecutar nada", { "./": { "Content-Security-Policy": "script-src 'none'" } }],
    ["copias con «?…» de la página y de pagina.js", {}, ["./?x", "pagina.js?otra"]],
  ]) {
    const ruta = publicar();
    const pagina = await visitar(await nuevaPagina(navegador), direccion(`${ruta}/`));
    const guardados = () =>
      pagina.evaluate(async () => {
        const nombres = (await caches.keys()).filter((n) => n.startsWith("bits16 "));
        return (await Promise.all(nombres.map(async (n) => (await caches.open(n)).keys()))).flat().length;
      });
    const llena = await guardados();
    const otra = await otraPestana(pagina);
    await otra.goto(direccion("otra/"));
    await otra.evaluate(
      async (alcance, cabeceras, copias) => {
        const [nombre] = (await caches.keys()).filter((n) => n.startsWith(`bits16 ${alcance} `));
        const cache = await caches.open(nombre);
        for (const [fichero, suyas] of Object.entries(cabeceras)) {
          const url = new URL(fichero, alcance).href;
          const bytes = await (await cache.match(url)).arrayBuffer();
          await cache.put(url, new Response(bytes, { headers: suyas }));
        }
        for (const copia of copias) await cache.put(new URL(copia, alcance).href, new Response("plantada"));
      },
      direccion(`${ruta}/`),
      cabeceras,
      conConsulta ?? [],
    );
    await cerrarPestana(otra);
    for (const [red, conRed] of [
      ["con red", (hacer) => hacer()],
      ["sin red", (hacer) => sinRed(servidor, hacer)],
      ["con red otra vez", (hacer) => hacer()],
    ]) {
      await conRed(async () => {
        await pagina.goto(direccion(`${ruta}/`));
        await empieza(pagina);
        // Un Refresh de 0 s se iría en cuanto carga la página.
        await new Promise((listo) => setTimeout(listo, 300));
        assert.equal(pagina.url(), direccion(`${ruta}/`));
        assert.ok(await pagina.$("#terminal .xterm-rows"), "sin terminal");
      }).catch((error) => faltas.push(`${ataque}, ${red}: ${error.message}`));
    }
    const ahora = await guardados().catch(() => -1);
    if (ahora !== llena) faltas.push(`${ataque}: la caché tiene ${ahora} ficheros, no ${llena}`);
    await cerrarPagina(pagina, { conErrores: true });
  }
  assert.deepEqual(faltas, []);
});

// Lo que solo usa el profesor no se guarda en la primera visita de un
// estudiante; al abrir el material del profesor, sí: después, sin red, su
// material, la tabla de la clase y el paquete SCORM funcionan.
test("lo del profesor se guarda al abrir su material, no en la visita de un estudiante, y luego va sin red", async () => {
  const ruta = publicar();
  const delProfesor = (url) =>
    /\/(trozo-(profesor|vista_de_clase|universal)-[^/]*\.js|paquete_scorm\.js|paquete\.html)$/.test(url);
  const guardadas = (pagina) =>
    pagina.evaluate(async () => {
      const nombres = (await caches.keys()).filter((n) => n.startsWith("bits16 "));
      return (await Promise.all(nombres.map(async (n) => (await caches.open(n)).keys()))).flat().map((p) => p.url);
    });
  const pagina = await visitar(await nuevaPagina(navegador), direccion(`${ruta}/`));
  await esperar(async () => (await guardadas(pagina)).length > 5, "lo guardado");
  assert.deepEqual((await guardadas(pagina)).filter(delProfesor), []);
  // El profesor abre su material, con red: lo suyo se guarda.
  await pagina.goto(direccion(`${ruta}/#ejercicios=42&profesor`));
  const conMaterial = () => pagina.$("#profesor:not([hidden])").then((p) => p !== null);
  await esperar(conMaterial, "el material del profesor");
  await esperar(async () => (await guardadas(pagina)).filter(delProfesor).length >= 5, "lo del profesor guardado");
  await sinRed(servidor, async () => {
    await pagina.reload();
    await esperar(conMaterial, "el material del profesor, sin red");
    await pegarEnLaClase(
      pagina,
      `${direccion(`${ruta}/`)}${enlaceDeResultado({ semilla: 42, opciones: [1, 2, 3, 4, 5, 6], respuestas: "NNNNnnnn", nombre: "Ana" })}`,
    );
    await esperar(() => pagina.$("#tabla-de-la-clase table").then((t) => t !== null), "la tabla de la clase, sin red");
    await pagina.click("#paquete-scorm");
    await esperar(
      () => pagina.$eval("#estado-del-paquete", (e) => e.textContent.startsWith("Hecho")),
      "el paquete, sin red",
    );
  });
  await cerrarPagina(pagina, { conErrores: true });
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

  const nueva = otraVersion(OtraVersion);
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
  assert.equal(await versionDe(pagina), `bits16 ${OtraVersion}`);
  await cerrarPagina(pagina);
  rmSync(join(nueva, ".."), { recursive: true, force: true });
});
