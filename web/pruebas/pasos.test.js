// «Paso a paso» enseña sin decir: sobre cada tarea de los ejercicios de
// muchas semillas, lo que anota el programa para ella (grabadora.js), ningún
// paso dice el resultado, todos sus bits a 1, el valor que la pregunta
// esconde, ni qué toma el programa de un campo que empieza por debajo.
import assert from "node:assert/strict";
import test from "node:test";

import { binario, binarioEnGrupos, unos } from "../fuente/comun/textos.js";
import { tareas, teclasDe } from "../fuente/comun/tareas.js";
import { pasosDe } from "../fuente/practica/pasos.js";
import { enLaHoja, pregunta } from "../fuente/practica/pregunta.js";
import { esSuResultado } from "../fuente/practica/tanda.js";
import { grabar } from "./grabadora.js";

const Semillas = Array.from({ length: 40 }, (_, i) => i + 1);

test("ningún paso dice la respuesta, en las tareas de 40 semillas", () => {
  const lista = Semillas.flatMap((semilla) => tareas(semilla));
  const sesiones = grabar(lista.map(teclasDe));
  const faltas = [];
  lista.forEach((tarea, i) => {
    const a = sesiones[i].anotaciones.find((x) => esSuResultado(tarea, x));
    assert.ok(a, `${JSON.stringify(tarea)}: sin resultado`);
    const pasos = pasosDe(a).join(" ");
    const que = `${JSON.stringify(tarea)}: «${pasos}»`;
    const palabra = (n) => new RegExp(`(^|[^\\d])${n}([^\\d]|$)`);
    if (tarea.opcion !== 2 && (pasos.includes(binario(a.resultado)) || pasos.includes(binarioEnGrupos(a.resultado))))
      faltas.push(`los 16 bits del resultado en ${que}`);
    if (/no toma ningún bit/.test(pasos)) faltas.push(`lo que toma en ${que}`);
    if (tarea.opcion === 1) {
      const bitsDados = (pasos.match(/ese bit es 1/g) ?? []).length;
      if (unos(a.resultado) > 0 && bitsDados >= unos(a.resultado)) faltas.push(`todos los bits a 1 en ${que}`);
      if (/no han salido/.test(pasos)) faltas.push(`el último paso en ${que}`);
      if (`${a.valor}` !== tarea.entradas[0] && palabra(a.valor).test(pasos))
        faltas.push(`el valor escondido en ${que}`);
    }
    if (tarea.opcion === 4 && palabra(a.resultado).test(pasos)) faltas.push(`el valor rotado en ${que}`);
  });
  assert.deepEqual(faltas, []);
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
