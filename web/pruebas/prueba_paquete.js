// El paquete SCORM de unos ejercicios de cualquier clase (sin navegador,
// pero con fflate, de npm, que solo tiene la construcción de la web): su
// página lleva sus ejercicios (los que lee después, como un enlace) y su
// nombre; el manifiesto, un identificador propio de esos ejercicios.
import assert from "node:assert/strict";
import test from "node:test";
import { crc32 } from "node:zlib";
import { strFromU8, unzipSync } from "fflate";

import { leerEnlace } from "../fuente/enlaces/enlace.js";
import { mismosEjercicios } from "../fuente/comun/ejercicios.js";
import { nombreDelPaquete, paqueteScorm } from "../fuente/profesor/paquete_scorm.js";

// La clave de unos propios: el CRC-32 de sus tareas guardadas (el de zlib).
const Clave = crc32(Buffer.from("1 017;3 4048 4 8")).toString(16).padStart(8, "0");
const Plantilla = '<!DOCTYPE html>\n<html><head><meta charset="utf-8"><title>x</title></head><body></body></html>';

test("cada paquete lleva sus ejercicios, su título y su identificador", () => {
  for (const [ejercicios, titulo, id, nombre] of [
    [
      { semilla: 1, opciones: [1, 2, 3, 4, 5, 6], forma: 2 },
      "bits16: ejercicios de la semilla 1, opciones 1 a 6, de la forma de ahora",
      "bits16-1-123456",
      "bits16-scorm-semilla-1-opciones-123456.zip",
    ],
    [
      { semilla: 7, opciones: [3], forma: 2, cuantas: 12, sorpresas: false },
      "bits16: ejercicios de la semilla 7, opciones 3, de la forma de ahora; 12 tareas, sin casos que sorprendan",
      "bits16-7-3-12-tareas-sin-sorpresas",
      "bits16-scorm-semilla-7-opciones-3-12-tareas-sin-sorpresas.zip",
    ],
    [
      { propias: "1 017;3 4048 4 8" },
      `bits16: ejercicios propios del profesor, 2 tareas, clave ${Clave}`,
      `bits16-propios-${Clave}`,
      `bits16-scorm-propios-${Clave}.zip`,
    ],
  ]) {
    const zip = unzipSync(paqueteScorm(Plantilla, ejercicios, "1.0"));
    const pagina = strFromU8(zip["index.html"]);
    const manifiesto = strFromU8(zip["imsmanifest.xml"]);
    assert.ok(pagina.includes(`<title>${titulo}</title>`), pagina);
    const meta = pagina.match(/<meta name="bits16-ejercicios" content="([^"]*)">/)[1].replaceAll("&amp;", "&");
    assert.ok(mismosEjercicios(leerEnlace(`#${meta}`), ejercicios), meta);
    assert.ok(manifiesto.includes(`<manifest identifier="${id}"`), manifiesto);
    assert.equal(nombreDelPaquete(ejercicios), nombre);
  }
});
