// Arma la página con lo que ha construido Emscripten y lo que junta esbuild:
// la carpeta que se publica, con solo los ficheros que la página carga y su
// service worker, y la página entera en un solo fichero HTML, que se abre
// desde el disco.
//   node construir.js <construido> <carpeta> <un-fichero.html> <versión>
// Solo escribe en la carpeta y en el fichero que se le dan, y no borra una
// carpeta que no sea suya.
import { chmodSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { argv } from "node:process";

import { prepararCarpeta } from "./carpeta.js";
import { Iconos, dibujarIconos, manifiesto } from "./iconos.js";
import { juntar } from "./juntar.js";
import { fuente, icono, leer, parar } from "./rutas.js";
import { escribirTrabajador } from "./trabajador.js";
import { unSoloFichero } from "./un_fichero.js";

const [construido, carpeta, unFichero, version] = argv.slice(2);
if (!construido || !carpeta || !unFichero || !/^\d+(\.\d+)*$/.test(version ?? "")) {
  parar("uso: node construir.js <construido> <carpeta> <un-fichero.html> <versión>");
}
if (!unFichero.endsWith(".html")) parar(`${unFichero} no acaba en .html: no se escribe`);

// 1. Lo que hizo Emscripten y lo que junta esbuild.
const wasm = readFileSync(join(construido, "bits16.wasm"));
const programa = leer(join(construido, "bits16.js"));
const estilo = juntar("estilo.css");
const plantilla = leer(join(fuente, "index.html")).replaceAll("@VERSION@", version);

// 2. Todo lo que esta construcción deja en la carpeta, y solo eso.
const hechos = {
  "index.html": plantilla,
  "pagina.js": juntar("pagina.js"),
  "estilo.css": estilo,
  "bits16.js": programa,
  "bits16.wasm": wasm,
  "icono.svg": readFileSync(icono),
  "manifest.webmanifest": manifiesto(),
};
const suyos = new Set([...Object.keys(hechos), ...Iconos.map(([, nombre]) => nombre), "sw.js"]);

// 3. La carpeta, si es suya; los ficheros, los iconos y el service worker.
prepararCarpeta(carpeta, suyos);
for (const [nombre, contenido] of Object.entries(hechos)) writeFileSync(join(carpeta, nombre), contenido);
dibujarIconos(carpeta);
escribirTrabajador(carpeta, [...suyos].filter((nombre) => nombre !== "sw.js").sort());
for (const nombre of suyos) chmodSync(join(carpeta, nombre), 0o644);

// 4. La página entera en un solo fichero.
writeFileSync(unFichero, unSoloFichero({ plantilla, estilo, programa, pagina: juntar("pagina.js", wasm.toString("base64")) }));
