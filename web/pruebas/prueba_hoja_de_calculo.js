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
import { libroDeLaClase } from "../fuente/profesor/hoja_de_calculo.js";

const Clase = { semilla: 5, opciones: [3, 4], forma: 2, cuantas: 8, sorpresas: true };
const Nombres = ["(5)", "ene-24", "Mar-15", "€5", "=1+1", "007", "Núñez", "1/2", "TRUE", "12,5"];

// Los campos de una línea de CSV con «;»: uno entre comillas es un texto
// (con "" por cada comilla); uno sin ellas, un número (o una celda vacía).
function campos(linea) {
  const leidos = [];
  for (let i = 0; ; ++i) {
    if (linea[i] === '"') {
      let valor = "";
      for (++i; i < linea.length && !(linea[i] === '"' && linea[i + 1] !== '"'); ++i) {
        valor += linea[i];
        if (linea[i] === '"') ++i;
      }
      leidos.push({ texto: valor });
      ++i;
    } else {
      const fin = linea.indexOf(";", i) < 0 ? linea.length : linea.indexOf(";", i);
      leidos.push({ numero: linea.slice(i, fin) });
      i = fin;
    }
    if (linea[i] !== ";") return leidos;
  }
}

// Un CSV o un .xlsx abierto por LibreOffice y guardado otra vez como CSV,
// con cada texto entre comillas y cada número sin ellas: sus filas, campo a
// campo, cada uno como { texto } o { numero }.
function porLibreOffice(contenido, nombre = "clase.csv") {
  const dir = mkdtempSync(join(tmpdir(), "bits16-hoja-"));
  try {
    writeFileSync(join(dir, nombre), contenido);
    execFileSync(
      "soffice",
      [
        `-env:UserInstallation=${pathToFileURL(join(dir, "perfil")).href}`,
        "--headless",
        "--infilter=CSV:59,34,76,1,,3082",
        "--convert-to",
        "csv:Text - txt - csv (StarCalc):59,34,76,1,,0,true",
        "--outdir",
        join(dir, "fuera"),
        join(dir, nombre),
      ],
      { stdio: "ignore", timeout: 60_000, env: { ...process.env, LANG: "es_ES.UTF-8" } },
    );
    return readFileSync(join(dir, "fuera", nombre.replace(/\.\w+$/, ".csv")), "utf8")
      .split(/\r?\n/)
      .filter((l) => l !== "")
      .map(campos);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

test("LibreOffice en español deja como texto cada nombre que convertiría, y suma las columnas de números", () => {
  const enlaces = Nombres.map((nombre) => enlaceDeResultado({ ...Clase, respuestas: "NnNnNnNn", nombre }));
  const csv = csvDeLaClase(resultadosDeLaClase(enlaces.join("\n"), Clase), Array(8).fill("x"));
  const escritos = csv
    .replace(/^\uFEFF/, "")
    .split("\r\n")
    .slice(1, -1)
    .map((l) => l.split(";")[0]);
  const filas = porLibreOffice(csv).slice(1);
  assert.deepEqual(
    filas.map((fila) => fila[0]),
    escritos.map((texto) => ({ texto })),
  );
  // Tras las casillas de las 8 tareas, los 1 o 0 y los pasos, números.
  for (const fila of filas) {
    assert.deepEqual(
      fila.slice(11).map((c) => Object.keys(c)[0]),
      Array(16).fill("numero"),
    );
  }
  assert.ok(escritos.includes("Núñez"), "un nombre que no se convierte, sin apóstrofo");
  // Sin el apóstrofo, la hoja los convierte: la prueba puede fallar.
  const sinProteger = porLibreOffice(`\uFEFFEstudiante\r\n${Nombres.slice(0, 4).join("\r\n")}\r\n`)
    .slice(1)
    .map((fila) => fila[0]);
  sinProteger.forEach((leido, i) => assert.notDeepEqual(leido, { texto: Nombres[i] }, `«${Nombres[i]}» sin apóstrofo`));
});

// La hoja de cálculo (.xlsx): cada nombre, texto tal como se escribió, sin
// apóstrofo; los aciertos, los 1 o 0 y los pasos, números; y la hoja del
// resumen.
test("la hoja de cálculo guarda cada nombre como se escribió y cada número como número", async () => {
  const errores = "-g-g----";
  const enlaces = Nombres.map((nombre) =>
    enlaceDeResultado({ ...Clase, respuestas: "NsNsNNNN", pasos: "01000000", errores, nombre }),
  );
  const clase = resultadosDeLaClase(enlaces.join("\n"), Clase);
  const libro = await libroDeLaClase(clase, Clase, Array(8).fill("x"));
  const filas = porLibreOffice(Buffer.from(await libro.arrayBuffer()), "clase.xlsx").slice(1);
  assert.deepEqual(
    filas.map((fila) => fila[0]),
    Nombres.map((texto) => ({ texto })),
  );
  // Aciertos y de cuántas; luego, de la tarea 2: 0, un paso, «seguro», el error.
  assert.deepEqual(filas[0].slice(1, 3), [{ numero: "6" }, { numero: "8" }]);
  assert.deepEqual(filas[0].slice(7, 11), [
    { numero: "0" },
    { numero: "1" },
    { texto: "seguro" },
    { texto: "giró al revés" },
  ]);
});
