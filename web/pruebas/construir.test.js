// construir.js solo escribe en lo suyo: una carpeta con ficheros ajenos (la
// de casa, por un error en BITS16_PAGINA) no se vacía, y lo ajeno sigue ahí;
// una carpeta de una construcción anterior sí se rehace.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, test } from "node:test";
import { Version, construccion, construirJs } from "./lugares.js";

const base = mkdtempSync(join(tmpdir(), "bits16-construir-"));
after(() => rmSync(base, { recursive: true, force: true }));

const construir = (carpeta, fichero = join(base, "sola.html")) =>
  spawnSync("node", [construirJs, construccion, carpeta, fichero, Version], { encoding: "utf8" });

test("una carpeta con ficheros ajenos no se toca", () => {
  const casa = join(base, "casa");
  mkdirSync(casa);
  writeFileSync(join(casa, "notas.txt"), "mías");
  writeFileSync(join(casa, "index.html"), "también mía");
  const r = construir(casa);
  assert.equal(r.status, 1, r.stderr);
  assert.match(r.stderr, /no es una carpeta de la página/);
  assert.deepEqual(readdirSync(casa).sort(), ["index.html", "notas.txt"]);
});

test("una carpeta sin la marca no se toca, aunque solo tenga nombres de la página", () => {
  const ajena = join(base, "ajena");
  mkdirSync(ajena);
  writeFileSync(join(ajena, "index.html"), "<p>mi página</p>");
  writeFileSync(join(ajena, "estilo.css"), "p { color: red }");
  const r = construir(ajena);
  assert.equal(r.status, 1, r.stderr);
  assert.match(r.stderr, /no lleva la marca/);
  assert.deepEqual(readdirSync(ajena).sort(), ["estilo.css", "index.html"]);
  assert.equal(readFileSync(join(ajena, "index.html"), "utf8"), "<p>mi página</p>");
});

test("un fichero que no es .html no se escribe", () => {
  const r = construir(join(base, "pagina-1"), join(base, "documento.txt"));
  assert.equal(r.status, 1, r.stderr);
  assert.equal(existsSync(join(base, "documento.txt")), false);
});

test("la carpeta de una construcción anterior se rehace", () => {
  const carpeta = join(base, "pagina-2");
  assert.equal(construir(carpeta).status, 0);
  assert.equal(construir(carpeta).status, 0);
  assert.ok(readdirSync(carpeta).includes("sw.js"));
});
