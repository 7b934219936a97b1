// El paquete SCORM 1.2 como lo usa una plataforma de cursos: lo hace la
// página del profesor; su manifiesto cumple lo que las plataformas exigen;
// descomprimido y servido como lo sirven ellas, la página del paquete va en
// un marco bajo una página con un entorno SCORM 1.2 de verdad (scorm-again,
// el que llevan dentro las plataformas). Un conjunto entero deja en él la
// nota, el estado, cada interacción y el avance; con ese avance, otro día,
// sigue en la misma tarea; un error del entorno se dice; y sin plataforma,
// la página funciona igual, sin service worker ni nada de fuera.
import assert from "node:assert/strict";
import { copyFileSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, test } from "node:test";

import { strFromU8, unzipSync } from "fflate";

import { tareas } from "../fuente/comun/tareas.js";
import { aciertosDe, hacerTareas, hojaDeRespuestas, visible } from "./conjunto.js";
import { cerrarPagina, entorno, esperar, nuevaPagina, servir } from "./navegador.js";
import { carpeta, raiz } from "./lugares.js";

const e = entorno(carpeta);
const Semilla = 42;
const Opciones = [2, 5];
const lista = tareas(Semilla, Opciones);
const NotaParaAprobar = 60;
const scormAgain = createRequire(import.meta.url).resolve("scorm-again/scorm12/min");

// La página de la plataforma: su entorno SCORM 1.2 en window.API, con los
// datos del estudiante que da la dirección, lo que se le pide anotado, y la
// actividad en un marco. rompe: un elemento que la plataforma no acepta.
const Plataforma = `<!doctype html>
<html lang="es"><head><meta charset="utf-8"><title>Curso</title><link rel="icon" href="data:,">
<script src="scorm12.min.js"></script>
<script>
  const pedido = JSON.parse(decodeURIComponent(location.hash.slice(1) || "%7B%7D"));
  window.API = new Scorm12API({ autocommit: false, lmsCommitUrl: false, logLevel: 5 });
  window.API.loadFromJSON(pedido.cmi ?? {});
  window.registro = { commits: 0, finish: 0 };
  window.API.on("LMSCommit", () => { registro.commits += 1; });
  window.API.on("LMSFinish", () => { registro.finish += 1; });
  if (pedido.rompe) {
    const poner = window.API.LMSSetValue.bind(window.API);
    let error = "0";
    window.API.LMSSetValue = (elemento, valor) => (elemento === pedido.rompe ? ((error = "405"), "false") : ((error = "0"), poner(elemento, valor)));
    const ultimo = window.API.LMSGetLastError.bind(window.API);
    window.API.LMSGetLastError = () => (error !== "0" ? error : ultimo());
  }
  // hostil: [función, cómo]: esa llamada lanza una excepción o da un Symbol.
  if (pedido.hostil) {
    const [funcion, como] = pedido.hostil;
    window.API[funcion] = () => {
      if (como === "lanza") throw new Error("la plataforma falla");
      return Symbol("raro");
    };
  }
</script></head>
<body><iframe id="actividad" title="Actividad" src="paquete/index.html" style="width:1200px;height:850px"></iframe></body></html>`;

const p = {};
after(() => {
  p.servidor?.close();
  if (p.dir) rmSync(p.dir, { recursive: true, force: true });
});

// El paquete que da la página del profesor, descargado.
async function paqueteDelProfesor() {
  const pagina = await nuevaPagina(e.navegador);
  const cliente = await e.navegador.target().createCDPSession();
  const descargas = join(p.dir, "descargas");
  mkdirSync(descargas);
  await cliente.send("Browser.setDownloadBehavior", {
    behavior: "allow",
    downloadPath: descargas,
    browserContextId: pagina.browserContext().id,
  });
  await pagina.goto(`${e.direccion}#ejercicios=${Semilla}&opciones=${Opciones.join("")}&profesor`);
  await pagina.$eval("#nota-para-aprobar", (c) => (c.value = ""));
  await pagina.type("#nota-para-aprobar", `${NotaParaAprobar}`);
  await pagina.click("#paquete-scorm");
  await esperar(() => readdirSync(descargas).some((f) => f.endsWith(".zip")), "el paquete descargado");
  const nombre = readdirSync(descargas).find((f) => f.endsWith(".zip"));
  assert.equal(nombre, "bits16-scorm-semilla-42-opciones-25.zip");
  assert.match(
    await pagina.$eval("#estado-del-paquete", (p) => p.textContent),
    /^Hecho: bits16-scorm-semilla-42-opciones-25\.zip/,
  );
  await cerrarPagina(pagina);
  return unzipSync(readFileSync(join(descargas, nombre)));
}

// El paquete del profesor, descargado y servido como lo sirve una
// plataforma: bajo su página, en una carpeta; una vez, para la prueba que
// llegue primero.
let preparado = null;
const preparar = () => (preparado ??= servirElPaquete());
async function servirElPaquete() {
  p.dir = mkdtempSync(join(tmpdir(), "bits16-scorm-"));
  p.ficheros = await paqueteDelProfesor();
  mkdirSync(join(p.dir, "sitio", "paquete"), { recursive: true });
  for (const [nombre, bytes] of Object.entries(p.ficheros))
    writeFileSync(join(p.dir, "sitio", "paquete", nombre), bytes);
  copyFileSync(scormAgain, join(p.dir, "sitio", "scorm12.min.js"));
  writeFileSync(join(p.dir, "sitio", "curso.html"), Plataforma);
  p.servidor = await servir(join(p.dir, "sitio"));
  p.direccion = `http://127.0.0.1:${p.servidor.address().port}/`;
}

// Lo que exigen las plataformas del manifiesto de SCORM 1.2, leído con el
// analizador de XML del navegador.
async function comprobarManifiesto(ficheros, notaParaAprobar) {
  assert.deepEqual(Object.keys(ficheros).sort(), ["imsmanifest.xml", "index.html"]);
  const pagina = await nuevaPagina(e.navegador);
  const leido = await pagina.evaluate((texto) => {
    const doc = new DOMParser().parseFromString(texto, "application/xml");
    if (doc.querySelector("parsererror")) return { error: doc.querySelector("parsererror").textContent };
    const raiz = doc.documentElement;
    const adl = "http://www.adlnet.org/xsd/adlcp_rootv1p2";
    const organizaciones = raiz.getElementsByTagName("organizations")[0];
    const recursos = [...raiz.getElementsByTagName("resource")];
    const item = raiz.getElementsByTagName("item")[0];
    return {
      notaParaAprobar: item.getElementsByTagNameNS(adl, "masteryscore")[0]?.textContent,
      raiz: raiz.localName,
      espacio: raiz.namespaceURI,
      schema: raiz.getElementsByTagName("schema")[0]?.textContent,
      version: raiz.getElementsByTagName("schemaversion")[0]?.textContent,
      organizaciones: raiz.getElementsByTagName("organization").length,
      porDefecto:
        organizaciones.getAttribute("default") ===
        raiz.getElementsByTagName("organization")[0].getAttribute("identifier"),
      items: raiz.getElementsByTagName("item").length,
      scos: recursos
        .filter((r) => r.getAttributeNS(adl, "scormtype") === "sco")
        .map((r) => [
          r.getAttribute("identifier") === item.getAttribute("identifierref"),
          r.getAttribute("href"),
          r.getAttribute("type"),
        ]),
    };
  }, strFromU8(ficheros["imsmanifest.xml"]));
  await cerrarPagina(pagina);
  assert.deepEqual(leido, {
    notaParaAprobar,
    raiz: "manifest",
    espacio: "http://www.imsproject.org/xsd/imscp_rootv1p1p2",
    schema: "ADL SCORM",
    version: "1.2",
    organizaciones: 1,
    porDefecto: true,
    items: 1,
    scos: [[true, "index.html", "webcontent"]],
  });
}

async function abrirPlataforma(pedido) {
  const pagina = await nuevaPagina(e.navegador);
  await pagina.setViewport({ width: 1280, height: 900 });
  const pedidos = [];
  pagina.on("request", (r) => pedidos.push(r.url()));
  await pagina.goto(`${p.direccion}curso.html#${encodeURIComponent(JSON.stringify(pedido))}`);
  const marco = await (await pagina.waitForSelector("#actividad")).contentFrame();
  return { pagina, marco, pedidos };
}

const filasDelMarco = (marco) =>
  marco.$$eval("#terminal .xterm-rows > div", (filas) => filas.map((f) => f.textContent));
const cmi = (pagina) => pagina.evaluate(() => JSON.parse(JSON.stringify(window.API.cmi)));

test("el paquete del profesor, en una plataforma: un conjunto entero queda en ella, y otro día sigue donde iba", async () => {
  await preparar();
  // La nota para aprobar que eligió el profesor, en el manifiesto.
  await comprobarManifiesto(p.ficheros, `${NotaParaAprobar}`);
  // El de la construcción, de los ejercicios de siempre, cumple lo mismo, con 50.
  await comprobarManifiesto(unzipSync(readFileSync(join(raiz, "bits16-scorm.zip"))), "50");

  const hoja = await hojaDeRespuestas(e.navegador, e.direccion, Semilla, Opciones);
  // Como una plataforma, la nota para aprobar sale del manifiesto.
  const datos = {
    core: { student_name: "Núñez, Ana", lesson_mode: "normal" },
    student_data: { mastery_score: `${NotaParaAprobar}` },
  };
  const { pagina, marco, pedidos } = await abrirPlataforma({ cmi: datos });
  // Las cinco primeras con la hoja, «Seguro»; las otras, 0.
  const letras = await hacerTareas(
    marco,
    lista,
    hoja.map((respuesta, i) => (i < 5 ? { respuesta, seguridad: "seguro" } : {})),
  );
  await esperar(() => visible(marco, "#final"), "el final");
  // La nota llegó a la plataforma, y el final lo dice.
  assert.match(await marco.$eval("#para-el-profesor", (t) => t.textContent), /^Su resultado ya está en la plataforma/);
  assert.equal(await marco.$eval("#nombre", (n) => n.value), "Ana Núñez");
  assert.equal(await marco.$eval("#aviso-del-curso", (a) => a.hidden), true);
  const nota = Math.round((100 * aciertosDe(letras)) / 8);
  const guardado = await cmi(pagina);
  assert.deepEqual(
    {
      raw: guardado.core.score.raw,
      min: guardado.core.score.min,
      max: guardado.core.score.max,
      estado: guardado.core.lesson_status,
    },
    { raw: `${nota}`, min: "0", max: "100", estado: nota >= NotaParaAprobar ? "passed" : "failed" },
  );
  const interacciones = Object.values(guardado.interactions);
  assert.equal(interacciones.length, 8);
  interacciones.forEach((x, i) => {
    assert.equal(x.id, `tarea-${i + 1}`);
    assert.equal(x.type, "fill-in");
    assert.equal(x.result, letras[i] === letras[i].toUpperCase() ? "correct" : "wrong");
    assert.equal(x.correct_responses[0].pattern, hoja[i]);
    assert.equal(x.student_response, i < 5 ? hoja[i] : lista[i].opcion === 2 ? "0" : "0".repeat(16));
    assert.match(x.latency, /^\d{2,4}:\d{2}:\d{2}(\.\d{1,2})?$/);
    // Los pasos, lo seguro que estaba y el error que nombró el programa.
    const [pasos, seguridad, error] = Object.values(x.objectives).map((o) => o.id);
    assert.match(pasos, /^pasos-\d$/);
    assert.equal(seguridad, i < 5 ? "seguridad-seguro" : "seguridad-no-dicha");
    assert.match(error, x.result === "correct" ? /^error-ninguno$/ : /^error-(ninguno|[25][a-z])$/);
  });
  assert.match(
    guardado.suspend_data,
    /^ejercicios=42&opciones=25&hechas=8&aciertos=\d&(seguros=\d+&)?respuestas=[NSCAnsca]{8}&pasos=\d{8}&errores=[-a-z]{8}$/,
  );
  assert.ok((await pagina.evaluate(() => window.registro.commits)) >= 8);
  // Pulsar el enlace del resultado, ya acabados, no vuelve a empezar los
  // ejercicios: el programa vuelve al menú y la plataforma no recibe nada más.
  await marco.click("#enlace-resultado");
  await esperar(async () => (await marco.evaluate(() => location.hash)).startsWith("#resultado="), "el enlace pulsado");
  await esperar(() => visible(marco, "#final"), "el final otra vez");
  await esperar(async () => (await filasDelMarco(marco)).some((f) => f.includes("terminar")), "el menú");
  await new Promise((listo) => setTimeout(listo, 1000));
  assert.equal(await visible(marco, "#prediccion"), false, "volvió a preguntar");
  assert.equal(Object.keys((await cmi(pagina)).interactions).length, 8);
  // Al irse de la actividad, la sesión se cierra, con su tiempo.
  await pagina.$eval("#actividad", (m) => m.remove());
  await esperar(() => pagina.evaluate(() => window.registro.finish === 1), "LMSFinish");
  assert.match((await cmi(pagina)).core.session_time, /^\d{2,4}:\d{2}:\d{2}(\.\d{1,2})?$/);
  // Nada de fuera del paquete (salvo la plataforma y su entorno), ningún service worker.
  assert.deepEqual(
    pedidos.filter((u) => !u.startsWith(`${p.direccion}paquete/`) && !/\/(curso\.html|scorm12\.min\.js)/.test(u)),
    [],
  );
  await cerrarPagina(pagina);

  // A medias: tres tareas, y otro día, con lo que guardó la plataforma.
  const primera = await abrirPlataforma({ cmi: { core: { student_name: "Bea", lesson_mode: "normal" } } });
  const tres = await hacerTareas(primera.marco, lista, [{}, {}, {}]);
  await esperar(() => visible(primera.marco, "#prediccion"), "la cuarta pregunta");
  const medio = await cmi(primera.pagina);
  assert.equal(medio.core.lesson_status, "incomplete");
  assert.equal(medio.core.exit, "suspend");
  await cerrarPagina(primera.pagina);
  const otroDia = await abrirPlataforma({
    cmi: { core: { student_name: "Bea", lesson_mode: "normal", entry: "resume" }, suspend_data: medio.suspend_data },
  });
  await esperar(() => visible(otroDia.marco, "#prediccion"), "la pregunta al volver");
  assert.match(await otroDia.marco.$eval("#tarea", (t) => t.textContent), /^Ejercicio 4 de 8: /);
  assert.equal(
    await otroDia.marco.$eval("#cuenta-de-aciertos", (c) => c.textContent),
    `Aciertos: ${aciertosDe(tres)} de 3.`,
  );
  await cerrarPagina(otroDia.pagina);
});

test("un valor que la plataforma no acepta se dice; sin plataforma, los ejercicios van igual y se dice", async () => {
  await preparar();
  const rota = await abrirPlataforma({ cmi: { core: { lesson_mode: "normal" } }, rompe: "cmi.core.score.raw" });
  await hacerTareas(rota.marco, lista, [{}]);
  await esperar(() => visible(rota.marco, "#aviso-del-curso"), "el aviso de la plataforma");
  assert.match(
    await rota.marco.$eval("#aviso-del-curso", (a) => a.textContent),
    /^La plataforma del curso no responde como debe, y puede que no guarde lo que haga \(error 405: el valor no es del tipo que pide la plataforma\): al final, copie el enlace del resultado/,
  );
  await cerrarPagina(rota.pagina);

  // Una plataforma cuyas llamadas lanzan una excepción o dan un Symbol: el
  // conjunto sigue hasta el final, con el enlace del resultado, y se dice
  // una vez, en una frase.
  for (const hostil of [
    ["LMSInitialize", "lanza"],
    ["LMSGetValue", "symbol"],
    ["LMSSetValue", "lanza"],
    ["LMSCommit", "symbol"],
  ]) {
    const mala = await abrirPlataforma({ cmi: { core: { lesson_mode: "normal" } }, hostil });
    await hacerTareas(mala.marco, lista, Array(8).fill({}));
    await esperar(() => visible(mala.marco, "#final"), `el final, con ${hostil.join(" que ")}`);
    assert.match(await mala.marco.$eval("#enlace-resultado", (a) => a.href), /#resultado=/, hostil[0]);
    assert.match(
      await mala.marco.$eval("#aviso-del-curso", (a) => a.textContent),
      /^La plataforma del curso no responde como debe[^.]*\.$/,
      hostil[0],
    );
    assert.doesNotMatch(await mala.marco.$eval("#para-el-profesor", (t) => t.textContent), /ya está en la plataforma/);
    await cerrarPagina(mala.pagina);
  }

  // Abierto para revisarlo, la plataforma no recibe nada, y se dice; al
  // final, tampoco se dice que la nota llegó.
  const revision = await abrirPlataforma({ cmi: { core: { lesson_mode: "review" } } });
  await hacerTareas(revision.marco, lista, Array(8).fill({}));
  await esperar(() => visible(revision.marco, "#final"), "el final, al revisar");
  assert.match(
    await revision.marco.$eval("#para-el-profesor", (t) => t.textContent),
    /^Su resultado, en un enlace para dárselo al profesor/,
  );
  assert.equal(
    await revision.marco.$eval("#aviso-del-curso", (a) => a.textContent),
    "La plataforma abre estos ejercicios para revisarlos: esta vez no guarda nada de lo que se haga.",
  );
  const visto = await cmi(revision.pagina);
  assert.deepEqual([Object.keys(visto.interactions).length, visto.core.score.raw, visto.suspend_data], [0, "", ""]);
  await cerrarPagina(revision.pagina);

  const sola = await nuevaPagina(e.navegador);
  const pedidos = [];
  sola.on("request", (r) => pedidos.push(r.url()));
  await sola.goto(`${p.direccion}paquete/index.html`);
  await esperar(() => visible(sola, "#prediccion"), "la primera pregunta");
  assert.match(
    await sola.$eval("#aviso-del-curso", (a) => a.textContent),
    /^No se ha encontrado la plataforma del curso/,
  );
  assert.match(await sola.$eval("#tarea", (t) => t.textContent), /^Ejercicio 1 de 8: /);
  assert.deepEqual(await sola.evaluate(() => navigator.serviceWorker.getRegistrations().then((r) => r.length)), 0);
  assert.deepEqual(pedidos, [`${p.direccion}paquete/index.html`]);
  await cerrarPagina(sola);
});
