// Lo que ayuda a aprender de una predicción, en la página de verdad: una
// equivocada que es un error de siempre dice cuál es y la regla que vale (lo
// calcula el programa: otra entrada, sin verse, o sus operaciones), y aún
// marca las posiciones; la que no es ninguno, solo las posiciones. Lo
// predicho, de la aritmética de la prueba. Cuán seguro se estaba, y «Paso a
// paso», con el teclado solo.
import assert from "node:assert/strict";
import { test } from "node:test";
import { pathToFileURL } from "node:url";

import { cerrarPagina, entorno, esperar, esperarTexto, nuevaPagina, teclear } from "./navegador.js";
import { carpeta, unFichero } from "./lugares.js";

const e = entorno(carpeta);
const bits = (n) => n.toString(2).padStart(16, "0");
const con4660 = "14660\rz"; // antes de predecir

// Una ejecución nueva: las teclas de antes, «Predecir», y las de la opción,
// hasta que la página pregunta.
async function aLaPregunta(pagina, antes, teclas, direccion = e.direccion) {
  await pagina.goto(direccion);
  await esperarTexto(pagina, "terminar");
  await teclear(pagina, antes);
  await esperarTexto(pagina, "terminar");
  await pagina.click("#predecir");
  await pagina.focus(".xterm-helper-textarea");
  await teclear(pagina, teclas);
  await esperar(
    () => pagina.$eval("#prediccion", (s) => !s.hidden),
    `la pregunta tras ${JSON.stringify(antes + teclas)}`,
  );
}

// [teclas antes de predecir, las de la opción, lo predicho (número), el
// principio del veredicto]
const casos = [
  [
    "",
    "1017\r",
    17,
    "Eso da leer el número en decimal: uno que empieza por 0 y sigue con cifras se lee en octal, y este vale 15.",
  ],
  [
    "",
    "10x1F\r",
    0,
    "Eso es quedarse con el 0 del principio: con 0x (o 0X) delante, el número se lee en hexadecimal, y este vale 31.",
  ],
  [
    "",
    "1-5\r",
    32768 + 5,
    "Eso es el signo en el bit de la posición 16 y la magnitud en los demás: el programa guarda un número negativo en complemento a dos, que sin signo vale 65531.",
  ],
  [
    "",
    "170000\r",
    65535,
    "Eso es 65535, el mayor valor de 16 bits: un número que no cabe no se queda en el mayor, sino en sus 16 bits menos significativos, que valen 4464.",
  ],
  ["", "14660\r", 0x2c48, "Eso son los bits en orden inverso"],
  ["", "21011\r", 13, "Eso da leer la cadena al revés: el último carácter es el de peso 1."],
  [
    "",
    `2${"10"}${"0".repeat(15)}1\r`,
    32768,
    "Eso da contar los 16 primeros caracteres: el programa cuenta los 16 últimos.",
  ],
  ["", "21a1\r", 7, "Eso da contar como 1 cada carácter que no es 0 ni 1"],
  ["", "21a1\r", 3, "Eso da saltarse los caracteres que no son 0 ni 1"],
  // Sin ningún 0 ni 1, saltárselos deja la cadena vacía: el programa la lee
  // con la entrada acabada, y «Comprobar» contesta siempre.
  ["", "2a\r", 0, "Eso da saltarse los caracteres que no son 0 ni 1"],
  ["", "2xyz\r", 0, "Eso da saltarse los caracteres que no son 0 ni 1"],
  ["", "2é\r", 0, "Eso da saltarse los caracteres que no son 0 ni 1"],
  ["", "22\r", 5, "Ha predicho 5; el programa da 2."],
  ["", "2xyz\r", 1, "Ha predicho 1; el programa da 508."],
  // N = 3 bits que acaban en la posición 10 de 4660 dan 4.
  [con4660, "33\r10\r", 0, "Eso da cambiar N y la posición"],
  [con4660, "33\r10\r", 1 << 9, "Eso es el campo en su sitio"],
  [con4660, "33\r10\r", 3, "Eso da contar las posiciones desde la izquierda"],
  [con4660, "33\r10\r", 2, "Eso da contar las posiciones desde 0"],
  [con4660, "33\r10\r", 1, "Eso da un campo que empieza en la posición"],
  // 40000 rotado 3 posiciones a la izquierda da 57860.
  [
    "140000\rz",
    "43\r",
    40000 >> 3,
    "Eso da rotar 3 posiciones a la derecha: una cuenta positiva rota a la izquierda, y una negativa, a la derecha.",
  ],
  ["140000\rz", "43\r", (40000 << 3) % 65536, "Eso es desplazar, con ceros que entran"],
  [con4660, "5", 65535 - 4660, "Eso es complementar cada bit"],
  [con4660, "5", 0x482c, "Eso es el espejo de cada byte por separado"],
  [con4660, "6", 4660, "Eso es el valor sin cambiar"],
  [con4660, "6", 0x12, "Eso es solo el byte más significativo"],
  [con4660, "6", 0x34, "Eso es solo el byte menos significativo"],
  [con4660, "6", 0x2143, "Eso es intercambiar las dos mitades de cada byte"],
  // Los que se confunden con otra opción, cada peso el doble, y los bits
  // que sí están con la posición por debajo de N.
  [con4660, "5", 0x3412, "Eso es intercambiar los bytes, lo de la opción 6"],
  [con4660, "6", 0x2c48, "Eso es el espejo de los 16 bits, lo de la opción 5"],
  ["", "14660\r", 2330, "Eso da contar cada peso el doble: la posición 1 pesa 1"],
  ["", "21011\r", 22, "Eso da contar cada peso el doble: el último carácter pesa 1"],
  [con4660, "35\r3\r", 4660 & 7, "Eso da tomar los bits que sí están en el valor, de la posición 3 a la 1"],
  // 40000 no cabe en 15 bits: no hay signo y magnitud que confundir.
  ["", "1-40000\r", 40000, "9 de los 16 bits son distintos"],
  // −0 es 0: no es un número negativo, y no hay signo y magnitud que confundir.
  ["", "1-0\r", 32768, "1 de los 16 bits es distinto: el de la posición 16."],
  // Ningún error de siempre: solo lo distinto.
  [con4660, "5", 1, "6 de los 16 bits son distintos"],
  ["", "21011\r", 12, "Ha predicho 12; el programa da 11."],
];

test("cada error de siempre, con su frase y su regla; y lo que no es ninguno, solo lo distinto", async () => {
  const pagina = await nuevaPagina(e.navegador);
  await pagina.setViewport({ width: 1280, height: 900 });
  const faltas = [];
  for (const [antes, teclas, predicho, dice] of casos) {
    await aLaPregunta(pagina, antes, teclas);
    const enDecimal = await pagina.$eval("#con-decimal", (d) => !d.hidden);
    await pagina.type(enDecimal ? "#valor-predicho" : "#bits-tecleados", enDecimal ? `${predicho}` : bits(predicho));
    await pagina.click("#comprobar");
    await esperar(() => pagina.$eval("#veredicto", (v) => v.textContent !== ""), "el veredicto");
    const veredicto = await pagina.$eval("#veredicto", (v) => v.textContent);
    const caso = `${JSON.stringify(teclas)} con ${predicho}`;
    if (!veredicto.startsWith(dice)) faltas.push(`${caso}: dice «${veredicto}»`);
    // Tras la frase, lo distinto, como siempre.
    if (!enDecimal && !/\d+ de los 16 bits (es|son) distint/.test(veredicto))
      faltas.push(`${caso}: no marca las posiciones: ${veredicto}`);
    if (!enDecimal && (await pagina.$$(".bit-predicho.mal")).length === 0)
      faltas.push(`${caso}: ninguna celda marcada`);
  }
  assert.deepEqual(faltas, []);
  await cerrarPagina(pagina);
});

// Con el teclado: «Seguro», los 16 bits de 1 (mal, salvo por azar) e Intro.
async function seguroYMal(pagina) {
  await pagina.focus('input[name="seguridad"][value="seguro"]');
  await pagina.keyboard.press("Space");
  await pagina.focus("#bits-tecleados");
  await pagina.keyboard.type(bits(1));
  await pagina.keyboard.press("Enter");
}

// Cuán seguro está, con el teclado solo: un error dado por seguro se dice con
// amabilidad, uno adivinado no; y al acabar unos ejercicios se dice en qué
// opciones estuvieron los errores dados por seguros.
test("la seguridad de la predicción, con el teclado: el error seguro se dice, y el final de los ejercicios lo cuenta", async () => {
  const amable = "Lo dio por seguro y no era así";
  const pagina = await nuevaPagina(e.navegador);
  await pagina.setViewport({ width: 1280, height: 900 });
  for (const [flechas, dice] of [
    [["ArrowLeft"], true], // de «Creo que sí» a «Seguro»
    [["ArrowRight"], false], // a «Lo adivino»
  ]) {
    await aLaPregunta(pagina, con4660, "5");
    await pagina.focus('input[name="seguridad"][value="creo"]');
    await pagina.keyboard.press("Space");
    for (const tecla of flechas) await pagina.keyboard.press(tecla);
    await pagina.focus("#bits-tecleados");
    await pagina.keyboard.type(bits(1));
    await pagina.keyboard.press("Enter");
    await esperar(() => pagina.$eval("#veredicto", (v) => v.textContent !== ""), "el veredicto");
    const veredicto = await pagina.$eval("#veredicto", (v) => v.textContent);
    assert.equal(veredicto.includes(amable), dice, veredicto);
  }
  // La última tarea de unos ejercicios de la opción 5, dada por segura y mal.
  await pagina.goto(`${e.direccion}#ejercicios=1&opciones=5&hechas=7&aciertos=0`);
  await esperar(() => pagina.$eval("#prediccion", (s) => !s.hidden), "la pregunta de la última tarea");
  await seguroYMal(pagina);
  await esperar(() => pagina.$eval("#cuenta-de-aciertos", (c) => c.textContent.startsWith("Ha terminado")), "el final");
  assert.match(
    await pagina.$eval("#cuenta-de-aciertos", (c) => c.textContent),
    /El error que dio por seguro fue en la opción 5: vale la pena repasarla\./,
  );
  await cerrarPagina(pagina);
});

// Los pasos, uno a uno con Intro, hasta que no quedan: ninguno dice el
// resultado (ni sus 16 bits, ni en grupos, ni el decimal de la opción 2). En
// unos ejercicios, una opción que vuelve da un paso menos.
test("«Paso a paso» da los pasos de uno en uno, sin decir el resultado, y menos cuando la opción vuelve", async () => {
  const pagina = await nuevaPagina(e.navegador);
  await pagina.setViewport({ width: 1280, height: 900 });
  const todosLosPasos = async () => {
    await pagina.focus("#paso");
    for (let i = 0; i < 30 && (await pagina.$eval("#paso", (b) => b.getAttribute("aria-disabled"))) !== "true"; ++i) {
      await pagina.keyboard.press("Enter");
    }
    return pagina.$$eval("#pasos li", (l) => l.map((x) => x.textContent));
  };
  const rotada = ((4660 >> 3) | ((4660 & 7) << 13)) % 65536;
  const faltas = [];
  for (const [antes, teclas, resultado, cuantos] of [
    // Los pesos, dos pasos con el valor y el método: el resto, quien predice.
    ["", "14660\r", 4660, 4],
    ["", "21011\r", 11, 4],
    [con4660, "34\r8\r", (4660 >> 4) & 15, 3],
    [con4660, "4-3\r", rotada, 4],
    [con4660, "5", 0x2c48, 9],
    [con4660, "6", 0x3412, 3],
  ]) {
    await aLaPregunta(pagina, antes, teclas);
    const pasos = await todosLosPasos();
    const caso = JSON.stringify(antes + teclas);
    if (pasos.length !== cuantos) faltas.push(`${caso}: ${pasos.length} pasos y no ${cuantos}: ${pasos.join(" | ")}`);
    const dicen = teclas.startsWith("2")
      ? [new RegExp(`(^|[^0-9])${resultado}([^0-9]|$)`)]
      : [bits(resultado), bits(resultado).match(/.{4}/g).join(" ")];
    for (const d of dicen)
      if (pasos.some((p) => (typeof d === "string" ? p.includes(d) : d.test(p))))
        faltas.push(`${caso}: un paso dice el resultado (${d})`);
  }
  assert.deepEqual(faltas, []);
  for (const [hechas, cuantos] of [
    [0, 9],
    [1, 8],
  ]) {
    await pagina.goto("about:blank");
    await pagina.goto(`${e.direccion}#ejercicios=1&opciones=5&hechas=${hechas}&aciertos=0`);
    await esperar(() => pagina.$eval("#prediccion", (s) => !s.hidden), "la pregunta");
    assert.equal((await todosLosPasos()).length, cuantos, `con ${hechas} hechas`);
  }
  await cerrarPagina(pagina);
});

// En el fichero solo, abierto desde el disco, el programa también da lo que
// da cada error: sus operaciones y sus ejecuciones sin ver van dentro.
test("en el fichero solo, desde el disco, también se dice el error", async () => {
  const pagina = await nuevaPagina(e.navegador);
  await aLaPregunta(pagina, con4660, "33\r10\r", pathToFileURL(unFichero).href);
  await pagina.type("#bits-tecleados", bits(3));
  await pagina.click("#comprobar");
  await esperar(() => pagina.$eval("#veredicto", (v) => v.textContent !== ""), "el veredicto");
  assert.match(
    await pagina.$eval("#veredicto", (v) => v.textContent),
    /^Eso da contar las posiciones desde la izquierda/,
  );
  await cerrarPagina(pagina);
});

// Los errores dados por seguros van en la dirección, como el avance: al
// recargar a medias, la cuenta y el final siguen siendo verdad.
test("los errores dados por seguros siguen en la cuenta tras recargar", async () => {
  const pagina = await nuevaPagina(e.navegador);
  await pagina.goto(`${e.direccion}#ejercicios=1&opciones=5`);
  await esperar(() => pagina.$eval("#prediccion", (s) => !s.hidden), "la pregunta");
  await seguroYMal(pagina);
  await esperar(() => pagina.$eval("#cuenta-de-aciertos", (c) => c.textContent !== ""), "la cuenta");
  assert.equal(
    await pagina.evaluate(() => location.hash),
    "#ejercicios=1&opciones=5&hechas=1&aciertos=0&seguros=5&respuestas=s&pasos=0&errores=-",
  );
  await pagina.reload();
  await esperar(() => pagina.$eval("#prediccion", (s) => !s.hidden), "la pregunta tras recargar");
  assert.equal(
    await pagina.$eval("#cuenta-de-aciertos", (c) => c.textContent),
    "Aciertos: 0 de 1. Un error con «Seguro».",
  );
  await cerrarPagina(pagina);
});
