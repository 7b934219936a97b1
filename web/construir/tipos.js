// El tipo de cada fichero de la página, por cómo acaba su nombre: el que da
// el servidor de las pruebas y el que pone el service worker a lo que sirve
// de su caché (no el que quedó guardado con él). "./" es index.html.
import { extname } from "node:path";

export const Tipos = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
  ".svg": "image/svg+xml",
};

export function tipoDe(nombre) {
  const tipo = Tipos[nombre.endsWith("/") ? ".html" : extname(nombre)];
  if (tipo === undefined) throw new Error(`${nombre}: no se sabe su tipo`);
  return tipo;
}
