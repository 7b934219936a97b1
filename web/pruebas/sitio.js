// Lo que comparten las pruebas de la página publicada: visitarla hasta que
// su service worker la controla, leer sus cachés y su versión, buscar una
// versión nueva, hacer otra construcción, y dejar el sitio sin red de verdad
// (el servidor cierra cada conexión: tampoco el service worker llega a él).
import { execFileSync } from "node:child_process";
import { mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

import { esperar, esperarTexto, teclear } from "./navegador.js";
import { construccion, construirJs } from "./lugares.js";

export const cachesDe = (pagina) => pagina.evaluate(() => caches.keys());
export const versionDe = (pagina) => pagina.$eval("footer", (pie) => pie.textContent);

// Una visita, hasta que el service worker tiene la página guardada y la controla.
export async function visitar(pagina, direccion) {
  await pagina.goto(direccion);
  await esperarTexto(pagina, "terminar");
  await pagina.evaluate(() => navigator.serviceWorker.ready);
  await esperar(() => pagina.evaluate(() => navigator.serviceWorker.controller !== null), "el control");
  return pagina;
}

// Que la página empiece y su programa funcione: la opción 6 sobre 0.
export async function empieza(pagina) {
  await esperarTexto(pagina, "terminar");
  await teclear(pagina, "6");
  await esperarTexto(pagina, "Intercambio de bytes    : 0000000000000000");
}

// Busca una versión nueva y espera a que su instalación acabe: "activated"
// si se instaló, "redundant" si no; "sin cambios" si no había otra.
export function actualizar(pagina) {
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

// Otra construcción, con otra versión, en una carpeta nueva fuera del sitio.
export function otraVersion(version) {
  const fuera = mkdtempSync(join(tmpdir(), "bits16-otra-"));
  execFileSync("node", [construirJs, construccion, join(fuera, "pagina"), join(fuera, "sola.html"), version]);
  return join(fuera, "pagina");
}

// Lo que hace con el servidor caído: cada conexión se cierra, y al acabar
// vuelve a contestar.
export async function sinRed(servidor, hacer) {
  servidor.cortar();
  try {
    return await hacer();
  } finally {
    servidor.reanudar();
  }
}
