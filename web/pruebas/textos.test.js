// Cómo se dicen los números, sin navegador: cada forma, con su caso.
import assert from "node:assert/strict";
import test from "node:test";

import {
  LosDosBytes,
  binarioEnGrupos,
  citar,
  conSignoMenos,
  cuantos,
  cuentaEnPalabras,
  enLista,
  enPalabras,
  hex,
  menos,
  sumaDePesos,
  sumaEnFrase,
} from "../fuente/comun/textos.js";

test("cada número, dicho como toca", () => {
  for (const [dicho, esperado] of [
    [hex(0), "0x0000"],
    [hex(4660), "0x1234"],
    [hex(65535), "0xFFFF"],
    [binarioEnGrupos(4660), "0001 0010 0011 0100"],
    [menos(-3), "−3"],
    [menos(0), "0"],
    [cuantos(1, "bit", "bits"), "1 bit"],
    [cuantos(-1, "posición", "posiciones"), "−1 posición"],
    [cuantos(2, "bit", "bits"), "2 bits"],
    [enPalabras(0), "ninguna posición"],
    [enPalabras(0x8000), "la posición 16"],
    [enPalabras(0xc000), "las posiciones 16 y 15"],
    [enPalabras(0x00f0), "las posiciones 8 a 5"],
    [enPalabras(0x8001), "las posiciones 16 y 1"],
    [enPalabras(0x8005), "las posiciones 16, 3 y 1"],
    [sumaDePesos(0), "Ningún bit está a 1: el valor es 0."],
    [sumaDePesos(32768), "Solo está a 1 el bit de peso 32768."],
    [sumaDePesos(4660), "4660 = 4096 + 512 + 32 + 16 + 4"],
    [sumaEnFrase(5), "Como suma de los pesos de sus bits a 1: 5 = 4 + 1."],
    [sumaEnFrase(0), "Ningún bit está a 1: el valor es 0."],
    [cuentaEnPalabras(0), "0 posiciones: sin rotar"],
    [cuentaEnPalabras(1), "1 posición a la izquierda"],
    [cuentaEnPalabras(-3), "3 posiciones a la derecha"],
    [cuentaEnPalabras(-32768), "32768 posiciones a la derecha"],
    [enLista([]), ""],
    [enLista([7]), "7"],
    [enLista(["a", "b"]), "a y b"],
    [enLista(["a", "b", "c"]), "a, b y c"],
    // Solo el signo de delante pasa a ser el de la tipografía.
    [conSignoMenos("-9"), "−9"],
    [conSignoMenos("9"), "9"],
    [conSignoMenos("1-2"), "1-2"],
    // Lo citado, como mucho con 40 caracteres; lo que sigue, «…».
    [citar("a".repeat(40)), `«${"a".repeat(40)}»`],
    [citar("a".repeat(41)), `«${"a".repeat(40)}…»`],
    // Los dos bytes, como los nombran el panel y la predicción, con la
    // posición de su bit más alto.
    [
      JSON.stringify(LosDosBytes),
      JSON.stringify([
        ["Byte más significativo", 16],
        ["Byte menos significativo", 8],
      ]),
    ],
  ]) {
    assert.equal(dicho, esperado);
  }
});
