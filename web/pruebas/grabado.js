// Lo que dijo la página, grabado en web/pruebas/grabado/: una frase que
// cambia se ve en la diferencia, y se revisa antes de grabarla otra vez con
// GRABAR=1 (entonces la prueba graba y no compara).
import assert from "node:assert/strict";
import { existsSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

import { raiz } from "./lugares.js";

export function comoLoGrabado(nombre, dicho) {
  const ruta = join(raiz, "web", "pruebas", "grabado", `${nombre}.json`);
  if (process.env.GRABAR === "1") {
    writeFileSync(ruta, `${JSON.stringify(dicho, null, 1)}\n`);
    return;
  }
  if (!existsSync(ruta)) throw new Error(`Falta ${ruta}: revise lo que se dice y grábelo con GRABAR=1`);
  assert.deepEqual(
    dicho,
    JSON.parse(readFileSync(ruta, "utf8")),
    `${nombre}: no dice lo grabado (GRABAR=1 lo graba de nuevo)`,
  );
}
