// Lo que anota el programa, sin navegador: build/tests/anotaciones_json (la
// plataforma de la web del programa de esta construcción, sobre una página
// grabadora) recibe las teclas de cada sesión, una a una como del teclado,
// y da lo que la página recibiría: cada anotación, la pantalla y si acabó.
import { execFileSync } from "node:child_process";
import { existsSync } from "node:fs";
import { join } from "node:path";

import { raiz } from "./lugares.js";
import { unaAUna } from "./teclas.js";

const Grabadora = process.env.ANOTACIONES_JSON ?? join(raiz, "build", "tests", "anotaciones_json");

const enHex = (texto) =>
  unaAUna(texto)
    .map(({ bytes }) => Buffer.from(bytes, "utf8").toString("hex"))
    .join(" ");

// [{ anotaciones, pantalla, termino }], una por sesión (sus teclas).
export function grabar(sesiones) {
  if (!existsSync(Grabadora)) throw new Error(`Falta ${Grabadora}: ejecute «make test» en ${raiz}`);
  const entrada = sesiones.map((teclas) => `${enHex(teclas)}\n`).join("");
  return JSON.parse(execFileSync(Grabadora, { input: entrada, encoding: "utf8", maxBuffer: 1 << 28 }));
}

// Las anotaciones de cada fila de una tabla ({ que, teclas }), por su nombre.
export const grabarTabla = (tabla) => {
  const grabadas = grabar(tabla.map((caso) => caso.teclas));
  return new Map(tabla.map((caso, i) => [caso.que, grabadas[i].anotaciones]));
};
