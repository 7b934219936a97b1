// La ejecución que no se ve (sin_ver.js), sin navegador: sin programa (no
// llegó bits16.js), no espera a nada y no da nada, en seguida; no se queda
// hasta su plazo.
import assert from "node:assert/strict";
import test from "node:test";

import { tareas } from "../fuente/comun/tareas.js";
import { asentar } from "./programa_grabado.js";

// Lo que pone la construcción en programa.js: aquí, una página sin programa.
Object.assign(globalThis, {
  INCRUSTADO: null,
  INTEGRIDAD_WASM: null,
  INTEGRIDAD_PAQUETE: null,
  INTEGRIDAD_SCORM: null,
});
const { respuestasDe } = await import("../fuente/practica/sin_ver.js");

test("sin programa, la ejecución que no se ve no da nada, y en seguida", async () => {
  const dado = await Promise.race([respuestasDe(tareas(42).slice(0, 3)), asentar().then(() => "aún espera")]);
  assert.deepEqual(dado, []);
});
