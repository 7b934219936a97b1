// Las filas de bits del panel, sin navegador, sobre lo que el programa anotó
// con la tabla de las explicaciones (grabadora.js): cada fila con su título y sus
// marcas, y el origen de cada celda comprobado con los bits mismos.
import assert from "node:assert/strict";
import { test } from "node:test";

import { filasDe } from "../fuente/panel/filas.js";
import { grabarTabla } from "./grabadora.js";
import { casos } from "./tabla_de_explicaciones.js";

const grabadas = grabarTabla(casos);
const ultima = (que) => grabadas.get(que).at(-1);
const bit = (v, p) => (v >> (p - 1)) & 1;

test("cada opción, sus filas: nombre, título, valor y marcas", () => {
  const filas = (a) => filasDe(a).map((f) => [f.nombre, f.titulo, f.valor, f.marcados, f.pesos === true]);
  for (const [que, esperadas] of [
    ["el menú con 0", [["valor", "Valor actual", 0, 0, true]]],
    ["opción 1", [["valor", "Valor actual", 4660, 0, true]]],
    ["opción 1, al empezar", [["valor", "Valor actual", 0, 0, true]]],
    ["opción 2", [["valor", "Valor actual", 5, 0, true]]],
    ["opción 2, al empezar", [["valor", "Valor actual", 0, 0, true]]],
    ["opción 3, esperando la posición", [["valor", "Valor actual", 4660, 0, false]]],
    [
      "opción 3",
      [
        ["valor", "Valor actual", 4660, 0x00f0, false],
        ["resultado", "El campo, desplazado a la derecha", 3, 0x000f, false],
      ],
    ],
    ["opción 4, al empezar", [["valor", "Valor actual", 4660, 0, false]]],
    [
      "opción 4, −3",
      [
        ["valor", "Valor actual", 4660, 0x0007, false],
        ["izquierda", "Rotado 1 posición a la izquierda", 9320, 0, false],
        ["derecha", "Rotado 1 posición a la derecha", 2330, 0, false],
        ["resultado", "Rotado 3 posiciones a la derecha", 0x8246, 0xe000, false],
      ],
    ],
    [
      "opción 5",
      [
        ["valor", "Valor actual", 4660, 0, false],
        ["resultado", "En espejo", 0x2c48, 0, false],
      ],
    ],
    [
      "opción 6",
      [
        ["valor", "Valor actual", 4660, 0, false],
        ["alto", "Byte más significativo, desplazado a las posiciones 8 a 1", 0x12, 0, false],
        ["bajo", "Byte menos significativo", 0x34, 0, false],
        ["resultado", "Los bytes intercambiados", 0x3412, 0, false],
      ],
    ],
  ]) {
    assert.deepEqual(filas(ultima(que)), esperadas, que);
  }
});

// Donde un bit cambia de sitio, la celda dice de qué posición del valor
// viene, y su bit es el de allí; la que no viene de ninguna tiene un 0.
test("el origen de cada celda es la posición del valor que tiene su bit", () => {
  let vistas = 0;
  for (const [que, anotaciones] of grabadas) {
    for (const a of anotaciones) {
      for (const fila of filasDe(a)) {
        if (!fila.origen) continue;
        for (let p = 1; p <= 16; ++p) {
          const o = fila.origen(p);
          const esperado = o === null ? 0 : bit(a.valor, o);
          assert.ok(
            o === null || (Number.isInteger(o) && o >= 1 && o <= 16),
            `${que}, ${fila.nombre}, posición ${p}: de ${o}`,
          );
          assert.equal(bit(fila.valor, p), esperado, `${que}, ${fila.nombre}, posición ${p}: de ${o}`);
          ++vistas;
        }
      }
    }
  }
  assert.ok(vistas > 500, `solo ${vistas} celdas con origen`);
});

test("los bytes: el alto baja a las posiciones 8 a 1 con ceros delante, y el intercambio cruza los dos", () => {
  const origenes = Object.fromEntries(
    filasDe(ultima("opción 6"))
      .filter((f) => f.origen)
      .map((f) => [f.nombre, [16, 9, 8, 1].map(f.origen)]),
  );
  assert.deepEqual(origenes, { alto: [null, null, 16, 9], bajo: [null, null, 8, 1], resultado: [8, 1, 16, 9] });
});
