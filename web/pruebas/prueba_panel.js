// El panel de los bits en una sesión por las seis opciones, en un ordenador
// y en un teléfono de 360 px: en cada paso, sus filas (los bits, las
// posiciones marcadas) y lo que dice la explicación; y la casilla que lo
// quita. Los valores esperados salen de la aritmética, no de la página.
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { describe, test } from "node:test";

import { cerrarPagina, entorno, esperar, esperarTexto, nuevaPagina, panel, teclear } from "./navegador.js";
import { Telefono, capturas, carpeta } from "./lugares.js";

// Donde queda la imagen del panel para el README (doc/panel.png sale de aquí).
const e = entorno(carpeta);

const b16 = (v) => v.toString(2).padStart(16, "0");
const rotr = (v, k) => ((v >>> k) | (v << (16 - k))) & 0xffff;

// Cada paso: lo que se teclea y lo que debe verse después en el panel (en
// un teléfono las líneas del terminal se parten: se espera al panel).
const v = 4660;
const rotl = (v, k) => rotr(v, 16 - k);
const pasos = [
  { teclas: "", filas: [["valor", b16(0), []]], dice: ["El valor actual es 0 ", "Pulse una tecla del 1 al 6"] },
  { teclas: "1", filas: [["valor", b16(0), []]], dice: ["Teclee un número en decimal", "017 vale 15"] },
  {
    teclas: "4660\r",
    filas: [["valor", b16(v), []]],
    dice: ["El valor actual es ahora 4660 (0001 0010 0011 0100, 0x1234)", "4660 = 4096 + 512 + 32 + 16 + 4"],
  },
  {
    teclas: "z2",
    filas: [["valor", b16(v), []]],
    dice: ["su código menos el de «0»", "solo cuentan los 16 últimos"],
  },
  { teclas: "1a\r", filas: [["valor", b16(51), []]], dice: ["Se leyeron 2 caracteres", "El valor actual es ahora 51"] },
  { teclas: "z14660\rz3", filas: [["valor", b16(v), []]], dice: ["comparten N"] },
  {
    teclas: "4\r8\r",
    filas: [
      ["valor", b16(v), [8, 7, 6, 5]],
      ["resultado", b16((v >> 4) & 0xf), [4, 3, 2, 1]],
    ],
    dice: ["El campo ocupa las posiciones 8 a 5 del valor", "el campo vale 3", "El valor actual no cambia."],
    captura: true,
  },
  { teclas: "z4", filas: [["valor", b16(v), []]], dice: ["positivo, a la izquierda", "ahora vale 4"] },
  {
    teclas: "-3\r",
    filas: [
      ["valor", b16(v), [3, 2, 1]],
      ["izquierda", b16(rotl(v, 1)), []],
      ["derecha", b16(rotr(v, 1)), []],
      ["resultado", b16(rotr(v, 3)), [16, 15, 14]],
    ],
    dice: ["rotado 3 posiciones a la derecha", "salen por un extremo", "de qué posición viene su bit"],
  },
  {
    teclas: "z5",
    filas: [
      ["valor", b16(v), []],
      ["resultado", "0010110001001000", []],
    ],
    dice: ["como en un espejo", "los 5 unos siguen siendo unos"],
  },
  {
    teclas: "z6",
    filas: [
      ["valor", b16(v), []],
      ["alto", b16(0x12), []],
      ["bajo", b16(0x34), []],
      ["resultado", b16(0x3412), []],
    ],
    dice: ["vale 18", "vale 52", "13330"],
  },
  {
    teclas: "z1abc\r",
    filas: [["valor", b16(v), []]],
    dice: ["no empieza por una cifra", "queda bloqueada hasta el final"],
  },
];

async function comprobar(pagina, paso) {
  await esperar(async () => {
    const { filas, texto } = await panel(pagina);
    const vistas = filas.map((f) => [f.nombre, f.bits, f.marcadas]);
    return JSON.stringify(vistas) === JSON.stringify(paso.filas) && paso.dice.every((t) => texto.includes(t));
  }, `el panel tras «${paso.teclas}»`).catch(async (error) => {
    const { filas, texto } = await panel(pagina);
    assert.deepEqual(
      { filas: filas.map((f) => [f.nombre, f.bits, f.marcadas]), texto },
      { filas: paso.filas, texto: paso.dice.join(" … ") },
      error.message,
    );
  });
}

for (const [nombre, pantalla] of [
  ["un ordenador", { width: 1400, height: 900 }],
  ["un teléfono de 360 px", Telefono],
  ["un teléfono de 320 px", { width: 320, height: 640, isMobile: true, hasTouch: true }],
]) {
  describe(`el panel de los bits en ${nombre}`, () => {
    test("sigue al programa por las seis opciones y explica cada una", async () => {
      const pagina = await nuevaPagina(e.navegador);
      await pagina.setViewport(pantalla);
      await pagina.goto(e.direccion);
      for (const paso of pasos) {
        await teclear(pagina, paso.teclas);
        await comprobar(pagina, paso);
        if (paso.captura && pantalla.width > 1000) {
          mkdirSync(capturas, { recursive: true });
          await (await pagina.$("#espacio")).screenshot({ path: join(capturas, "panel.png") });
        }
      }
      // Nada más ancho que la pantalla, ni siquiera el panel; las teclas de
      // pantalla, todas dentro de su ancho.
      assert.equal(
        await pagina.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth),
        0,
      );
      const fuera = await pagina.$$eval("#teclas button", (teclas) =>
        teclas.filter((t) => t.getBoundingClientRect().right > window.innerWidth).map((t) => t.textContent),
      );
      assert.deepEqual(fuera, []);
      await cerrarPagina(pagina);
    });

    test("la casilla lo quita y lo devuelve; el programa sigue igual", async () => {
      const pagina = await nuevaPagina(e.navegador);
      await pagina.setViewport(pantalla);
      await pagina.goto(e.direccion);
      await esperarTexto(pagina, "terminar");
      assert.equal((await panel(pagina)).visible, true);
      await pagina.click("#con-panel");
      assert.equal((await panel(pagina)).visible, false);
      await pagina.click("#terminal");
      await teclear(pagina, "5");
      await esperarTexto(pagina, "Se invierten todos los bits:");
      await pagina.click("#con-panel");
      const { visible, filas } = await panel(pagina);
      assert.equal(visible, true);
      assert.deepEqual(
        filas.map((f) => f.nombre),
        ["valor", "resultado"],
      );
      await cerrarPagina(pagina);
    });
  });
}

// Un lector de pantalla lo lee como texto: cada fila dice su valor en
// binario, y cada celda su posición, su peso, su bit y si está marcada.
test("el panel se lee como texto", async () => {
  const pagina = await nuevaPagina(e.navegador);
  await pagina.goto(e.direccion);
  await teclear(pagina, "14660\rz34\r8\r");
  await esperarTexto(pagina, "(4 a 16): 8");
  const arbol = await pagina.accessibility.snapshot({
    root: await pagina.$("#panel"),
    interestingOnly: false,
  });
  const textos = [];
  const recorrer = (nodo) => {
    if (nodo.name) textos.push(nodo.name);
    for (const hijo of nodo.children ?? []) recorrer(hijo);
  };
  recorrer(arbol);
  const todo = textos.join(" | ");
  for (const parte of [
    "en binario 0001 0010 0011 0100; marcadas: las posiciones 8 a 5",
    "posición 8, peso 128: 0, marcado",
    "posición 3, peso 4: 1",
    "Byte más significativo",
  ]) {
    assert.ok(todo.includes(parte), `falta «${parte}» en: ${todo.slice(0, 400)}`);
  }
  await cerrarPagina(pagina);
});

// Cada fila enseña solo lo suyo: el origen de los bits donde cambian de
// sitio, las cifras hexadecimales y la suma de los pesos con el valor de las
// opciones 1 y 2 y del menú; lo de la fila que se vio antes no queda a la
// vista al volver al menú ni al pasar a otra opción.
test("cada fila enseña solo lo suyo, también tras otra opción", async () => {
  const pagina = await nuevaPagina(e.navegador);
  await pagina.goto(e.direccion);
  await esperarTexto(pagina, "terminar");
  const vistas = () =>
    pagina.$$eval(".fila-de-bits:not([hidden])", (filas) =>
      filas.map((f) => {
        const se = (selector) => [...f.querySelectorAll(selector)].filter((x) => x.checkVisibility()).length;
        return [f.dataset.nombre, se(".origen"), se(".cifra"), se(".suma")];
      }),
    );
  const conPesos = ["valor", 0, 4, 1];
  const soloBits = (nombre) => [nombre, 0, 0, 0];
  const conOrigen = (nombre) => [nombre, 16, 0, 0];
  for (const [teclas, hasta, esperadas] of [
    ["6", "Intercambio", [soloBits("valor"), conOrigen("alto"), conOrigen("bajo"), conOrigen("resultado")]],
    ["z", "terminar", [conPesos]],
    ["3", "(1 a 16)", [soloBits("valor")]],
    ["4\r8\r", "(4 a 16): 8", [soloBits("valor"), soloBits("resultado")]],
    [
      "z4-3\r",
      "izquierda:-3",
      [soloBits("valor"), conOrigen("izquierda"), conOrigen("derecha"), conOrigen("resultado")],
    ],
    ["z3", "(1 a 16)", [soloBits("valor")]],
    ["4\r8\r", "(4 a 16): 8", [soloBits("valor"), soloBits("resultado")]],
    ["z1", "65536):", [conPesos]],
  ]) {
    await teclear(pagina, teclas);
    await esperarTexto(pagina, hasta);
    // Se espera al panel, que se dibuja tras el terminal; si no llega, la
    // comparación dice qué se ve.
    await esperar(async () => JSON.stringify(await vistas()) === JSON.stringify(esperadas), teclas).catch(() => {});
    assert.deepEqual(await vistas(), esperadas, `tras ${JSON.stringify(teclas)}`);
  }
  await cerrarPagina(pagina);
});

// Una explicación nueva cambia el texto de los párrafos que ya están: un
// lector de pantalla que lee uno no lo pierde, y el navegador no los vuelve
// a hacer con cada tecla.
test("la explicación cambia en sus mismos párrafos", async () => {
  const pagina = await nuevaPagina(e.navegador);
  await pagina.goto(e.direccion);
  await esperarTexto(pagina, "terminar");
  const primero = await pagina.$("#parrafos p");
  const antes = await primero.evaluate((p) => p.textContent);
  await teclear(pagina, "3");
  await esperarTexto(pagina, "(1 a 16)");
  await esperar(() => primero.evaluate((p, antes) => p.textContent !== antes, antes), "la explicación de la opción 3");
  assert.equal(await primero.evaluate((p) => p.isConnected), true);
  await cerrarPagina(pagina);
});

// De dónde viene el bit de cada celda y el título de cada fila, como se ven
// y como se leen; lo esperado sale de la aritmética de las posiciones.
test("cada celda dice de qué posición viene su bit, y cada fila qué es", async () => {
  const pagina = await nuevaPagina(e.navegador);
  await pagina.goto(e.direccion);
  await esperarTexto(pagina, "terminar");
  const filaVista = (nombre) =>
    pagina.$eval(`.fila-de-bits[data-nombre="${nombre}"]`, (f) => ({
      titulo: f.querySelector(".titulo").textContent,
      origenes: [...f.querySelectorAll(".celda")].map((c) => [
        c.querySelector(".origen").textContent,
        c.getAttribute("aria-label"),
      ]),
    }));
  const de = (p, q) => [q === null ? "entra" : `de ${q}`, q === null ? ", entra un 0" : `, viene de la posición ${q}`];
  const posiciones = Array.from({ length: 16 }, (_, i) => 16 - i);
  for (const [teclas, hasta, nombre, titulo, origen] of [
    ["14660\rz4-3\r", "izquierda:-3", "resultado", "Rotado 3 posiciones a la derecha", (p) => ((p + 2) % 16) + 1],
    ["z4-3\r", "izquierda:-3", "izquierda", "Rotado 1 posición a la izquierda", (p) => ((p + 14) % 16) + 1],
    ["z417\r", "izquierda:17", "resultado", "Rotado 17 posiciones a la izquierda", (p) => ((p + 14) % 16) + 1],
    ["z5", "Se invierten", "resultado", "En espejo", (p) => 17 - p],
    [
      "z6",
      "Intercambio",
      "alto",
      "Byte más significativo, desplazado a las posiciones 8 a 1",
      (p) => (p <= 8 ? p + 8 : null),
    ],
    ["z6", "Intercambio", "bajo", "Byte menos significativo", (p) => (p <= 8 ? p : null)],
    ["z6", "Intercambio", "resultado", "Los bytes intercambiados", (p) => (p <= 8 ? p + 8 : p - 8)],
  ]) {
    await teclear(pagina, teclas);
    await esperarTexto(pagina, hasta);
    await esperar(
      async () => (await pagina.$(`.fila-de-bits[data-nombre="${nombre}"]:not([hidden])`)) !== null,
      nombre,
    );
    const vista = await filaVista(nombre);
    assert.equal(vista.titulo, titulo);
    posiciones.forEach((p, i) => {
      const [texto, etiqueta] = vista.origenes[i];
      const [esperado, dicho] = de(p, origen(p));
      assert.equal(texto, esperado, `${titulo}, posición ${p}`);
      assert.ok(etiqueta.includes(dicho), `${titulo}, posición ${p}: ${etiqueta}`);
    });
  }
  await cerrarPagina(pagina);
});

// Sin programa en marcha, el panel no habla de él: tras un final, las filas
// se quedan con lo último que guardó (un guion pegado que acaba el programa
// con 4660 ya guardado), y con un enlace que no vale no hay filas ni nada
// de un programa, solo por qué no se ejecuta.
test("sin programa, el panel no habla de él", async () => {
  const pagina = await nuevaPagina(e.navegador);
  await pagina.setViewport({ width: 1280, height: 900 });
  await pagina.goto(`${e.direccion}#guion=14660%0D3%0D4%0D8%0D`);
  await esperar(() => pagina.$eval("#fin", (f) => !f.hidden), "el final");
  await esperar(
    async () => (await panel(pagina)).filas[0]?.bits === (4660).toString(2).padStart(16, "0"),
    "el valor que guardó",
  );
  const acabado = await panel(pagina);
  assert.match(acabado.texto, /^El programa ha terminado\./);
  assert.doesNotMatch(acabado.texto, /Pulse una tecla del 1 al 6|El valor actual es/);
  await pagina.goto(`${e.direccion}#ejercicios=1&hechas=9`);
  await esperar(async () => /No se ha ejecutado nada\.$/.test((await panel(pagina)).texto), "por qué no se ejecuta");
  const malo = await panel(pagina);
  assert.deepEqual(malo.filas, []);
  assert.doesNotMatch(malo.texto, /valor actual|Pulse una tecla/i);
  await cerrarPagina(pagina);
});
