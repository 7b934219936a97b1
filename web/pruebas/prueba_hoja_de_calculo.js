// El CSV de la clase en la hoja de cálculo de verdad: LibreOffice, sin
// pantalla, lo abre como en español (separado por «;», UTF-8) y lo guarda
// otra vez tal como lo muestra. Los nombres que convertiría (a un número,
// una fecha, una moneda, una fórmula) vuelven como se escribieron en el CSV,
// con su apóstrofo; y, para saber que la prueba mira algo, los mismos sin
// él sí se convierten.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { test } from "node:test";

import { csvDeLaClase, resultadosDeLaClase } from "../fuente/profesor/clase.js";
import { enlaceDeResultado } from "../fuente/enlaces/resultado.js";

const Clase = { semilla: 5, opciones: [1, 2] };
const Nombres = ["(5)", "ene-24", "Mar-15", "€5", "=1+1", "007", "Núñez", "1/2", "TRUE", "12,5"];

// El CSV abierto y guardado otra vez por LibreOffice: sus filas, campo a campo.
function porLibreOffice(csv) {
  const dir = mkdtempSync(join(tmpdir(), "bits16-hoja-"));
  try {
    writeFileSync(join(dir, "clase.csv"), csv);
    execFileSync(
      "soffice",
      [
        `-env:UserInstallation=${pathToFileURL(join(dir, "perfil")).href}`,
        "--headless",
        "--infilter=CSV:59,34,76,1,,3082",
        "--convert-to",
        "csv:Text - txt - csv (StarCalc):59,34,76,1",
        "--outdir",
        join(dir, "fuera"),
        join(dir, "clase.csv"),
      ],
      { stdio: "ignore", timeout: 60_000, env: { ...process.env, LANG: "es_ES.UTF-8" } },
    );
    return readFileSync(join(dir, "fuera", "clase.csv"), "utf8")
      .split(/\r?\n/)
      .filter((l) => l !== "")
      .map((l) => l.split(";").map((c) => c.replace(/^"(.*)"$/, "$1").replaceAll('""', '"')));
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

test("LibreOffice en español deja como texto cada nombre que convertiría", () => {
  const enlaces = Nombres.map((nombre) => enlaceDeResultado({ ...Clase, respuestas: "NnNnNnNn", nombre }));
  const csv = csvDeLaClase(resultadosDeLaClase(enlaces.join("\n"), Clase), Array(8).fill("x"));
  const escritos = csv
    .replace(/^\uFEFF/, "")
    .split("\r\n")
    .slice(1, -1)
    .map((l) => l.split(";")[0]);
  const leidos = porLibreOffice(csv)
    .slice(1)
    .map((fila) => fila[0]);
  assert.deepEqual(leidos, escritos);
  assert.ok(escritos.includes("Núñez"), "un nombre que no se convierte, sin apóstrofo");
  // Sin el apóstrofo, la hoja los convierte: la prueba puede fallar.
  const sinProteger = porLibreOffice(`\uFEFFEstudiante\r\n${Nombres.slice(0, 4).join("\r\n")}\r\n`)
    .slice(1)
    .map((fila) => fila[0]);
  sinProteger.forEach((leido, i) => assert.notEqual(leido, Nombres[i], `«${Nombres[i]}» sin apóstrofo`));
});
