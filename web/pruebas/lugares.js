// Dónde están la página construida y lo que usan sus pruebas, desde la raíz
// del repositorio: las pruebas corren desde cualquier carpeta, sin variables.
// Cada variable, si se da, manda sobre su valor de siempre (así se mide o
// se prueba otra página).
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";

// BITS16_RAIZ: la del proyecto, si estas pruebas corren desde una copia de
// web/ (la de las pruebas de mutación, por ejemplo).
export const raiz = process.env.BITS16_RAIZ ?? fileURLToPath(new URL("../../", import.meta.url));

// Lo que falta dice qué construir.
function construido(ruta, orden) {
  if (!existsSync(ruta)) throw new Error(`Falta ${ruta}: ejecute «${orden}» en ${raiz}`);
  return ruta;
}

export const carpeta = process.env.CARPETA_WEB ?? join(raiz, "pagina");
export const unFichero = process.env.UN_FICHERO ?? join(raiz, "bits16.html");
export const construccion = process.env.CONSTRUIDO ?? join(raiz, "build-web");
export const capturas = process.env.CAPTURAS ?? join(raiz, "build-web-pruebas");
export const construirJs = join(raiz, "web", "construir", "construir.js");

// Sin la página construida, un error que dice qué hacer.
export function comprobarPagina(carpetaDeLaPagina = carpeta) {
  construido(join(carpetaDeLaPagina, "index.html"), "make web");
}

// La tabla de pantallas de las demás plataformas, en JSON.
export function leerPantallas() {
  const ruta = process.env.PANTALLAS ?? join(capturas, "pantallas.json");
  return JSON.parse(readFileSync(construido(ruta, "make test-web"), "utf8"));
}

// El teléfono de las pruebas: 360 x 740, táctil, con pantalla de densidad 2.
export const Telefono = { width: 360, height: 740, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };
export const telefono = (width, height) => ({ ...Telefono, width, height });

// La versión, del único sitio donde se escribe (debian/changelog, por
// scripts/version.sh): ninguna prueba la escribe a mano.
export const Version = execFileSync(join(raiz, "scripts", "version.sh"), { encoding: "utf8" }).trim();

// Otra versión, para publicar encima una construcción nueva: la de ahora con
// una cifra más, que nunca es ella.
export const OtraVersion = `${Version}.1`;
