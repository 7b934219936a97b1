// Los ejercicios propios que escribe el profesor, sin navegador: cómo se
// guardan, lo que no vale dicho exactamente, y que el programa lee entera
// cada tarea que se acepta, también la que sigue (sus resultados los anota él).
import assert from "node:assert/strict";
import test from "node:test";

import { esSuResultado } from "../fuente/practica/tanda.js";
import { grabar } from "./grabadora.js";
import { leerPropias } from "../fuente/comun/propias.js";
import { teclasDe } from "../fuente/comun/tareas.js";

test("las tareas propias se guardan de una sola manera", () => {
  for (const [texto, guardado] of [
    ["1 017", "1 017"],
    ["  1   017  \n\n2 10101 \r\n", "1 017;2 10101"],
    ["3 4048 4 8; 4 3356 −9;5 0;6 65535", "3 4048 4 8;4 3356 -9;5 0;6 65535"],
    ["1 0x1f\n1 -0X7FFF\n1 +70000\n1 0\n1 00", "1 0x1f;1 -0X7FFF;1 +70000;1 0;1 00"],
    ["2 á\n2 10102\n2 −1\n2 x".replaceAll("x", "1".repeat(40)), `2 á;2 10102;2 −1;2 ${"1".repeat(40)}`],
    ["3 1 0 17\n4 7 +16", "3 1 0 17;4 7 +16"],
    ["1 000000000012", "1 000000000012"], // 12 caracteres, los que caben
    [Array(24).fill("5 1").join("\n"), Array(24).fill("5 1").join(";")],
  ]) {
    const leido = leerPropias(texto);
    assert.equal(leido.guardado, guardado, texto);
    assert.deepEqual(leerPropias(leido.guardado), leido, texto);
  }
  assert.deepEqual(leerPropias("3 4048 4 −8").tareas, [{ opcion: 3, valor: 4048, entradas: ["4", "-8"] }]);
});

test("una tarea que no se puede teclear se rechaza, diciendo cuál y por qué", () => {
  const numero = (x) =>
    `«${x}» no es un número que el programa lea entero: escriba un entero en decimal, en octal con un 0 delante o en hexadecimal con 0x, con signo si se quiere (lo que quedara detrás haría fallar la lectura siguiente).`;
  for (const [texto, motivo] of [
    ["", "No hay ninguna tarea: escriba una por línea, la opción y lo que se teclea."],
    [" ;\n ", "No hay ninguna tarea: escriba una por línea, la opción y lo que se teclea."],
    [Array(25).fill("5 1").join("\n"), "Hay 25 tareas; como mucho, 24."],
    ["7 1", "La tarea 1 («7 1»): empieza por la opción, una cifra del 1 al 6."],
    ["5 1\nx 1", "La tarea 2 («x 1»): empieza por la opción, una cifra del 1 al 6."],
    ["71 1", "La tarea 1 («71 1»): empieza por la opción, una cifra del 1 al 6."],
    ["12 1", "La tarea 1 («12 1»): empieza por la opción, una cifra del 1 al 6."],
    // El signo de la tipografía vale solo delante, y se dice como se escribió.
    ["1 1−2", `La tarea 1 («1 1−2»): ${numero("1−2")}`],
    ["1", "La tarea 1 («1»): la opción 1 lleva el número que se teclea, y tras ella no hay nada."],
    [
      "2 1 0",
      "La tarea 1 («2 1 0»): la opción 2 lleva la cadena que se teclea, y tras ella hay 2: la cadena se teclea sin espacios.",
    ],
    [
      "3 4048 4",
      "La tarea 1 («3 4048 4»): la opción 3 lleva el valor, N y la posición, separados por espacios, y tras ella hay 2.",
    ],
    ["4 1", "La tarea 1 («4 1»): la opción 4 lleva el valor y la cuenta, separados por espacios, y tras ella hay 1."],
    ["5 1 2", "La tarea 1 («5 1 2»): la opción 5 lleva el valor, y tras ella hay 2."],
    ["6 1 2", "La tarea 1 («6 1 2»): la opción 6 lleva el valor, y tras ella hay 2."],
    // Tareas en una línea, con comas: se dice qué las separa.
    [
      "1 017, 2 101",
      "La tarea 1 («1 017, 2 101»): la opción 1 lleva el número que se teclea, y tras ella hay 3: una coma no separa tareas; escriba cada una en su línea.",
    ],
    ...["65536", "-1", "0x10", "010", "1.5", "x"].map((v) => [
      `5 ${v}`,
      `La tarea 1 («5 ${v}»): el valor es un número de 0 a 65535 en decimal, sin signo: «${v}» no lo es.`,
    ]),
    ...["12a", "08", "0x", "-", "+-1", "1e3", "0xG", "١٢"].map((x) => [
      `1 ${x}`,
      `La tarea 1 («1 ${x}»): ${numero(x)}`,
    ]),
    ["3 7 4 8b", `La tarea 1 («3 7 4 8b»): ${numero("8b")}`],
    [
      "1 1234567890123",
      "La tarea 1 («1 1234567890123»): «1234567890123» tiene 13 caracteres; un número, como mucho 12.",
    ],
    // Una dirección no se repite: se dice qué es.
    ["1 www.1234567.es", "La tarea 1: el número tiene 14 caracteres; un número, como mucho 12."],
    // Lo tecleado se repite como mucho con 40 caracteres, y una dirección no.
    [`2 ${"1".repeat(41)}`, `La tarea 1 («2 ${"1".repeat(38)}…»): la cadena tiene 41 caracteres; como mucho, 40.`],
    [
      "1 https://x.es",
      "La tarea 1: lo escrito no es un número que el programa lea entero: escriba un entero en decimal, en octal con un 0 delante o en hexadecimal con 0x, con signo si se quiere (lo que quedara detrás haría fallar la lectura siguiente).",
    ],
    ["2 1\u00ad0", "La tarea 1 («2 1\u00ad0»): la cadena lleva un carácter que no se puede teclear."],
  ]) {
    assert.deepEqual(leerPropias(texto), { motivo }, JSON.stringify(texto));
  }
});

// Las aceptadas, una tras otra en la misma ejecución, como en una tanda: el
// programa da a cada una el resultado de su opción, que pide predecir (no
// hubo lectura fallida), y sigue leyendo la siguiente.
test("el programa lee entera cada tarea propia que se acepta", () => {
  const { tareas } = leerPropias(
    [
      "1 017",
      "1 0",
      "1 00",
      "1 0x1f",
      "1 0XfF",
      "1 -0",
      "1 +5",
      "1 -40000",
      "1 99999999999",
      "2 á",
      "2 10102",
      "2 −1",
      `2 ${"1".repeat(40)}`,
      "3 4048 4 8",
      "3 1 0 17",
      "3 65535 -3 +2",
      "3 9 0x8 010",
      "4 3356 −9",
      "4 7 0",
      "4 7 +16",
      "4 7 -0x20",
      "5 0",
      "6 65535",
    ].join("\n"),
  );
  const [{ anotaciones }] = grabar([`${tareas.map(teclasDe).join("z")}zq`]);
  let hechas = 0;
  for (const a of anotaciones) if (esSuResultado(tareas[hechas], a)) hechas += 1;
  assert.equal(hechas, tareas.length);
  assert.ok(
    anotaciones.every((a) => !a.entradaFallida),
    "ninguna lectura fallida",
  );
});
