// Lo que la clase hizo, de doce enlaces de resultado hechos a mano, con sus
// cuentas también a mano: por opción, por error de siempre y quién necesita
// más ayuda; y el error de cada tarea en su casilla.
import assert from "node:assert/strict";
import test from "node:test";

import { casilla, resultadosDeLaClase } from "../fuente/profesor/clase.js";
import { enFrase, resumenDeLaClase } from "../fuente/profesor/resumen.js";
import { enlaceDeResultado } from "../fuente/enlaces/resultado.js";

// Las tareas son de las opciones 3 y 4, alternas: 3, 4, 3, 4…
const Clase = { semilla: 5, opciones: [3, 4], forma: 2, cuantas: 8, sorpresas: true };
const Doce = [
  ["Ana", "NNNNNNNN", "00000000", "--------"],
  ["Bea", "NsNsNNNN", "00000000", "-g-g----"],
  ["Carlos", "nNNsNNNN", "30000000", "c--g----"],
  ["Dani", "NNNNNsNn", "00000200", "-----g-d"],
  ["Eva", "NNnNNNNN", "00100000", "--b-----"],
  ["Fran", "ssssssss", "99999999", "cgcgcgcg"],
  ["Gema", "NNNNNNNN", "10000000", "--------"],
  ["Hugo", "NnNNNNNN", "00000000", "-_------"],
  ["Inés", "NnNnNnNn", "01010101", "-g-g-g-g"],
  ["Juan", "CCCCCCCC", "00000000", "--------"],
  ["Luis", "NNNNNNNc", "00000003", "-------d"],
  ["Marta", "aNNNNNNN", "20000000", "--------"],
];
const enlaces = Doce.map(([nombre, respuestas, pasos, errores]) =>
  enlaceDeResultado({ ...Clase, respuestas, pasos, errores, nombre }),
).join("\n");

test("el resumen de doce resultados, con las cuentas hechas a mano", () => {
  const { filas } = resultadosDeLaClase(enlaces, Clase);
  assert.equal(filas.length, 12);
  const { porOpcion, porError, ayuda } = resumenDeLaClase(filas, Clase);
  assert.deepEqual(porOpcion, [
    { opcion: 3, respuestas: 48, bien: 41, mal: 7, conPasos: 8, seguroYMal: 4 },
    { opcion: 4, respuestas: 48, bien: 33, mal: 15, conPasos: 10, seguroYMal: 8 },
  ]);
  assert.deepEqual(
    porError.map((e) => e.texto),
    [
      "5 de 12 giraron al revés: tareas 2, 4, 6 y 8.",
      "2 de 12 cambiaron N y la posición: tareas 1, 3, 5 y 7.",
      "2 de 12 desplazaron en vez de rotar: tarea 8.",
      "1 de 12 no bajó el campo: tarea 3.",
    ],
  );
  assert.deepEqual(
    ayuda.map((e) => e.nombre),
    ["Fran", "Bea", "Carlos", "Dani", "Inés", "Luis", "Marta", "Eva", "Hugo"],
  );
  assert.deepEqual(ayuda.slice(0, 3).map(enFrase), [
    "Fran: 0 de 8 aciertos; 8 errores dados por seguros; 72 pasos vistos.",
    "Bea: 6 de 8 aciertos; 2 errores dados por seguros.",
    "Carlos: 6 de 8 aciertos; 1 error dado por seguro; 3 pasos vistos.",
  ]);
  // Cada casilla dice el error que nombró el programa, si nombró alguno.
  const bea = filas.find((f) => f.nombre === "Bea");
  assert.deepEqual(
    bea.tareas.slice(0, 2).map((t, i) => casilla(t, i % 2 === 0 ? 3 : 4)),
    ["✓", "✗ (giró al revés; seguro)"],
  );
  const marta = filas.find((f) => f.nombre === "Marta");
  assert.equal(casilla(marta.tareas[0], 3), "✗ (lo adivino; 2 pasos)");
});

test("sin resultados no hay resumen; con uno de antes, sin errores nombrados", () => {
  assert.deepEqual(resumenDeLaClase([], Clase), {
    porOpcion: [
      { opcion: 3, respuestas: 0, bien: 0, mal: 0, conPasos: 0, seguroYMal: 0 },
      { opcion: 4, respuestas: 0, bien: 0, mal: 0, conPasos: 0, seguroYMal: 0 },
    ],
    porError: [],
    ayuda: [],
  });
  const deAntes = enlaceDeResultado({ ...Clase, respuestas: "nnnnnnnn", nombre: "Eva" });
  const { filas } = resultadosDeLaClase(deAntes, Clase);
  assert.deepEqual(resumenDeLaClase(filas, Clase).porError, []);
});

// Cada error de siempre que da practica/errores_de_siempre.js tiene su
// nombre, en el mismo orden, y ninguna letra se repite en una opción ni es
// «-» o «_» (ninguno, no se sabe).
test("cada error de siempre tiene su nombre, con una letra suya", async () => {
  const { Errores } = await import("../fuente/practica/errores_de_siempre.js");
  const { Nombrados } = await import("../fuente/comun/errores_nombrados.js");
  for (const opcion of [1, 2, 3, 4, 5, 6]) {
    const letras = Errores[opcion].map((e) => e.letra);
    assert.deepEqual(
      letras,
      Nombrados[opcion].map((e) => e.letra),
      `opción ${opcion}`,
    );
    assert.equal(new Set(letras).size, letras.length, `opción ${opcion}`);
    for (const l of letras) assert.match(l, /^[a-z]$/, `opción ${opcion}`);
  }
});

// El repaso de los doce: los tipos de caso con más fallos, contados a mano
// (las tareas son, por orden, 3 de siempre, 4 de siempre, 3 con N por
// encima de 16, 4, 3 con N por encima de 16, 4, 3 y 4 con la cuenta 0).
test("el repaso de la clase practica los tres tipos de caso más fallados, con valores nuevos", async () => {
  const { repasoDeLaClase } = await import("../fuente/profesor/resumen.js");
  const { casoDe } = await import("../fuente/comun/casos.js");
  const { leerPropias } = await import("../fuente/comun/propias.js");
  const { filas } = resultadosDeLaClase(enlaces, Clase);
  const { tipos, propias } = repasoDeLaClase(filas, Clase);
  assert.deepEqual(
    tipos.map((t) => [t.clave, t.fallos]),
    [
      ["4s", 11],
      ["3s", 4],
      ["4c", 4],
    ],
  );
  const { tareas, guardado } = leerPropias(propias);
  assert.equal(guardado, propias);
  assert.deepEqual(tareas.map(casoDe), ["4s", "3s", "4c", "4s", "3s", "4c", "4s", "3s"]);
  // La misma clase, el mismo repaso; sin nada fallado, ninguno.
  assert.equal(repasoDeLaClase(filas, Clase).propias, propias);
  assert.equal(repasoDeLaClase(filas.slice(0, 1), Clase), null);
});

// Cada tipo de caso hace tareas que son de él, que se escriben como las del
// profesor y se leen igual, con cualquier semilla.
test("cada tipo de caso hace tareas suyas, que se escriben y se leen", async () => {
  const { Casos, casoDe, comoPropias, tareasDeCasos } = await import("../fuente/comun/casos.js");
  const { leerPropias } = await import("../fuente/comun/propias.js");
  for (const [opcion, casos] of Object.entries(Casos)) {
    for (const { letra } of casos) {
      const clave = `${opcion}${letra}`;
      for (let semilla = 1; semilla <= 200; ++semilla) {
        const tareas = tareasDeCasos(semilla, [clave], 3);
        assert.deepEqual(
          tareas.map(casoDe),
          [clave, clave, clave],
          `${clave}, semilla ${semilla}: ${JSON.stringify(tareas)}`,
        );
        const { tareas: leidas, motivo } = leerPropias(comoPropias(tareas));
        assert.equal(motivo, undefined, `${clave}, semilla ${semilla}`);
        assert.deepEqual(leidas, tareas, `${clave}, semilla ${semilla}`);
      }
    }
  }
});
