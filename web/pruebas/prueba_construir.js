// construir.js solo escribe en lo suyo: una carpeta con algo ajeno (la de
// casa, por un error en BITS16_PAGINA) no se vacía, y lo ajeno sigue ahí;
// una carpeta de una construcción anterior se rehace, y solo cuando la nueva
// está entera: una construcción interrumpida deja la anterior como estaba.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import {
  existsSync,
  lstatSync,
  mkdirSync,
  mkdtempSync,
  readdirSync,
  readFileSync,
  rmSync,
  symlinkSync,
  unlinkSync,
  writeFileSync,
} from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { after, test } from "node:test";

import { Version, construccion, construirJs } from "./lugares.js";

const base = mkdtempSync(join(tmpdir(), "bits16-construir-"));
after(() => rmSync(base, { recursive: true, force: true }));

const construir = (carpeta, fichero = join(base, "sola.html"), entorno = process.env) =>
  spawnSync("node", [construirJs, construccion, carpeta, fichero, Version], { encoding: "utf8", env: entorno });
const construida = (carpeta, fichero) => {
  const r = construir(carpeta, fichero);
  assert.equal(r.status, 0, r.stderr);
};
// Lo que hay en una carpeta: cada nombre, y de los ficheros su contenido.
const contenido = (carpeta) =>
  Object.fromEntries(
    readdirSync(carpeta, { withFileTypes: true }).map((f) => [
      f.name,
      f.isFile() ? readFileSync(join(carpeta, f.name), "utf8") : "(carpeta)",
    ]),
  );

test("una carpeta con algo ajeno no se toca, y lo dice", () => {
  for (const [nombre, poner, motivo] of [
    [
      "casa",
      (c) => (writeFileSync(join(c, "notas.txt"), "mías"), writeFileSync(join(c, "index.html"), "también mía")),
      /tiene notas\.txt/,
    ],
    [
      "sin marca",
      (c) => (writeFileSync(join(c, "index.html"), "<p>mi página</p>"), writeFileSync(join(c, "estilo.css"), "p {}")),
      /no lleva la marca/,
    ],
    // Una carpeta con el nombre de un fichero de la página, en una carpeta
    // de una construcción anterior: no se borra.
    [
      "con una carpeta",
      (c) => (
        construida(c),
        unlinkSync(join(c, "icono.svg")),
        mkdirSync(join(c, "icono.svg")),
        writeFileSync(join(c, "icono.svg", "notas.txt"), "mías")
      ),
      /tiene icono\.svg\//,
    ],
  ]) {
    const carpeta = join(base, nombre);
    mkdirSync(carpeta);
    poner(carpeta);
    const antes = contenido(carpeta);
    const r = construir(carpeta);
    assert.equal(r.status, 1, `${nombre}: ${r.stderr}`);
    assert.match(r.stderr, /no es una carpeta de la página/, nombre);
    assert.match(r.stderr, motivo, nombre);
    assert.deepEqual(contenido(carpeta), antes, nombre);
    if (nombre === "con una carpeta")
      assert.equal(readFileSync(join(carpeta, "icono.svg", "notas.txt"), "utf8"), "mías");
  }
});

test("un fichero que no es .html no se escribe", () => {
  const r = construir(join(base, "pagina-1"), join(base, "documento.txt"));
  assert.equal(r.status, 1, r.stderr);
  assert.equal(existsSync(join(base, "documento.txt")), false);
});

// Sin rsvg-convert la construcción para a medias, con la carpeta nueva ya
// empezada: la anterior sigue entera, y la siguiente construcción acaba.
test("una construcción interrumpida deja la carpeta anterior como estaba, y la siguiente acaba", () => {
  const carpeta = join(base, "pagina-2");
  construida(carpeta);
  const antes = contenido(carpeta);
  const soloNode = join(base, "solo-node");
  mkdirSync(soloNode);
  symlinkSync(process.execPath, join(soloNode, "node"));
  const r = construir(carpeta, join(base, "sola.html"), { ...process.env, PATH: soloNode });
  assert.notEqual(r.status, 0, "sin rsvg-convert no debía acabar");
  assert.deepEqual(contenido(carpeta), antes);
  construida(carpeta);
  assert.deepEqual(Object.keys(contenido(carpeta)).sort(), Object.keys(antes).sort());
  assert.deepEqual(
    readdirSync(base).filter((n) => n.startsWith(".")),
    [],
  );
});

test("una carpeta que es un enlace sigue siéndolo: se escribe adonde apunta", () => {
  const real = join(base, "servida");
  const enlace = join(base, "enlace");
  mkdirSync(real);
  symlinkSync(real, enlace);
  construida(enlace);
  construida(enlace);
  assert.ok(lstatSync(enlace).isSymbolicLink());
  assert.ok(readdirSync(real).includes("sw.js"));
});

test("el fichero solo puede ir dentro de la carpeta, también la segunda vez", () => {
  const carpeta = join(base, "pagina-3");
  for (let vez = 1; vez <= 2; ++vez) construida(carpeta, join(carpeta, "bits16.html"));
  assert.ok(readFileSync(join(carpeta, "bits16.html"), "utf8").includes("<script"));
  assert.ok(
    !readFileSync(join(carpeta, "sw.js"), "utf8").includes("bits16.html"),
    "el service worker no guarda el fichero solo",
  );
  assert.equal(dirname(join(carpeta, "bits16.html")), carpeta);
});
