// Dónde está cada cosa que usa la construcción, y cómo se para ante un fallo.
import { readFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { exit } from "node:process";
import { fileURLToPath } from "node:url";

export const web = resolve(dirname(fileURLToPath(import.meta.url)), "..");
export const fuente = join(web, "fuente");
export const icono = join(web, "../identidad/bits16.svg");
export const leer = (fichero) => readFileSync(fichero, "utf8");

export function parar(texto) {
  console.error(`construir.js: ${texto}`);
  exit(1);
}
