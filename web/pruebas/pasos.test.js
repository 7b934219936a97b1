// «Paso a paso» enseña sin decir: sobre cada tipo de tarea, de muchas
// semillas, lo que anota el programa para ella (grabadora.js), ningún paso
// dice el resultado, todos sus bits a 1, un resto que es el último peso, el
// valor que la pregunta esconde, todos los sumandos de una cadena, ni que
// un campo no toma nada.
import assert from "node:assert/strict";
import test from "node:test";

import { binario, binarioEnGrupos, unos } from "../fuente/comun/textos.js";
import { tareas, teclasDe } from "../fuente/comun/tareas.js";
import { pasosDe } from "../fuente/practica/pasos.js";
import { enLaHoja, pregunta } from "../fuente/practica/pregunta.js";
import { esSuResultado } from "../fuente/practica/tanda.js";
import { grabar } from "./grabadora.js";
import { Casos, casoDe, tareasDeCasos } from "../fuente/comun/casos.js";

const Semillas = Array.from({ length: 40 }, (_, i) => i + 1);

// Las tareas de 40 semillas y, de cada tipo de caso de cada opción (el de
// siempre y los que sorprenden), tres con los valores de cada semilla.
const TodosLosCasos = Object.entries(Casos).flatMap(([opcion, casos]) => casos.map((c) => `${opcion}${c.letra}`));
const DeCadaTipo = Semillas.flatMap((semilla) => TodosLosCasos.flatMap((clave) => tareasDeCasos(semilla, [clave], 3)));

// Lo que dice la respuesta sin decir el número: que nada cambia, que no se
// toma nada.
const DiceLaRespuesta = /queda en su sitio|no hay nada que bajar|ningún bit dentro|no toma ningún bit|no han salido/;

test("ningún paso dice la respuesta, en cada tipo de tarea, de 40 semillas", () => {
  const lista = [...Semillas.flatMap((semilla) => tareas(semilla)), ...DeCadaTipo];
  const sesiones = grabar(lista.map(teclasDe));
  const faltas = [];
  const vistos = new Set();
  lista.forEach((tarea, i) => {
    const a = sesiones[i].anotaciones.find((x) => esSuResultado(tarea, x));
    assert.ok(a, `${JSON.stringify(tarea)}: sin resultado`);
    vistos.add(casoDe(tarea));
    const lista = pasosDe(a);
    const pasos = lista.join(" ");
    const que = `${JSON.stringify(tarea)}: «${pasos}»`;
    const palabra = (n) => new RegExp(`(^|[^\\d])${n}([^\\d]|$)`);
    if (tarea.opcion !== 2 && (pasos.includes(binario(a.resultado)) || pasos.includes(binarioEnGrupos(a.resultado))))
      faltas.push(`los 16 bits del resultado en ${que}`);
    if (DiceLaRespuesta.test(pasos)) faltas.push(`lo que da, sin número, en ${que}`);
    if (tarea.opcion === 1) {
      // Los pasos que dan un peso (empiezan por «De …»), y lo demás sin lo
      // que explica la base o los pesos, con números que son de todos.
      const bitsDados = lista.filter((p) => p.startsWith("De ")).length;
      const sinLosPesos = lista
        .filter((p) => !/^(Las posiciones pesan|Empieza por 0|Lleva 0x|No cabe en 16 bits)/.test(p))
        .join(" ");
      if (unos(a.resultado) > 0 && bitsDados >= unos(a.resultado)) faltas.push(`todos los bits a 1 en ${que}`);
      // Lo que queda tras los pasos dados, con un solo bit a 1, es el último.
      const queda = [...pasos.matchAll(/quedan? (\d+)\./g)].at(-1)?.[1];
      if (queda !== undefined && unos(Number(queda)) < 2) faltas.push(`el último peso en ${que}`);
      if (`${a.valor}` !== tarea.entradas[0] && palabra(a.valor).test(sinLosPesos))
        faltas.push(`el valor escondido en ${que}`);
    }
    if (tarea.opcion === 2) {
      // Un sumando de ejemplo como mucho, y nunca la suma.
      if ((pasos.match(/suma −?\d/g) ?? []).length > 1) faltas.push(`los sumandos en ${que}`);
      const potencia = (n) => n > 0 && (n & (n - 1)) === 0;
      if (a.resultado > 2 && !potencia(a.resultado) && palabra(a.resultado).test(pasos))
        faltas.push(`el valor en ${que}`);
    }
    if (tarea.opcion === 4 && palabra(a.resultado).test(pasos)) faltas.push(`el valor rotado en ${que}`);
    // «el último lo da usted»: tras el último paso queda algo por hacer.
    if (lista.length === 0) faltas.push(`sin pasos en ${que}`);
  });
  assert.deepEqual(faltas, []);
  assert.deepEqual([...vistos].sort(), [...TodosLosCasos].sort(), "cada tipo de caso, probado");
});

// La hoja del estudiante pregunta lo que la pantalla: la pregunta de cada
// tarea, hecha con lo que anota el programa al acabarla, es la de la hoja.
test("la hoja pregunta lo que la pantalla, en las tareas de 40 semillas", () => {
  const lista = Semillas.flatMap((semilla) => tareas(semilla));
  const sesiones = grabar(lista.map(teclasDe));
  lista.forEach((tarea, i) => {
    const a = sesiones[i].anotaciones.find((x) => esSuResultado(tarea, x));
    assert.ok(enLaHoja(tarea).endsWith(pregunta(a, tarea)), `${JSON.stringify(tarea)}: ${enLaHoja(tarea)}`);
  });
  const cuenta = tareas(1).find((t) => t.opcion === 4);
  assert.match(enLaHoja({ ...cuenta, entradas: ["-9"] }), /con la cuenta −9, que rota a la derecha\?$/);
  assert.match(enLaHoja({ ...cuenta, entradas: ["40000"] }), /con la cuenta 40000\?$/);
});
