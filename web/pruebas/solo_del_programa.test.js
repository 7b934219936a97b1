// Lo que deja pasar la página al terminal, sin navegador: node --test.
import assert from "node:assert/strict";
import test from "node:test";

import { Borrado, SoloDelPrograma } from "../fuente/programa/solo_del_programa.js";

const bytes = (texto) => new TextEncoder().encode(texto);

test("pasan el texto, los fines de línea, los retrocesos y el borrado; ningún otro control", () => {
  const casos = [
    ["Digite un número: 12\n", "Digite un número: 12\n"],
    [`${Borrado}1. Digite decimal\n`, `${Borrado}1. Digite decimal\n`],
    // un borrado entero al final pasa en la misma escritura
    [Borrado, Borrado],
    [`ab${Borrado}`, `ab${Borrado}`],
    ["12\b \b3\r\n", "12\b \b3\r\n"],
    ["ñ€😀", "ñ€😀"],
    // CSI, OSC 8 (un enlace), DCS y una respuesta pedida, en C1 y con Esc.
    ["1\u009b2J\u009bH", "12JH"],
    ["\u009d8;;https://x.example/\u009c[Pulse]\u009d8;;\u009c", "8;;https://x.example/[Pulse]8;;"],
    ["\u0090q\u009c\u0080\u009f", "q"],
    ["\u009b6n\u009b10000000S", "6n10000000S"],
    ["\x1b[2J\x1b]8;;h\x07X\x1b[6n", "[2J]8;;hX[6n"],
    ["\x1b[H\x1b[2Jx", "[H[2Jx"], // un borrado a medias no es el del programa
    ["a\x00\x07\t\x0b\x0c\x0e\x1f\x7fb", "ab"],
    ["\u00a0\u00a1", "\u00a0\u00a1"], // justo tras los C1, texto
  ];
  for (const [escrito, pasa] of casos) {
    assert.equal(new SoloDelPrograma().filtrar(bytes(escrito)), pasa, JSON.stringify(escrito));
  }
});

test("un borrado o un carácter partidos entre dos escrituras llegan enteros", () => {
  const todo = bytes(`x${Borrado}ñ\u009by`);
  for (let corte = 0; corte <= todo.length; ++corte) {
    const filtro = new SoloDelPrograma();
    const llegado = filtro.filtrar(todo.slice(0, corte)) + filtro.filtrar(todo.slice(corte));
    assert.equal(llegado, `x${Borrado}ñy`, `partido en el byte ${corte}`);
  }
  // Lo que parecía un borrado y no lo era no se queda esperando.
  const filtro = new SoloDelPrograma();
  assert.equal(filtro.filtrar(bytes("a\x1b[H")), "a");
  assert.equal(filtro.filtrar(bytes("b")), "[Hb");
});

// El borrado que la página reconoce es el que escribe el programa (su
// plataforma lo dice en plataforma.h): cada pantalla empieza por él.
test("el borrado de la página es el que escribe el programa", async () => {
  const { grabar } = await import("./grabadora.js");
  const { Borrado } = await import("../fuente/programa/solo_del_programa.js");
  for (const { pantalla } of grabar(["", "5", "1"]))
    assert.ok(pantalla.startsWith(Borrado), JSON.stringify(pantalla.slice(0, 12)));
});
