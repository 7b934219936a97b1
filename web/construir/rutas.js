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

// Cambia una marca de una plantilla por su valor (con todas, cada vez que
// está). Si la marca no está, o está más de una vez sin todas, para: el
// fichero saldría sin lo suyo y nada lo diría.
export function sustituir(texto, marca, valor, { todas = false } = {}) {
  const patron =
    typeof marca === "string"
      ? new RegExp(marca.replace(/[.*+?^${}()|[\]\\]/g, "\\$&"), "g")
      : new RegExp(marca.source, `${marca.flags.replace("g", "")}g`);
  const veces = texto.match(patron)?.length ?? 0;
  if (veces === 0 || (veces > 1 && !todas))
    parar(`la plantilla lleva ${marca} ${veces} veces, no ${todas ? "alguna" : "una"}`);
  return texto.replace(patron, typeof valor === "function" ? valor : () => valor);
}
