// Arma la página con lo que ha construido Emscripten y lo que junta esbuild:
// la carpeta que se publica, con solo los ficheros que la página carga y su
// service worker, y la página entera en un solo fichero HTML, que se abre
// desde el disco; y, si se pide, un paquete SCORM con los ejercicios de
// siempre.
//   node construir.js <construido> <carpeta> <un-fichero.html> <versión> [<paquete.zip>]
// Solo escribe en la carpeta, el fichero y el paquete que se le dan, y no
// borra una carpeta que no sea suya.
import { chmodSync, readFileSync, writeFileSync } from "node:fs";
import { basename, dirname, join, resolve } from "node:path";
import { argv } from "node:process";

import { carpetaNueva, comprobarQueEsSuya, destinoDe, ocuparSuSitio } from "./carpeta.js";
import { Iconos, dibujarIconos, manifiesto } from "./iconos.js";
import { conIntegridad, resumen } from "./integridad.js";
import { juntar, juntarEnTrozos, reducir } from "./juntar.js";
import { conLaPrimeraPantalla } from "./primera.js";
import { escribirPaquete } from "./paquete.js";
import { fuente, icono, leer, parar, sustituir } from "./rutas.js";
import { escribirTrabajador } from "./trabajador.js";
import { unSoloFichero } from "./un_fichero.js";

const [construido, carpeta, unFichero, version, paquete] = argv.slice(2);
if (!construido || !carpeta || !unFichero || !/^\d+(\.\d+)*$/.test(version ?? "")) {
  parar("uso: node construir.js <construido> <carpeta> <un-fichero.html> <versión> [<paquete.zip>]");
}
if (paquete !== undefined && !paquete.endsWith(".zip")) parar(`${paquete} no acaba en .zip: no se escribe`);
if (!unFichero.endsWith(".html")) parar(`${unFichero} no acaba en .html: no se escribe`);

// 1. Lo que hizo Emscripten y lo que junta esbuild.
const wasm = readFileSync(join(construido, "bits16.wasm"));
// Lo que da Emscripten, reducido también por esbuild (nombres cortos): lo
// descarga cada estudiante antes de su primera tecla.
const programa = reducir(leer(join(construido, "bits16.js")));
const estilo = await juntar("estilo.css");
const { plantilla, resumenEnLinea } = await conLaPrimeraPantalla(
  sustituir(leer(join(fuente, "index.html")), "@VERSION@", version, { todas: true }),
  programa,
  wasm,
);
const enLinea = [resumenEnLinea];
// La página en un solo fichero y, con el código de la plataforma de cursos
// antes, la de los paquetes SCORM, cuyo resumen lleva la de la carpeta.
const paginaSola = await juntar("entradas/pagina.js", { incrustado: wasm.toString("base64") });
const sola = unSoloFichero({ plantilla, estilo, programa, pagina: paginaSola, enLinea });
const delPaquete = unSoloFichero({
  plantilla,
  estilo,
  programa,
  pagina: paginaSola,
  antes: [await juntar("profesor/scorm.js", { formato: "iife" })],
  enLinea,
});
// El código que hace los paquetes: la página del profesor lo carga con su
// resumen, en un <script> que deja lo suyo en bits16Paquete, y el service
// worker lo guarda con lo demás.
const codigoDelPaquete = await juntar("profesor/paquete_scorm.js", { formato: "iife", global: "bits16Paquete" });
// La de la carpeta, en sus dos entradas (primera.js, pequeña, con el
// panel, y pagina.js) y con lo que no todos usan en trozos aparte (el
// material del profesor, la predicción y lo que solo usa predecir, lo que
// lee un enlace): un estudiante no los pide hasta que hacen falta. Sus
// nombres llevan su resumen: los de otra versión son otros ficheros.
const { entradas, trozos, delProfesor } = await juntarEnTrozos(["entradas/primera.js", "entradas/pagina.js"], {
  integridadWasm: resumen(wasm),
  integridadPaquete: resumen(delPaquete),
  integridadScorm: resumen(codigoDelPaquete),
});
const pedidos = {
  "primera.js": entradas["primera.js"],
  "pagina.js": entradas["pagina.js"],
  "estilo.css": estilo,
  "bits16.js": programa,
  "bits16.wasm": wasm,
};

// 2. Todo lo que esta construcción deja en la carpeta, y solo eso; el
// index.html, con el resumen de cada fichero que pide.
const hechos = {
  "index.html": conIntegridad(plantilla, pedidos, enLinea),
  ...pedidos,
  "icono.svg": readFileSync(icono),
  "manifest.webmanifest": manifiesto(),
  "paquete_scorm.js": codigoDelPaquete,
  ...trozos,
};
// La página de los paquetes, que solo pide la del profesor al hacer uno.
const paraElProfesor = { "paquete.html": delPaquete };
// Lo que el service worker guarda en la primera visita, y lo que guarda
// cuando se abre el material del profesor (lo que solo él usa, y la página
// de los paquetes, tan grande como la página entera).
const soloDelProfesor = [...delProfesor, "paquete_scorm.js", "paquete.html"].sort();
const guardados = [...Object.keys(hechos), ...Iconos.map(([, nombre]) => nombre)]
  .filter((nombre) => !soloDelProfesor.includes(nombre))
  .sort();
// El fichero solo puede ir dentro de la carpeta, sin que el service worker lo guarde.
const destino = destinoDe(carpeta);
const solo = resolve(unFichero);
const soloDentro = dirname(solo) === destino ? basename(solo) : null;
const suyos = new Set([...guardados, ...soloDelProfesor, "sw.js", ...(soloDentro ? [soloDentro] : [])]);

// 3. En una carpeta nueva, los ficheros, los iconos y el service worker; ya
// entera, ocupa el sitio de la anterior, si era suya.
comprobarQueEsSuya(destino, suyos);
const nueva = carpetaNueva(destino, suyos);
for (const [nombre, contenido] of Object.entries({ ...hechos, ...paraElProfesor }))
  writeFileSync(join(nueva, nombre), contenido);
dibujarIconos(nueva);
escribirTrabajador(nueva, guardados, soloDelProfesor);
if (soloDentro) writeFileSync(join(nueva, soloDentro), sola);
for (const nombre of suyos) chmodSync(join(nueva, nombre), 0o644);
ocuparSuSitio(nueva, destino, suyos);

// 4. La página entera en un solo fichero, si no iba en la carpeta; y el
// paquete SCORM de los ejercicios de siempre, si se pide.
if (!soloDentro) writeFileSync(solo, sola);
if (paquete !== undefined) await escribirPaquete(paquete, delPaquete, version);
