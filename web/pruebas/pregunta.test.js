// Qué se pregunta al predecir, sin navegador: si lo que anota el programa
// pide una predicción, la pregunta de cada opción (con lo tecleado por la
// página o sin repetirlo) y cómo se contesta.
import assert from "node:assert/strict";
import test from "node:test";

import { comoSeContesta, enLaHoja, pidePrediccion, pregunta } from "../fuente/practica/pregunta.js";

test("pide una predicción el resultado de una opción que leyó bien, o el de la 5 y la 6", () => {
  for (const [anotacion, pide] of [
    [{ hecha: true, opcion: 1 }, true],
    [{ hecha: false, opcion: 1 }, false],
    [{ hecha: true, opcion: 0 }, false],
    [{ hecha: true, opcion: 4, entradaFallida: true }, false],
    [{ hecha: true, opcion: 2, entradaTerminada: true }, false],
    [{ hecha: true, opcion: 5, entradaFallida: true }, true],
    [{ hecha: true, opcion: 6, entradaTerminada: true }, true],
    [{ hecha: true, opcion: 4 }, true],
  ]) {
    assert.equal(pidePrediccion(anotacion), pide, JSON.stringify(anotacion));
  }
});

test("la pregunta de cada opción, con lo tecleado o sin repetirlo", () => {
  const v = "4660 (0001 0010 0011 0100)";
  const con = (opcion, ...entradas) => [
    { opcion, valor: 4660 },
    { opcion, valor: 4660, entradas },
  ];
  for (const [[anotacion, tarea], texto] of [
    [con(1, "017"), "¿Qué 16 bits mostrará el programa para el número 017?"],
    [con(1, "-5"), "¿Qué 16 bits mostrará el programa para el número −5?"],
    [[{ opcion: 1, valor: 4660 }, null], "¿Qué 16 bits mostrará el programa para el número que tecleó?"],
    [con(2, "10101"), "¿Qué valor en decimal dará la cadena 10101?"],
    [[{ opcion: 2, valor: 4660 }, null], "¿Qué valor en decimal dará la cadena que tecleó?"],
    [con(3, "1", "5"), `¿Qué 16 bits da extraer N = 1 bit desde la posición 5 de ${v}?`],
    [con(3, "4", "8"), `¿Qué 16 bits da extraer N = 4 bits desde la posición 8 de ${v}?`],
    [
      [{ opcion: 3, valor: 4660 }, null],
      `¿Qué 16 bits da extraer de ${v} el campo que pidió, con el N y la posición que tecleó?`,
    ],
    [con(4, "3"), `¿Qué 16 bits da rotar ${v} con la cuenta 3, que rota a la izquierda?`],
    [con(4, "-9"), `¿Qué 16 bits da rotar ${v} con la cuenta −9, que rota a la derecha?`],
    [con(4, "32767"), `¿Qué 16 bits da rotar ${v} con la cuenta 32767, que rota a la izquierda?`],
    [con(4, "-32767"), `¿Qué 16 bits da rotar ${v} con la cuenta −32767, que rota a la derecha?`],
    // Más allá, la rotación la toma con otro signo; con 0, no rota: no se dice.
    [con(4, "32768"), `¿Qué 16 bits da rotar ${v} con la cuenta 32768?`],
    [con(4, "0"), `¿Qué 16 bits da rotar ${v} con la cuenta 0?`],
    [con(4, "x"), `¿Qué 16 bits da rotar ${v} con la cuenta x?`],
    [[{ opcion: 4, valor: 4660 }, null], `¿Qué 16 bits da rotar ${v} con la cuenta que tecleó?`],
    [con(5), `¿Qué 16 bits da ${v} en espejo?`],
    [con(6), `¿Qué 16 bits da intercambiar los dos bytes de ${v}?`],
  ]) {
    assert.equal(pregunta(anotacion, tarea), texto, JSON.stringify(tarea));
  }
  assert.equal(pregunta({ opcion: 6, valor: 4660 }), `¿Qué 16 bits da intercambiar los dos bytes de ${v}?`);
});

test("cómo se contesta, y la hoja: el enunciado y la misma pregunta", () => {
  assert.equal(comoSeContesta(true), "Teclee el valor en decimal y pulse Intro o «Comprobar».");
  assert.equal(comoSeContesta(false), "Pulse cada bit que deba ser 1, o teclee los 16 bits, y pulse «Comprobar».");
  assert.equal(
    enLaHoja({ opcion: 4, valor: 3356, entradas: ["-9"] }),
    "Opción 4 sobre 3356, con la cuenta −9. ¿Qué 16 bits da rotar 3356 (0000 1101 0001 1100) con la cuenta −9, que rota a la derecha?",
  );
});
