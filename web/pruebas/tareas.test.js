// Las tareas de una semilla, sin navegador: la misma semilla da las mismas
// tareas en cualquier página y en cualquier versión (toda una clase las
// comparte), con las teclas que las dan y su enunciado.
import assert from "node:assert/strict";
import test from "node:test";

import { Cuantas, FormaNueva, enunciado, tareas, teclasDe } from "../fuente/comun/tareas.js";
import { comoLoGrabado } from "./grabado.js";

test("la semilla 42 da siempre las mismas ocho tareas", () => {
  assert.equal(Cuantas, 8);
  assert.deepEqual(tareas(42), GRABADAS_42);
});

// Más semillas, y cada opción sola, para que también sus casos raros queden
// fijos: lo grabado es lo que tiene toda clase que ya los usa.
test("otras semillas y cada opción sola dan siempre las mismas tareas", () => {
  const dadas = {};
  for (const semilla of [1, 2, 3, 99, 123456789]) {
    for (const opciones of [[1, 2, 3, 4, 5, 6], [1], [2], [3], [4]]) {
      dadas[`${semilla} ${opciones.join("")}`] = tareas(semilla, opciones).map((t) =>
        `${t.opcion} ${t.valor} ${t.entradas.join(" ")}`.trim(),
      );
    }
  }
  comoLoGrabado("tareas", dadas);
});

// Lo mismo en la forma de ahora, que también tiene enlaces en uso: con las
// ocho tareas de siempre, con más o menos y sin casos que sorprenden.
test("la forma de ahora da siempre las mismas tareas", () => {
  const dadas = {};
  for (const semilla of [1, 2, 3, 99, 123456789]) {
    for (const [opciones, cuantas, sorpresas] of [
      [[1, 2, 3, 4, 5, 6], 8, true],
      [[1, 2, 3, 4], 24, true],
      [[1, 2, 3, 4], 12, false],
      [[1], 8, true],
      [[2], 8, true],
      [[3], 8, true],
      [[4], 8, true],
    ]) {
      dadas[`${semilla} ${opciones.join("")} ${cuantas}${sorpresas ? "" : " sin sorpresas"}`] = tareas(
        semilla,
        opciones,
        cuantas,
        FormaNueva,
        sorpresas,
      ).map((t) => `${t.opcion} ${t.valor} ${t.entradas.join(" ")}`.trim());
    }
  }
  comoLoGrabado("tareas_de_ahora", dadas);
});

test("las opciones dadas, en su orden, y cada tercera un caso que sorprende", () => {
  const lista = tareas(7, [5, 3]);
  assert.deepEqual(
    lista.map((t) => t.opcion),
    [5, 3, 5, 3, 5, 3, 5, 3],
  );
  for (const [i, t] of lista.entries()) {
    if (t.opcion !== 3) continue;
    const [N, Pos] = t.entradas.map(Number);
    assert.ok(N >= 1 && N <= 8, `N = ${N}`);
    // Cada tercera, la posición por debajo de N (o 0).
    assert.equal(i % 3 === 2, Pos < N, `${i}: N = ${N}, posición ${Pos}`);
  }
  assert.notDeepEqual(tareas(7, [5, 3]), tareas(8, [5, 3]));
});

test("las teclas de una tarea ponen antes su valor, y el enunciado lo dice con el signo menos", () => {
  for (const [tarea, teclas, dice] of [
    [{ opcion: 1, valor: 9, entradas: ["017"] }, "1017\r", "Opción 1 con el número 017."],
    [{ opcion: 2, valor: 5, entradas: ["101"] }, "2101\r", "Opción 2 con la cadena 101."],
    // En la cadena cuenta cada carácter: «-1» y «−1» son dos, y se dicen como son.
    [{ opcion: 2, valor: 0, entradas: ["-1"] }, "2-1\r", "Opción 2 con la cadena -1."],
    [{ opcion: 2, valor: 0, entradas: ["−1"] }, "2−1\r", "Opción 2 con la cadena −1."],
    [
      { opcion: 3, valor: 251, entradas: ["4", "3"] },
      "1251\rz34\r3\r",
      "Opción 3 sobre 251, con N = 4 y la posición 3.",
    ],
    [{ opcion: 4, valor: 7, entradas: ["-9"] }, "17\rz4-9\r", "Opción 4 sobre 7, con la cuenta −9."],
    [{ opcion: 5, valor: 4660, entradas: [] }, "14660\rz5", "Opción 5 sobre 4660."],
    [{ opcion: 6, valor: 4660, entradas: [] }, "14660\rz6", "Opción 6 sobre 4660."],
  ]) {
    assert.equal(teclasDe(tarea), teclas);
    assert.equal(enunciado(tarea), dice);
  }
});

const GRABADAS_42 = [
  {
    opcion: 1,
    valor: 39393,
    entradas: ["39393"],
  },
  {
    opcion: 2,
    valor: 29379,
    entradas: ["101011001100111"],
  },
  {
    opcion: 3,
    valor: 251,
    entradas: ["4", "3"],
  },
  {
    opcion: 4,
    valor: 3356,
    entradas: ["-9"],
  },
  {
    opcion: 5,
    valor: 17495,
    entradas: [],
  },
  {
    opcion: 6,
    valor: 4048,
    entradas: [],
  },
  {
    opcion: 1,
    valor: 12169,
    entradas: ["12169"],
  },
  {
    opcion: 2,
    valor: 51350,
    entradas: ["0010100001"],
  },
];

// Los casos que sorprenden de cada opción, mirando solo lo que se teclea.
const sorprende = {
  1: ([x]) => /^0\d|^0x/i.test(x) || Number(x) > 65535 || Number(x) < 0,
  2: ([x]) => x.length > 16 || /[^01]/.test(x),
  3: ([n, p]) => Number(p) < Number(n) || Number(p) > 16 || Number(n) > 16,
  4: ([c]) => Number(c) === 0 || Math.abs(Number(c)) >= 16,
  5: () => false,
  6: () => false,
};

// La forma de ahora, en los ejercicios de siempre de las semillas 1 a 40:
// cada opción tiene una tarea de su caso de siempre (la opción 3, un campo
// dentro del valor), ninguna opción tiene como única tarea un caso que
// sorprende, y los de las opciones 1 a 4 salen en varias semillas.
test("la forma de ahora: cada opción, su caso de siempre; los que sorprenden, repartidos", () => {
  const conSorpresa = { 1: 0, 2: 0, 3: 0, 4: 0 };
  for (let semilla = 1; semilla <= 40; ++semilla) {
    const lista = tareas(semilla, [1, 2, 3, 4, 5, 6], Cuantas, FormaNueva);
    assert.equal(lista.length, Cuantas);
    for (const opcion of [1, 2, 3, 4, 5, 6]) {
      const suyas = lista.filter((t) => t.opcion === opcion);
      assert.ok(suyas.length >= 1, `semilla ${semilla}: sin la opción ${opcion}`);
      assert.ok(
        suyas.some((t) => !sorprende[opcion](t.entradas)),
        `semilla ${semilla}: la opción ${opcion} sin su caso de siempre`,
      );
      if (suyas.some((t) => sorprende[opcion](t.entradas))) conSorpresa[opcion] += 1;
    }
    const campo = lista.find((t) => t.opcion === 3 && !sorprende[3](t.entradas));
    const [n, p] = campo.entradas.map(Number);
    assert.ok(n >= 1 && n <= p && p <= 16, `semilla ${semilla}: ${campo.entradas}`);
  }
  for (const opcion of [1, 2, 3, 4]) assert.ok(conSorpresa[opcion] >= 5, `opción ${opcion}: ${conSorpresa[opcion]}`);
  // Con una sola opción, o con menos tareas que opciones, también.
  assert.deepEqual(
    tareas(3, [5], Cuantas, FormaNueva).map((t) => t.opcion),
    Array(Cuantas).fill(5),
  );
  assert.deepEqual(
    tareas(3, [4, 1, 2], Cuantas, FormaNueva)
      .slice(0, 6)
      .map((t) => t.opcion),
    [4, 1, 2, 4, 1, 2],
  );
});

// Lo que elige el profesor: de 6 a 24 tareas, con o sin casos que
// sorprenden; cada opción elegida, su caso de siempre antes que ninguno.
test("cuántas tareas y si sorprenden: lo que se pide, y cada opción con su caso de siempre", () => {
  for (let semilla = 1; semilla <= 20; ++semilla) {
    for (const cuantas of [6, 7, 13, 24]) {
      for (const [opciones, sorpresas] of [
        [[1, 2, 3, 4, 5, 6], true],
        [[1, 2, 3, 4, 5, 6], false],
        [[3, 1], true],
        [[4], false],
      ]) {
        const que = `semilla ${semilla}, ${cuantas} tareas, opciones ${opciones}, sorpresas ${sorpresas}`;
        const lista = tareas(semilla, opciones, cuantas, FormaNueva, sorpresas);
        assert.equal(lista.length, cuantas, que);
        for (const opcion of opciones) {
          const primera = lista.find((t) => t.opcion === opcion);
          assert.ok(primera && !sorprende[opcion](primera.entradas), `${que}: la opción ${opcion}`);
        }
        if (!sorpresas) assert.ok(!lista.some((t) => sorprende[t.opcion](t.entradas)), que);
      }
    }
  }
  // Con ellas, en unos largos salen casos que sorprenden.
  assert.ok(tareas(1, [1, 2, 3, 4], 24, FormaNueva, true).some((t) => sorprende[t.opcion](t.entradas)));
});
