// La cola de la página, sin navegador: node --test.
import assert from "node:assert/strict";
import test from "node:test";

import { Cola } from "../fuente/programa/cola.js";

test("da los bytes en el orden en que llegan, también los de antemano", async () => {
  const cola = new Cola();
  cola.poner([0x31, 0x1b]);
  cola.poner(new TextEncoder().encode("ñ"));
  const leidos = [];
  for (let i = 0; i < 4; ++i) leidos.push(await cola.tomar());
  assert.deepEqual(leidos, [0x31, 0x1b, 0xc3, 0xb1]);
  assert.equal(cola.hay(), false);
});

test("una lectura sin bytes espera al siguiente", async () => {
  const cola = new Cola();
  let leido = null;
  const lectura = cola.tomar().then((byte) => (leido = byte));
  await Promise.resolve();
  assert.equal(leido, null);
  cola.poner([0x71, 0x72]);
  await lectura;
  assert.equal(leido, 0x71);
  assert.equal(cola.hay(), true); // la r sigue esperando
  assert.equal(await cola.tomar(), 0x72);
});

test("hay() dice si una secuencia ya llegó entera: un Esc solo se decide en el acto", () => {
  const cola = new Cola();
  cola.poner([0x1b, 0x5b, 0x41]);
  assert.equal(cola.hay(), true);
  const sola = new Cola();
  sola.poner([0x1b]);
  sola.tomar();
  assert.equal(sola.hay(), false);
});

test("detenida, no da nada, ni lo que ya llegó; al seguir, lo da en su orden", async () => {
  const cola = new Cola();
  cola.poner([0x20, 0x35]);
  cola.detener();
  assert.equal(cola.hay(), false);
  let leido = null;
  const lectura = cola.tomar().then((byte) => (leido = byte));
  cola.poner([0x36]);
  await Promise.resolve();
  assert.equal(leido, null);
  cola.seguir();
  await lectura;
  assert.equal(leido, 0x20);
  assert.deepEqual([await cola.tomar(), await cola.tomar()], [0x35, 0x36]);
});

test("cerrada, tras sus bytes da Ctrl-D sin esperar, también a una lectura que ya esperaba", async () => {
  const cola = new Cola();
  cola.poner([0x32]);
  cola.cerrar();
  assert.deepEqual([await cola.tomar(), await cola.tomar(), await cola.tomar()], [0x32, 4, 4]);
  const otra = new Cola();
  const lectura = otra.tomar();
  otra.cerrar();
  assert.equal(await lectura, 4);
  // Detenida, ni siquiera eso: el fin espera a que siga.
  const detenida = new Cola();
  detenida.cerrar();
  detenida.detener();
  let leido = null;
  const espera = detenida.tomar().then((b) => (leido = b));
  await Promise.resolve();
  assert.equal(leido, null);
  detenida.seguir();
  await espera;
  assert.equal(leido, 4);
});

test("una lectura que espera sigue esperando si no llega nada: ni bytes vacíos ni seguir la despiertan", async () => {
  const cola = new Cola();
  let leido = null;
  const lectura = cola.tomar().then((byte) => (leido = byte));
  cola.poner([]);
  cola.detener();
  cola.seguir();
  await Promise.resolve();
  assert.equal(leido, null);
  cola.poner([0x33]);
  await lectura;
  assert.equal(leido, 0x33);
});
