// Cómo se nombran unos ejercicios de una u otra clase (ejercicios.js), sin
// navegador: lo que los distingue, sus tareas, y cómo se dicen en un texto,
// en un nombre de fichero, en un identificador y en un enlace.
import assert from "node:assert/strict";
import test from "node:test";
import { crc32 } from "node:zlib";

import {
  claveDe,
  cuantasDe,
  ejerciciosDe,
  enUnIdentificador,
  enUnNombre,
  listaDe,
  mismosEjercicios,
  parametrosDe,
  queEjercicios,
} from "../fuente/comun/ejercicios.js";
import { leerPropias } from "../fuente/comun/propias.js";
import { tareas } from "../fuente/comun/tareas.js";

const Propias = "1 017;3 4048 4 8";
const Clave = crc32(Buffer.from(Propias)).toString(16).padStart(8, "0");

test("de una semilla, como eran todos si no se dice otra cosa; o propios", () => {
  assert.deepEqual(ejerciciosDe({ tipo: "ejercicios", semilla: 4, opciones: [1], hechas: 3 }), {
    semilla: 4,
    opciones: [1],
    forma: 1,
    cuantas: 8,
    sorpresas: true,
  });
  assert.deepEqual(ejerciciosDe({ propias: Propias, hechas: 1 }), { propias: Propias });
  const doce = { semilla: 4, opciones: [1, 3], forma: 2, cuantas: 12, sorpresas: false };
  assert.deepEqual(listaDe(doce), tareas(4, [1, 3], 12, 2, false));
  assert.deepEqual(listaDe({ propias: Propias }), leerPropias(Propias).tareas);
  assert.deepEqual(listaDe({ propias: "7 1" }), []);
  assert.deepEqual(
    [cuantasDe(doce), cuantasDe({ semilla: 4, opciones: [1] }), cuantasDe({ propias: Propias })],
    [12, 8, 2],
  );
  assert.equal(claveDe({ propias: Propias }), Clave);
});

test("los mismos ejercicios son los que dan las mismas tareas", () => {
  const base = { semilla: 4, opciones: [1, 3], forma: 2, cuantas: 12, sorpresas: false };
  for (const [otro, mismos] of [
    [{ ...base }, true],
    [{ ...base, semilla: 5 }, false],
    [{ ...base, opciones: [3, 1] }, false],
    [{ ...base, forma: 1 }, false],
    [{ ...base, cuantas: 8 }, false],
    [{ ...base, sorpresas: true }, false],
    [{ propias: Propias }, false],
  ]) {
    assert.equal(mismosEjercicios(base, otro), mismos, JSON.stringify(otro));
    assert.equal(mismosEjercicios(otro, base), mismos, JSON.stringify(otro));
  }
  // Un repaso con las mismas tareas que unos del profesor son otros ejercicios.
  assert.equal(mismosEjercicios({ propias: Propias }, { propias: Propias, repaso: true }), false);
  assert.equal(mismosEjercicios({ propias: Propias, repaso: true }, { propias: Propias, repaso: true }), true);
  assert.equal(
    mismosEjercicios({ semilla: 4, opciones: [1] }, { semilla: 4, opciones: [1], forma: 1, cuantas: 8 }),
    true,
  );
  assert.equal(mismosEjercicios({ propias: Propias }, { propias: Propias }), true);
  assert.equal(mismosEjercicios({ propias: Propias }, { propias: "1 017" }), false);
});

test("cómo se dicen: en un texto, en un nombre de fichero, en un identificador y en un enlace", () => {
  for (const [e, texto, nombre, identificador, parametros] of [
    [
      { semilla: 42, opciones: [1, 2] },
      "semilla 42, opciones 1, 2",
      "semilla-42-opciones-12",
      "42-12",
      "ejercicios=42&opciones=12",
    ],
    // Tres o más seguidas, como un intervalo.
    [
      { semilla: 42, opciones: [1, 2, 3, 4, 5, 6] },
      "semilla 42, opciones 1 a 6",
      "semilla-42-opciones-123456",
      "42-123456",
      "ejercicios=42&opciones=123456",
    ],
    [
      { semilla: 42, opciones: [2, 1] },
      "semilla 42, opciones 2, 1",
      "semilla-42-opciones-21",
      "42-21",
      "ejercicios=42&opciones=21",
    ],
    [
      { semilla: 42, opciones: [3], forma: 2 },
      "semilla 42, opciones 3, de la forma de ahora",
      "semilla-42-opciones-3",
      "42-3",
      "ejercicios=42&opciones=3&forma=2",
    ],
    [
      { semilla: 7, opciones: [4, 5], forma: 2, cuantas: 20, sorpresas: false },
      "semilla 7, opciones 4, 5, de la forma de ahora; 20 tareas, sin casos que sorprendan",
      "semilla-7-opciones-45-20-tareas-sin-sorpresas",
      "7-45-20-tareas-sin-sorpresas",
      "ejercicios=7&opciones=45&forma=2&cuantas=20&sorpresas=no",
    ],
    [
      { propias: Propias },
      `propios del profesor, 2 tareas, clave ${Clave}`,
      `propios-${Clave}`,
      `propios-${Clave}`,
      "propias=1%20017%3B3%204048%204%208",
    ],
    [
      { semilla: 42, opciones: [1, 2, 3] },
      "semilla 42, opciones 1 a 3",
      "semilla-42-opciones-123",
      "42-123",
      "ejercicios=42&opciones=123",
    ],
    [
      { semilla: 42, opciones: [1, 3, 4] },
      "semilla 42, opciones 1, 3, 4",
      "semilla-42-opciones-134",
      "42-134",
      "ejercicios=42&opciones=134",
    ],
    [
      { propias: Propias, repaso: true },
      `un repaso de lo fallado, 2 tareas, clave ${Clave}`,
      `repaso-${Clave}`,
      `repaso-${Clave}`,
      "propias=1%20017%3B3%204048%204%208&repaso",
    ],
  ]) {
    assert.deepEqual(
      [queEjercicios(e), enUnNombre(e), enUnIdentificador(e), parametrosDe(e)],
      [texto, nombre, identificador, parametros],
    );
  }
});
