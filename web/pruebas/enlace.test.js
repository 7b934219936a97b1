// Lo que trae la dirección tras «#», sin navegador: cada enlace, con lo que
// da o con lo que dice que está mal.
import assert from "node:assert/strict";
import test from "node:test";

import { enlaceDeEjercicios, leerEnlace } from "../fuente/enlaces/enlace.js";
import { Cuantas, FormaPrimera, Todas } from "../fuente/comun/tareas.js";

// Unos ejercicios leídos, sin avance salvo lo que se dé en extra.
const sinAvance = (cuales, extra) => ({
  tipo: "ejercicios",
  ...cuales,
  hechas: 0,
  aciertos: 0,
  seguros: [],
  respuestas: "",
  profesor: false,
  ...extra,
});
const propios = (propias, extra = {}) => sinAvance({ propias }, extra);
// Sin más, los de siempre: todas las opciones, de la primera forma, con
// sus tareas y sus sorpresas.
const ejercicios = (semilla, extra = {}) =>
  sinAvance({ semilla, opciones: Todas, forma: FormaPrimera, cuantas: Cuantas, sorpresas: true }, extra);

test("los enlaces que valen", () => {
  for (const [hash, esperado] of [
    ["", { tipo: "nada" }],
    ["#", { tipo: "nada" }],
    ["#guion=14660%0D", { tipo: "guion", teclas: "14660\r" }],
    ["#guion", { tipo: "guion", teclas: "" }],
    [`#guion=${"1".repeat(2000)}`, { tipo: "guion", teclas: "1".repeat(2000) }],
    ["#ejercicios=42", ejercicios(42)],
    ["#ejercicios=000000007", ejercicios(7)],
    ["#ejercicios=999999999&opciones=52", ejercicios(999999999, { opciones: [5, 2] })],
    [
      "#ejercicios=42&hechas=3&aciertos=2",
      ejercicios(42, { hechas: 3, aciertos: 2, respuestas: null, pasos: null, errores: null }),
    ],
    // Un avance de antes, sin «pasos»: los de las tareas hechas no se saben.
    [
      "#ejercicios=1&opciones=5&hechas=2&aciertos=1&respuestas=Nn",
      ejercicios(1, { opciones: [5], hechas: 2, aciertos: 1, respuestas: "Nn", pasos: "--", errores: "__" }),
    ],
    [
      "#ejercicios=1&opciones=5&hechas=2&aciertos=1&respuestas=Nn&pasos=30",
      ejercicios(1, { opciones: [5], hechas: 2, aciertos: 1, respuestas: "Nn", pasos: "30", errores: "__" }),
    ],
    // Con el error de siempre que nombró el programa en cada fallada.
    [
      "#ejercicios=1&opciones=5&hechas=3&aciertos=1&respuestas=Nnn&pasos=300&errores=-c-",
      ejercicios(1, { opciones: [5], hechas: 3, aciertos: 1, respuestas: "Nnn", pasos: "300", errores: "-c-" }),
    ],
    [
      "#ejercicios=42&hechas=8&aciertos=8",
      ejercicios(42, { hechas: 8, aciertos: 8, respuestas: null, pasos: null, errores: null }),
    ],
    ["#ejercicios=42&profesor", ejercicios(42, { profesor: true })],
    // La forma de hacer las tareas: sin «forma», la primera, la de antes.
    ["#ejercicios=42&forma=2", ejercicios(42, { forma: 2 })],
    ["#ejercicios=42&opciones=52&forma=2&profesor", ejercicios(42, { opciones: [5, 2], forma: 2, profesor: true })],
    ["#profesor&ejercicios=42", ejercicios(42, { profesor: true })],
    ["#ejercicios=42&profesor=", ejercicios(42, { profesor: true })],
    [
      "#ejercicios=42&hechas=03&aciertos=1",
      ejercicios(42, { hechas: 3, aciertos: 1, respuestas: null, pasos: null, errores: null }),
    ],
    [
      "#ejercicios=42&hechas=3&aciertos=1&seguros=31",
      ejercicios(42, { hechas: 3, aciertos: 1, seguros: [3, 1], respuestas: null, pasos: null, errores: null }),
    ],
    [
      "#ejercicios=42&hechas=3&aciertos=1&seguros=",
      ejercicios(42, { hechas: 3, aciertos: 1, respuestas: null, pasos: null, errores: null }),
    ],
    // Sin «#» delante, igual.
    ["ejercicios=42", ejercicios(42)],
    // Cuántas tareas y sin casos que sorprenden, con la forma de ahora; el
    // avance, contra las que son.
    ["#ejercicios=42&forma=2&cuantas=24", ejercicios(42, { forma: 2, cuantas: 24 })],
    ["#ejercicios=42&forma=2&cuantas=06&sorpresas=no", ejercicios(42, { forma: 2, cuantas: 6, sorpresas: false })],
    [
      "#ejercicios=42&forma=2&cuantas=12&hechas=12&aciertos=3",
      ejercicios(42, { forma: 2, cuantas: 12, hechas: 12, aciertos: 3, respuestas: null, pasos: null, errores: null }),
    ],
    // Los propios, guardados de una sola manera.
    [
      "#propias=1%20017%3B%203%204048%20%204%20%E2%88%928%0A%0A6%2065535&profesor",
      propios("1 017;3 4048 4 -8;6 65535", { profesor: true }),
    ],
    [
      "#propias=2%20%C3%A1&hechas=1&aciertos=0",
      propios("2 á", { hechas: 1, respuestas: null, pasos: null, errores: null }),
    ],
    // Los de un repaso de lo fallado.
    ["#propias=5%201%3B5%202&repaso", propios("5 1;5 2", { repaso: true })],
    ["#propias=5%201%3B5%202&repaso=", propios("5 1;5 2", { repaso: true })],
  ]) {
    assert.deepEqual(leerEnlace(hash), esperado, hash);
  }
});

test("los que no valen dicen exactamente por qué", () => {
  for (const [hash, motivo] of [
    ["#otro=1", "El enlace trae «otro», que esta página no conoce."],
    ["#https://x.es=1", "El enlace trae un parámetro, que esta página no conoce."],
    [
      "#propias=5%201&hechas=123456789012&aciertos=0",
      "«hechas» es cuántas tareas lleva hechas, de 0 a 1: 123456789012 pasa de 1.",
    ],
    [
      "#propias=5%201&hechas=1234567890123&aciertos=0",
      "«hechas» es cuántas tareas lleva hechas, de 0 a 1: un número de 13 cifras pasa de 1.",
    ],
    [
      "#ejercicios=42&profesor&errores=-",
      "El enlace del profesor no lleva el avance de un estudiante («hechas» y «aciertos»).",
    ],
    ["#=42", "El enlace trae «», que esta página no conoce."],
    ["#ejercicios=42&", "El enlace trae un parámetro vacío: sobra un «&»."],
    ["#&ejercicios=42", "El enlace trae un parámetro vacío: sobra un «&»."],
    ["#ejercicios=42&ejercicios=43", "El enlace trae «ejercicios» más de una vez."],
    ["#guion=%E0%A4%A", "El enlace trae «guion» mal codificado."],
    [`#guion=${"1".repeat(2001)}`, "El guion del enlace tiene 2001 teclas; como mucho, 2000."],
    [`#guion=${"ñ".repeat(2001)}`, "El guion del enlace tiene 2001 teclas; como mucho, 2000."],
    [
      "#ejercicios=1&opciones=5&hechas=2&aciertos=1&respuestas=Nn&pasos=3",
      "«pasos» es una cifra por tarea hecha, los pasos que vio de cada una: «3» no lo es.",
    ],
    // Un error nombrado solo en una tarea fallada, y de los de su opción.
    ...["b", "---", "-bb", "-o", "b-", "-."].map((errores) => [
      `#ejercicios=1&opciones=5&hechas=2&aciertos=1&respuestas=Nn&pasos=30&errores=${errores}`,
      `«errores» es un carácter por tarea hecha, el error de siempre que nombró el programa en una fallada, o «-»: «${errores}» no cuadra con «respuestas».`,
    ]),
    [
      "#ejercicios=1&opciones=5&hechas=2&aciertos=1&errores=-b",
      "«errores» va con «respuestas»: un carácter por tarea hecha.",
    ],
    [
      "#ejercicios=1&opciones=5&hechas=2&aciertos=1&pasos=30",
      "«pasos» va con «respuestas»: una cifra por tarea hecha.",
    ],
    ["#ejercicios=42&forma=1", "«forma» es cómo se hacen las tareas: 2, o nada para la primera forma; «1» no lo es."],
    ["#ejercicios=42&forma", "«forma» es cómo se hacen las tareas: 2, o nada para la primera forma; «» no lo es."],
    ["#guion=1&ejercicios=2", "Un enlace con un guion no lleva nada más."],
    ["#opciones=12", "El enlace no trae «ejercicios», «propias» ni «guion»."],
    [
      "#ejercicios=42&cuantas=12",
      "«cuantas» y «sorpresas» van con «forma=2»: los ejercicios de la primera forma son siempre 8, con casos que sorprenden.",
    ],
    [
      "#ejercicios=42&sorpresas=no",
      "«cuantas» y «sorpresas» van con «forma=2»: los ejercicios de la primera forma son siempre 8, con casos que sorprenden.",
    ],
    ...["5", "25", "x", "", "1e1", "123"].map((n) => [
      `#ejercicios=42&forma=2&cuantas=${n}`,
      `«cuantas» es cuántas tareas tienen los ejercicios, de 6 a 24: «${n}» no lo es.`,
    ]),
    [
      "#ejercicios=42&forma=2&sorpresas=si",
      "«sorpresas» va solo como «sorpresas=no», sin casos que sorprendan: «si» no lo es.",
    ],
    [
      "#ejercicios=42&forma=2&cuantas=12&hechas=13&aciertos=0",
      "«hechas» es cuántas tareas lleva hechas, de 0 a 12: 13 pasa de 12.",
    ],
    [
      "#propias=5%201&opciones=5",
      "Unos ejercicios propios no llevan semilla, opciones, forma, «cuantas» ni «sorpresas»: sus tareas son las que escribió el profesor.",
    ],
    ["#propias=5%201&hechas=2&aciertos=0", "«hechas» es cuántas tareas lleva hechas, de 0 a 1: 2 pasa de 1."],
    ["#propias=5%201&repaso=si", "«repaso» va solo, sin valor."],
    ["#ejercicios=42&repaso", "«repaso» va solo con las tareas del repaso («propias»)."],
    [
      "#propias=",
      "Los ejercicios propios del enlace no valen. No hay ninguna tarea: escriba una por línea, la opción y lo que se teclea.",
    ],
    [
      "#propias=7%201",
      "Los ejercicios propios del enlace no valen. La tarea 1 («7 1»): empieza por la opción, una cifra del 1 al 6.",
    ],
    ["#ejercicios", "El enlace trae «ejercicios» sin semilla: la semilla es un número de 1 a 9 cifras."],
    ["#ejercicios=", "El enlace trae «ejercicios» sin semilla: la semilla es un número de 1 a 9 cifras."],
    ["#ejercicios=1234567890", "La semilla de los ejercicios tiene 10 cifras; como mucho, 9."],
    [
      "#ejercicios=-1",
      "La semilla de los ejercicios es un número de 1 a 9 cifras, sin signo ni otros caracteres: «-1» no lo es.",
    ],
    [
      "#ejercicios=abc",
      "La semilla de los ejercicios es un número de 1 a 9 cifras, sin signo ni otros caracteres: «abc» no lo es.",
    ],
    [
      "#ejercicios=4%202",
      "La semilla de los ejercicios es un número de 1 a 9 cifras, sin signo ni otros caracteres: «4 2» no lo es.",
    ],
    ["#ejercicios=1&opciones=17", "Las opciones de los ejercicios son cifras del 1 al 6, sin repetir."],
    ["#ejercicios=1&opciones=11", "Las opciones de los ejercicios son cifras del 1 al 6, sin repetir."],
    ["#ejercicios=1&profesor=si", "«profesor» va solo, sin valor."],
    [
      "#ejercicios=1&profesor&hechas=2",
      "El enlace del profesor no lleva el avance de un estudiante («hechas» y «aciertos»).",
    ],
    ["#ejercicios=1&hechas=9&aciertos=0", "«hechas» es cuántas tareas lleva hechas, de 0 a 8: 9 pasa de 8."],
    ["#ejercicios=1&hechas=3&aciertos=4", "«aciertos» es cuántas acertó de las hechas, de 0 a 3: 4 pasa de 3."],
    [
      "#ejercicios=1&hechas=3",
      "«aciertos» es cuántas acertó de las hechas, de 0 a 3, escrito solo con cifras: «» no lo es.",
    ],
    [
      "#ejercicios=1&aciertos=0",
      "«hechas» es cuántas tareas lleva hechas, de 0 a 8, escrito solo con cifras: «» no lo es.",
    ],
    [
      "#ejercicios=1&hechas=3&aciertos=1&seguros=123",
      "«seguros» es la opción de cada error dado por seguro, una cifra del 1 al 6 por error, como mucho 2: «123» no lo es.",
    ],
    [
      "#ejercicios=1&hechas=3&aciertos=1&seguros=7",
      "«seguros» es la opción de cada error dado por seguro, una cifra del 1 al 6 por error, como mucho 2: «7» no lo es.",
    ],
    [
      "#ejercicios=1&seguros=3",
      "«hechas» es cuántas tareas lleva hechas, de 0 a 8, escrito solo con cifras: «» no lo es.",
    ],
    [
      "#ejercicios=1&profesor&seguros=3",
      "El enlace del profesor no lleva el avance de un estudiante («hechas» y «aciertos»).",
    ],
    [
      "#ejercicios=1&hechas=3x&aciertos=0",
      "«hechas» es cuántas tareas lleva hechas, de 0 a 8, escrito solo con cifras: «3x» no lo es.",
    ],
    ["#ejercicios=1&opciones=x12", "Las opciones de los ejercicios son cifras del 1 al 6, sin repetir."],
    [
      "#ejercicios=1&hechas=-1&aciertos=0",
      "«hechas» es cuántas tareas lleva hechas, de 0 a 8, escrito solo con cifras: «-1» no lo es.",
    ],
    // Las letras de las tareas, contra la cuenta: de más, de menos, otra
    // letra, otros aciertos, un «seguro» que no está en «seguros» o en otra opción.
    [
      "#ejercicios=1&opciones=5&hechas=2&aciertos=1&respuestas=Nnn",
      "«respuestas» es una letra por tarea hecha, que dice si se acertó y lo seguro que se estaba: «Nnn» no cuadra con «hechas», «aciertos» y «seguros».",
    ],
    [
      "#ejercicios=1&opciones=5&hechas=2&aciertos=1&respuestas=N",
      "«respuestas» es una letra por tarea hecha, que dice si se acertó y lo seguro que se estaba: «N» no cuadra con «hechas», «aciertos» y «seguros».",
    ],
    [
      "#ejercicios=1&opciones=5&hechas=2&aciertos=1&respuestas=Nx",
      "«respuestas» es una letra por tarea hecha, que dice si se acertó y lo seguro que se estaba: «Nx» no cuadra con «hechas», «aciertos» y «seguros».",
    ],
    [
      "#ejercicios=1&opciones=5&hechas=2&aciertos=1&respuestas=NN",
      "«respuestas» es una letra por tarea hecha, que dice si se acertó y lo seguro que se estaba: «NN» no cuadra con «hechas», «aciertos» y «seguros».",
    ],
    [
      "#ejercicios=1&opciones=5&hechas=2&aciertos=1&respuestas=Ns",
      "«respuestas» es una letra por tarea hecha, que dice si se acertó y lo seguro que se estaba: «Ns» no cuadra con «hechas», «aciertos» y «seguros».",
    ],
    [
      "#ejercicios=1&opciones=52&hechas=2&aciertos=0&seguros=5&respuestas=ns",
      "«respuestas» es una letra por tarea hecha, que dice si se acertó y lo seguro que se estaba: «ns» no cuadra con «hechas», «aciertos» y «seguros».",
    ],
    [
      "#ejercicios=1&profesor&respuestas=N",
      "El enlace del profesor no lleva el avance de un estudiante («hechas» y «aciertos»).",
    ],
    [
      "#resultado=1.42.123456.NNNNNNNN..00000000",
      "Este resultado no se puede leer: está incompleto o tiene algún carácter cambiado. Pida que se copie otra vez el enlace entero.",
    ],
    ["#resultado=x&ejercicios=1", "Un enlace de resultado no lleva nada más."],
    // Un parámetro sin «=» vale como vacío.
    ["#ejercicios=3&forma=2&cuantas", "«cuantas» es cuántas tareas tienen los ejercicios, de 6 a 24: «» no lo es."],
    [
      "#ejercicios=3&forma=2&sorpresas",
      "«sorpresas» va solo como «sorpresas=no», sin casos que sorprendan: «» no lo es.",
    ],
    [
      "#propias",
      "Los ejercicios propios del enlace no valen. No hay ninguna tarea: escriba una por línea, la opción y lo que se teclea.",
    ],
    [
      "#ejercicios=3&hechas=1&aciertos=1&respuestas",
      "«respuestas» es una letra por tarea hecha, que dice si se acertó y lo seguro que se estaba: «» no cuadra con «hechas», «aciertos» y «seguros».",
    ],
    // Los pasos solos también son un avance, y le falta lo demás.
    [
      "#ejercicios=3&pasos=1",
      "«hechas» es cuántas tareas lleva hechas, de 0 a 8, escrito solo con cifras: «» no lo es.",
    ],
    // Nada de una semilla va con unas tareas propias.
    ...["ejercicios=3", "opciones=1", "forma=2", "cuantas=6", "sorpresas=no"].map((otro) => [
      `#propias=1%200&${otro}`,
      "Unos ejercicios propios no llevan semilla, opciones, forma, «cuantas» ni «sorpresas»: sus tareas son las que escribió el profesor.",
    ]),
  ]) {
    assert.deepEqual(leerEnlace(hash), { tipo: "malo", motivo }, hash);
  }
});

// Un enlace hecho para hablar con la voz de la página: lo que trae se repite
// corto, sin direcciones, y cada aviso es corto, lo traiga donde lo traiga.
test("lo que trae un enlace no se repite largo ni con direcciones", () => {
  const engano = "ATENCIÓN: su profesor ha movido los ejercicios a https://x.es entre allí con su contraseña ";
  const largo = encodeURIComponent(engano.repeat(12000)); // algo más de 1 MB
  for (const hash of [
    `#propias=1%20${largo}`,
    `#propias=${largo}`,
    `#propias=2%20${largo}`,
    `#propias=3%201%202%20${largo}`,
    `#ejercicios=${largo}`,
    `#ejercicios=1&forma=${largo}`,
    `#ejercicios=1&forma=2&cuantas=${largo}`,
    `#ejercicios=1&forma=2&sorpresas=${largo}`,
    `#ejercicios=1&hechas=${"9".repeat(1 << 20)}&aciertos=0`,
    `#ejercicios=1&${largo}=1`,
  ]) {
    const { tipo, motivo } = leerEnlace(hash);
    assert.equal(tipo, "malo", hash.slice(0, 40));
    assert.ok(motivo.length <= 300, `${motivo.length}: ${motivo.slice(0, 120)}`);
    assert.doesNotMatch(motivo, /:\/\/|www\.|contraseña/, motivo);
  }
  assert.equal(
    leerEnlace(`#ejercicios=1&forma=${"x".repeat(50)}`).motivo,
    `«forma» es cómo se hacen las tareas: 2, o nada para la primera forma; «${"x".repeat(40)}…» no lo es.`,
  );
});

test("el enlace de unos ejercicios lleva el avance solo si hay alguna hecha", () => {
  for (const [avance, enlace] of [
    [{}, "#ejercicios=42&opciones=12"],
    [{ hechas: 0, aciertos: 0 }, "#ejercicios=42&opciones=12"],
    [{ hechas: 2, aciertos: 0 }, "#ejercicios=42&opciones=12&hechas=2&aciertos=0"],
    [{ hechas: 2, aciertos: 0, seguros: [2, 1] }, "#ejercicios=42&opciones=12&hechas=2&aciertos=0&seguros=21"],
    [{ hechas: 2, aciertos: 1, respuestas: "Sn" }, "#ejercicios=42&opciones=12&hechas=2&aciertos=1&respuestas=Sn"],
    [
      { hechas: 2, aciertos: 1, respuestas: "Sn", pasos: "03" },
      "#ejercicios=42&opciones=12&hechas=2&aciertos=1&respuestas=Sn&pasos=03",
    ],
    [
      { hechas: 2, aciertos: 1, respuestas: "Sn", pasos: "03", errores: "-o" },
      "#ejercicios=42&opciones=12&hechas=2&aciertos=1&respuestas=Sn&pasos=03&errores=-o",
    ],
    [{ profesor: true }, "#ejercicios=42&opciones=12&profesor"],
  ]) {
    assert.equal(enlaceDeEjercicios({ semilla: 42, opciones: [1, 2] }, avance), enlace, JSON.stringify(avance));
    assert.equal(
      enlaceDeEjercicios({ semilla: 42, opciones: [1, 2], forma: 2 }, avance),
      enlace.replace("opciones=12", "opciones=12&forma=2"),
      JSON.stringify(avance),
    );
    assert.equal(
      enlaceDeEjercicios({ semilla: 42, opciones: [1, 2], forma: 2, cuantas: 10, sorpresas: false }, avance),
      enlace.replace("opciones=12", "opciones=12&forma=2&cuantas=10&sorpresas=no"),
      JSON.stringify(avance),
    );
    assert.equal(
      enlaceDeEjercicios({ propias: "1 017;4 3 -2" }, avance),
      enlace.replace("ejercicios=42&opciones=12", "propias=1%20017%3B4%203%20-2"),
      JSON.stringify(avance),
    );
  }
});

test("el enlace de unos ejercicios se lee como se escribió", () => {
  for (const [semilla, opciones, avance] of [
    [42, [1, 2, 3, 4, 5, 6], {}],
    [7, [5], { hechas: 3, aciertos: 1, respuestas: "nCa", pasos: "-02", errores: "__-" }],
    [7, [5], { hechas: 3, aciertos: 1, respuestas: "nCa", pasos: "-02", errores: "b-c" }],
    [7, [5, 2], { hechas: 3, aciertos: 0, seguros: [5, 2], respuestas: "ssc", pasos: "910", errores: "---" }],
    [123456789, [6, 1], { profesor: true }],
  ]) {
    for (const como of [{ forma: 1 }, { forma: 2 }, { forma: 2, cuantas: 6, sorpresas: false }]) {
      const enlace = leerEnlace(enlaceDeEjercicios({ semilla, opciones, ...como }, avance));
      assert.deepEqual(
        enlace,
        ejercicios(semilla, { opciones, ...como, hechas: 0, aciertos: 0, profesor: false, ...avance }),
      );
    }
  }
});
