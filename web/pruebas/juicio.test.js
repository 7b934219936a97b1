// Cómo se lee una predicción y qué se dice de ella, sin navegador.
import assert from "node:assert/strict";
import test from "node:test";

import {
  FaltaElDecimal,
  FaltanLosBits,
  NoEsUnDecimal,
  NoSonBits,
  leerBits,
  leerDecimal,
  loDado,
  veredictoDeBits,
  veredictoDecimal,
} from "../fuente/practica/juicio.js";

test("un valor en decimal se compara como número", () => {
  for (const [texto, texto_del_veredicto] of [
    ["422", "Bien: el programa da 422."],
    ["0422", "Bien: el programa da 422."],
    ["+422", "Bien: el programa da 422."],
    [" 422 ", "Bien: el programa da 422."],
    ["\t000000000000000000000422\n", "Bien: el programa da 422."],
    ["421", "Ha predicho 421; el programa da 422."],
    ["-422", "Ha predicho −422; el programa da 422."],
    ["−422", "Ha predicho −422; el programa da 422."],
    ["4220000000000000000000", "Ha predicho 4220000000000000000000; el programa da 422."],
    ["0", "Ha predicho 0; el programa da 422."],
    ["-0", "Ha predicho 0; el programa da 422."],
  ]) {
    const leido = leerDecimal(texto);
    assert.notEqual(leido, null, texto);
    assert.equal(veredictoDecimal(leido, 422, texto).texto, texto_del_veredicto, texto);
  }
  // Los bits del resultado, escritos donde va el decimal: se dice; otros
  // unos y ceros son un decimal como otro cualquiera.
  for (const [texto, resultado, dice] of [
    [
      "110100110",
      422,
      "Ha predicho 110100110; el programa da 422. Leído en binario, 110100110 vale 422: aquí se pide el valor en decimal.",
    ],
    [
      " 0000000110100110 ",
      422,
      "Ha predicho 110100110; el programa da 422. Leído en binario, 0000000110100110 vale 422: aquí se pide el valor en decimal.",
    ],
    ["10", 2, "Ha predicho 10; el programa da 2. Leído en binario, 10 vale 2: aquí se pide el valor en decimal."],
    ["110100111", 422, "Ha predicho 110100111; el programa da 422."],
    ["1101001102", 422, "Ha predicho 1101001102; el programa da 422."],
    ["1", 1, "Bien: el programa da 1."],
  ])
    assert.equal(veredictoDecimal(leerDecimal(texto), resultado, texto).texto, dice, texto);
  for (const texto of ["", "  ", "42a", "4 22", "422.", "4,22", "0x1A6", "+-4", "--4", "4−22", "42−"]) {
    assert.equal(leerDecimal(texto), null, JSON.stringify(texto));
  }
});

test("16 bits tecleados, con blancos o sin ellos", () => {
  assert.equal(leerBits("0001 0010 0011 0100"), "0001001000110100");
  assert.equal(leerBits(" 0001001000110100 "), "0001001000110100");
  for (const texto of ["", "0101", "00010010001101001", "0001 0010 0011 010x", "2001001000110100"]) {
    assert.equal(leerBits(texto), null, texto);
  }
});

test("el veredicto de 16 bits nombra las posiciones distintas, de la 16 a la 1", () => {
  for (const [bits, resultado, distintas, texto] of [
    ["0001001000110100", 4660, [], "Los 16 bits están bien."],
    ["0001001000110101", 4660, [1], "1 de los 16 bits es distinto: el de la posición 1."],
    ["1001001000110100", 4660, [16], "1 de los 16 bits es distinto: el de la posición 16."],
    [
      "0000000000000000",
      0b1000000000000011,
      [16, 2, 1],
      "3 de los 16 bits son distintos: los de las posiciones 16, 2 y 1.",
    ],
    [
      "1111111111111111",
      0,
      [16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1],
      "16 de los 16 bits son distintos: los de las posiciones 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2 y 1.",
    ],
  ]) {
    const juicio = veredictoDeBits(bits, resultado);
    assert.deepEqual(juicio, { acierto: distintas.length === 0, distintas, texto }, bits);
  }
});

// Solo se juzga lo que el estudiante dio: nada (o solo blancos) pide una
// respuesta; 16 ceros dados a propósito sí se juzgan.
test("lo que no es una respuesta no se juzga", () => {
  for (const [enDecimal, texto, dado] of [
    [false, "", { falta: FaltanLosBits }],
    [false, "     ", { falta: FaltanLosBits }],
    [false, "1111 0000 1111 00001", { falta: NoSonBits }],
    [false, "0000 0000 0000 0000", { bits: "0000000000000000", predicho: 0n }],
    [false, "1111000011110000", { bits: "1111000011110000", predicho: 61680n }],
    [true, "", { falta: FaltaElDecimal }],
    [true, " \t", { falta: FaltaElDecimal }],
    [true, "30a", { falta: NoEsUnDecimal }],
    [true, "0", { predicho: 0n }],
    [true, "-5", { predicho: -5n }],
  ]) {
    assert.deepEqual(loDado(enDecimal, texto), dado, JSON.stringify([enDecimal, texto]));
  }
  // Lo que se dice de lo que no se lee, como lo lee el estudiante.
  assert.deepEqual(
    [NoSonBits, NoEsUnDecimal],
    [
      "Lo tecleado no son 16 bits: escriba 16 cifras 0 o 1 (puede separarlas con espacios), o use los botones.",
      "Escriba un número entero en decimal, con sus cifras y, si quiere, un signo delante (por ejemplo, 422), y pulse «Comprobar».",
    ],
  );
});
