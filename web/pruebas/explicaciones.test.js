// La tabla de las explicaciones sin navegador: los módulos de la página
// (explicaciones, anuncios, el contexto de cada pantalla) sobre lo que el
// programa anota en cada fila con la plataforma de la web (grabadora.js, del
// programa de esta construcción): no se alejan, y cambiar una frase se
// prueba en un momento.
import assert from "node:assert/strict";
import { test } from "node:test";

import { anuncio } from "../fuente/panel/anuncio.js";
import { Contexto } from "../fuente/panel/contexto.js";
import { explicar, mientrasSePredice } from "../fuente/panel/explicaciones.js";
import { pidePrediccion } from "../fuente/practica/pregunta.js";
import { pasosDe } from "../fuente/practica/pasos.js";
import { comoLoGrabado } from "./grabado.js";
import { grabar, grabarTabla } from "./grabadora.js";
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
    const contexto = new Contexto();
    for (const a of anotaciones) {
      const { entre } = contexto.anotar(a);
      dicho = anuncio(a, a.opcion === 0 && menus++ === 0, false, entre) || dicho;
    }
    return dicho;
  });
});

// «Paso a paso» sin campo en la opción 3: con la posición por debajo de N,
// parte del campo estaría en el valor, y el paso dice por qué no se toma;
// por encima de la 16, el paso hace mirar qué cae dentro del valor, sin
// decir que no cae nada.
test("los pasos de la opción 3 sin campo dicen por qué, de lo que anotó el programa", () => {
  const anotadas = grabadas("casos");
  for (const [que, dice] of [
    [
      "opción 3, N mayor que la posición",
      "La posición 3 es menor que N = 5: el campo empezaría por debajo de la posición 1. Piense qué puede tomar el programa de un campo que no cabe por abajo.",
    ],
    [
      "opción 3, la posición 17",
      "Mire qué posiciones del campo caen dentro del valor, que solo tiene de la 1 a la 16: el programa solo puede tomar esas.",
    ],
  ]) {
    const hecha = anotadas.get(que).findLast((a) => a.opcion === 3 && a.hecha);
    assert.equal(pasosDe(hecha)[1], dice, que);
  }
});

// «Paso a paso», en el español de un profesor: el singular, el signo menos
// de la tipografía, un campo que no hay que bajar.
test("los pasos dicen bien el singular, el signo y lo que no hace falta", () => {
  const casos = [
    // Un paso que dejara un solo bit a 1 lo diría: 7 da uno, 3 ninguno.
    ["17\r", 0, "De 7, el peso mayor que cabe es 4, el de la posición 3: ese bit es 1, y quedan 3."],
    [
      "17\r",
      1,
      "Siga así con lo que queda: cada vez, el peso mayor que cabe es un bit a 1; los bits que no salen a 1 son 0.",
    ],
    [
      "13\r",
      0,
      "Busque el peso mayor que cabe en el número, si cabe alguno: ese bit es 1. Réstelo, y siga con lo que queda.",
    ],
    // Un sumando de ejemplo, si hay más de uno.
    ["2-1\r", 2, "Por ejemplo, el «-» vale su código menos el de «0», −3: por 2, suma −6."],
    ["2-0\r", 2, "Sume lo que suma cada carácter; de la suma quedan sus 16 bits menos significativos."],
    ["14660\rz31\r3\r", 0, "El campo tiene N = 1 bit y su bit más alto está en la posición 3."],
    ["14660\rz31\r3\r", 1, "La máscara toma el bit de la posición 3 del valor; los demás quedan a 0."],
    ["14660\rz34\r4\r", 2, "El campo ya empieza en la posición 1: no hace falta bajarlo."],
    [
      "1017\r",
      0,
      "Empieza por 0 y sigue con cifras: se lee en octal, donde cada posición pesa 8 veces lo que la de su derecha. Páselo primero a decimal.",
    ],
    // Cada byte de una letra con tilde, con lo que vale para el programa.
    [
      "2é\r",
      3,
      "Por ejemplo, el byte de «é» que pesa 2 vale su código con signo menos el de «0», −109: por 2, suma −218.",
    ],
    // N de 0 o menos: lo que hace la máscara del programa, no un campo.
    [
      "14660\rz30\r2\r",
      0,
      "N = 0 no es un ancho, pero el programa no lo comprueba: su máscara tiene un bit, y otro más por cada vuelta de un bucle que da N − 1 vueltas; con N = 0 no da ninguna, y la máscara tiene un solo bit. Pos − N = 2: la máscara se desplaza 2 posiciones hacia arriba.",
    ],
    [
      "14660\rz332768\r32768\r",
      0,
      "N = −32768 no es un ancho, pero el programa no lo comprueba: su máscara tiene un bit, y otro más por cada vuelta de un bucle que da N − 1 vueltas; con N = −32768, N − 1 da la vuelta en 16 bits y vale 32767, y la máscara se llena con los 16 bits. Pos − N = 0: la máscara se desplaza 0 posiciones hacia arriba.",
    ],
    // Sin campo no se desplaza nada; y Pos − N da la vuelta en 16 bits.
    [
      "14660\rz30\r-3\r",
      0,
      "N = 0 no es un ancho, pero el programa no lo comprueba: su máscara tiene un bit, y otro más por cada vuelta de un bucle que da N − 1 vueltas; con N = 0 no da ninguna, y la máscara tiene un solo bit. Pos − N = −3, y un desplazamiento así no cabe en los 16 bits: piense qué hace entonces el programa con la máscara.",
    ],
    [
      "14660\rz3-1\r32767\r",
      0,
      "N = −1 no es un ancho, pero el programa no lo comprueba: su máscara tiene un bit, y otro más por cada vuelta de un bucle que da N − 1 vueltas; con N = −1 no da ninguna, y la máscara tiene un solo bit. Pos − N da 32768, que en 16 bits con signo es −32768, y un desplazamiento así no cabe en los 16 bits: piense qué hace entonces el programa con la máscara.",
    ],
    // La vuelta, del lado de la cuenta, como en la explicación.
    ["14660\rz4-17\r", 2, "Cada 16 posiciones son una vuelta entera: equivale a rotar 1 posición a la derecha."],
    [
      "14660\rz4-17\r",
      3,
      // Con una sola posición en total, lo que da es la respuesta: no se dice.
      "Una posición a la derecha: el bit de la posición 1 sale y entra por la 16.",
    ],
  ];
  const sesiones = grabar(casos.map(([teclas]) => teclas));
  casos.forEach(([teclas, i, dice], n) => {
    const hecha = sesiones[n].anotaciones.findLast((a) => a.hecha);
    const pasos = pasosDe(hecha).filter((p) => !p.startsWith("Las posiciones pesan"));
    assert.equal(pasos[i], dice, JSON.stringify(teclas));
  });
});

// Mientras se espera una predicción, el programa ya leyó lo que pedía: la
// explicación no pide teclearlo, y no dice el resultado, que aún no se ve.
test("mientras se espera la predicción, la explicación no pide teclear ni dice el resultado", () => {
  const faltas = [];
  for (const [que, anotaciones] of grabadas("casos")) {
    for (const a of anotaciones.filter(pidePrediccion)) {
      for (const enEjercicios of [false, true]) {
        const texto = mientrasSePredice(a, { enEjercicios }).join(" ");
        // Ningún número salvo los 16 bits: ni el resultado ni lo leído.
        if (/[Tt]eclee/.test(texto) || /\d/.test(texto.replaceAll("16 bits", ""))) faltas.push(`${que}: «${texto}»`);
        if (!/Prediga el resultado y pulse «Comprobar»/.test(texto)) faltas.push(`${que}: no pide la predicción`);
        if (enEjercicios !== /que tecleó la página/.test(texto) && a.opcion <= 4) faltas.push(`${que}: quién tecleó`);
      }
    }
  }
  assert.deepEqual(faltas, []);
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
      const enEjercicios = explicar(a, { ...c, prediciendo: true, tanda: "tecleando" });
      const trasElVeredicto = explicar(a, { ...c, prediciendo: true, tanda: "siguiente" });
      const anuncia = [anuncio(a, primeraVez, false, c.entre), anuncio(a, primeraVez, true, c.entre)];
      const distinto = (x, y) => JSON.stringify(x) !== JSON.stringify(y);
      // Prediciendo, en ejercicios o esperando la predicción, solo si dice
      // otra cosa.
      const dicho = {
        explica,
        ...(distinto(prediciendo, explica) && { prediciendo }),
        ...(distinto(enEjercicios, prediciendo) && { enEjercicios }),
        ...(distinto(trasElVeredicto, enEjercicios) && { trasElVeredicto }),
        ...(pidePrediccion(a) && { esperando: [mientrasSePredice(a), mientrasSePredice(a, { enEjercicios: true })] }),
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
