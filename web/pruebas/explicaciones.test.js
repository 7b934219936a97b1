// La tabla de las explicaciones sin navegador: los módulos de la página
// (explicaciones, anuncios, el contexto de cada pantalla) sobre lo que el
// programa anota en cada fila con la plataforma de la web (grabadora.js, del
// programa de esta construcción): no se alejan, y cambiar una frase se
// prueba en un momento.
import assert from "node:assert/strict";
import { test } from "node:test";

import { anuncio } from "../fuente/panel/anuncio.js";
import { Contexto } from "../fuente/panel/contexto.js";
import { explicar } from "../fuente/panel/explicaciones.js";
import { pasosDe } from "../fuente/practica/pasos.js";
import { comoLoGrabado } from "./grabado.js";
import { grabarTabla } from "./grabadora.js";
import { anuncios, casos } from "./tabla_de_explicaciones.js";

// Una vez cada tabla, en una ejecución de la grabadora.
const grabadasDe = new Map([
  ["casos", grabarTabla(casos)],
  ["anuncios", grabarTabla(anuncios)],
]);
const grabadas = (tabla) => grabadasDe.get(tabla);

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

// El contexto de una pantalla: la anotación con la que empezó la opción y la
// de entre sus dos lecturas; el menú y olvidar los borran.
test("el contexto guarda el inicio y lo de entre las lecturas hasta el menú", () => {
  const contexto = new Contexto();
  const inicio = { opcion: 3, hecha: false };
  const entre = { opcion: 3, hecha: false, numeroLeido: true };
  for (const [a, esperado] of [
    [
      { opcion: 0, hecha: false },
      { inicio: null, entre: null },
    ],
    [inicio, { inicio, entre: null }],
    [entre, { inicio, entre }],
    [
      { opcion: 3, hecha: true },
      { inicio, entre },
    ],
    [
      { opcion: 0, hecha: false },
      { inicio: null, entre: null },
    ],
    [inicio, { inicio, entre: null }],
  ]) {
    assert.deepEqual(contexto.anotar(a), esperado, JSON.stringify(a));
  }
  contexto.olvidar();
  assert.deepEqual(contexto.anotar({ opcion: 3, hecha: true }), { inicio: null, entre: null });
});

test("cada explicación, de lo que anotó el programa", () => {
  comprobar(casos, grabadas("casos"), (anotaciones) => {
    const contexto = new Contexto();
    let dicho = [];
    for (const a of anotaciones) dicho = explicar(a, contexto.anotar(a));
    return dicho.join(" ");
  });
});

test("cada anuncio, de lo que anotó el programa: el último que se dijo", () => {
  comprobar(anuncios, grabadas("anuncios"), (anotaciones) => {
    let menus = 0;
    let dicho = "";
    for (const a of anotaciones) dicho = anuncio(a, a.opcion === 0 && menus++ === 0) || dicho;
    return dicho;
  });
});

// «Paso a paso» sin campo en la opción 3: con la posición por debajo de N,
// parte del campo estaría en el valor, y el paso dice por qué no se toma;
// por encima de la 16, el campo no tiene ningún bit en el valor.
test("los pasos de la opción 3 sin campo dicen por qué, de lo que anotó el programa", () => {
  const anotadas = grabadas("casos");
  for (const [que, dice] of [
    [
      "opción 3, N mayor que la posición",
      "La posición 3 es menor que N = 5: el campo empezaría por debajo de la posición 1, y el programa no toma ningún bit del valor.",
    ],
    ["opción 3, la posición 17", "Ese campo no tiene ningún bit dentro del valor."],
  ]) {
    const hecha = anotadas.get(que).findLast((a) => a.opcion === 3 && a.hecha);
    assert.equal(pasosDe(hecha)[1], dice, que);
  }
});

// Cada frase entera, tras cada anotación (también prediciendo y en una
// serie de ejercicios), como la grabada: ninguna cambia sin verse.
test("cada texto entero, tras cada anotación, como el grabado", () => {
  const dichos = {};
  // Lo ya dicho en otra fila (el menú, sobre todo) se graba una vez.
  const vistos = new Set();
  const nuevo = (dicho) => !vistos.has(JSON.stringify(dicho)) && vistos.add(JSON.stringify(dicho));
  for (const [que, anotaciones] of grabadas("casos")) {
    const contexto = new Contexto();
    let menus = 0;
    dichos[que] = anotaciones.flatMap((a) => {
      const c = contexto.anotar(a);
      const primeraVez = a.opcion === 0 && menus++ === 0;
      const explica = explicar(a, c);
      const prediciendo = explicar(a, { ...c, prediciendo: true });
      const anuncia = [anuncio(a, primeraVez), anuncio(a, primeraVez, true)];
      // Prediciendo o en ejercicios, solo si dice otra cosa.
      const dicho = {
        explica,
        ...(JSON.stringify(prediciendo) !== JSON.stringify(explica) && { prediciendo }),
        anuncia: anuncia[0] === anuncia[1] ? anuncia[0] : anuncia,
      };
      return nuevo(dicho) ? [dicho] : [];
    });
  }
  for (const [que, anotaciones] of grabadas("anuncios")) {
    let menus = 0;
    dichos[`anuncio: ${que}`] = anotaciones.map((a) => anuncio(a, a.opcion === 0 && menus++ === 0)).filter(nuevo);
  }
  comoLoGrabado("explicaciones", dichos);
});
