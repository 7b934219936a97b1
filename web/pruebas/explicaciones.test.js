// La tabla de las explicaciones sin navegador: los módulos de la página
// (explicaciones, anuncios, el contexto de cada pantalla) sobre lo que el
// programa anotó en cada fila al pasarla la página de verdad
// (prueba_explicaciones.js lo guarda): no se alejan, y cambiar una frase se
// prueba en un momento.
import assert from "node:assert/strict";
import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";

import { anuncio } from "../fuente/anuncio.js";
import { Contexto } from "../fuente/contexto.js";
import { explicar } from "../fuente/explicaciones.js";
import { capturas, raiz } from "./lugares.js";
import { anuncios, casos } from "./tabla_de_explicaciones.js";

function grabadas(nombre) {
  const ruta = join(capturas, nombre);
  if (!existsSync(ruta)) throw new Error(`Falta ${ruta}: ejecute «node --test web/pruebas/prueba_explicaciones.js» en ${raiz}`);
  return new Map(JSON.parse(readFileSync(ruta, "utf8")).map((g) => [g.que, g.anotaciones]));
}

// Lo que dice una tabla, fila a fila, con cada anotación de su ejecución.
function comprobar(tabla, anotadas, decir) {
  const faltas = [];
  for (const caso of tabla) {
    if (caso.soloEnLaPagina) continue;
    const anotaciones = anotadas.get(caso.que);
    assert.ok(anotaciones?.length > 0, `${caso.que}: no hay anotaciones grabadas`);
    const texto = decir(anotaciones);
    for (const t of caso.dice) if (!texto.includes(t)) faltas.push(`${caso.que}: falta «${t}» en: ${texto}`);
    for (const t of caso.noDice ?? []) if (texto.includes(t)) faltas.push(`${caso.que}: dice «${t}» en: ${texto}`);
  }
  assert.deepEqual(faltas, []);
}

test("cada explicación, de lo que anotó el programa", () => {
  comprobar(casos, grabadas("anotaciones.json"), (anotaciones) => {
    const contexto = new Contexto();
    let dicho = [];
    for (const a of anotaciones) dicho = explicar(a, contexto.anotar(a));
    return dicho.join(" ");
  });
});

test("cada anuncio, de lo que anotó el programa: el último que se dijo", () => {
  comprobar(anuncios, grabadas("anotaciones_de_los_anuncios.json"), (anotaciones) => {
    let menus = 0;
    let dicho = "";
    for (const a of anotaciones) dicho = anuncio(a, a.opcion === 0 && menus++ === 0) || dicho;
    return dicho;
  });
});
