// bits16 en un navegador de verdad: la página servida en 127.0.0.1, Chromium
// sin cabeza y teclas de verdad en su terminal. Las pantallas son las de la
// misma tabla que las pruebas de Linux y de Windows (PANTALLAS, en JSON).
import assert from "node:assert/strict";
import { readdirSync } from "node:fs";
import { join } from "node:path";
import { describe, test } from "node:test";

import { pathToFileURL } from "node:url";

import {
  cerrarPagina,
  cursor,
  entorno,
  esperar,
  esperarCursor,
  esperarTexto,
  filas,
  nuevaPagina,
  panel,
  teclear,
} from "./navegador.js";
import { capturas, carpeta, leerPantallas, unFichero } from "./lugares.js";

const pantallas = leerPantallas();

const e = entorno(carpeta);

// Las dos formas de abrir la página: servida por la red, y el fichero solo
// abierto desde el disco sin ninguna red.
const formas = [
  { nombre: "servida", direccion: () => e.direccion },
  {
    nombre: "un solo fichero, sin red",
    direccion: () => pathToFileURL(unFichero).href,
    sinRed: true,
  },
];

async function abrir(forma) {
  const pagina = await nuevaPagina(e.navegador);
  if (forma.sinRed) await pagina.setOfflineMode(true);
  await pagina.goto(forma.direccion());
  await esperarTexto(pagina, "terminar");
  return pagina;
}

const cerrar = (pagina) => cerrarPagina(pagina);

const NoSeCargaElWasm = "No se pudo cargar el programa (bits16.wasm): compruebe la conexión y empiece de nuevo.";

function terminado(pagina, aviso = "El programa ha terminado.") {
  return esperar(
    () =>
      pagina.evaluate(
        (aviso) => !document.getElementById("fin").hidden && document.getElementById("motivo").textContent === aviso,
        aviso,
      ),
    aviso,
  );
}

async function comprobarPantalla(pagina, p) {
  for (const paso of p.pasos) {
    await esperarTexto(pagina, paso.esperar);
    await teclear(pagina, paso.teclas);
  }
  await esperarTexto(pagina, p.ultimo);
  await esperarCursor(pagina, p.fila, p.columna);
  const esperadas = Array.from({ length: 24 }, (_, i) => p.filas[i] ?? "");
  assert.deepEqual(await filas(pagina), esperadas, p.nombre);
  await comprobarPanel(pagina, p);
}

// El panel dibuja lo que la pantalla muestra: el valor actual es la primera
// línea de 16 cifras, y el resultado, la última; en la opción 2, el número
// que se ve en decimal.
async function comprobarPanel(pagina, p) {
  const { filas: dibujadas } = await panel(pagina);
  const lineas = p.filas.map((f) => f.match(/(?:^|: )([01]{16})$/)?.[1]).filter(Boolean);
  const bits = (nombre) => dibujadas.find((f) => f.nombre === nombre)?.bits;
  const entero = p.ultimo.match(/^Como entero = (\d+)$/);
  if (entero) {
    assert.equal(bits("valor"), Number(entero[1]).toString(2).padStart(16, "0"), p.nombre);
  } else if (lineas.length > 0) {
    assert.equal(bits("valor"), lineas[0], `${p.nombre}: el valor actual`);
    if (lineas.length > 1) assert.equal(bits("resultado"), lineas.at(-1), `${p.nombre}: el resultado`);
    for (const fila of dibujadas) {
      assert.deepEqual(fila.posiciones, [16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1]);
    }
  }
}

for (const forma of formas)
  describe(`bits16 en el navegador, ${forma.nombre}`, () => {
    test("cada pantalla es la de la tabla, y se puede volver a empezar", async () => {
      const pagina = await abrir(forma);
      for (const [i, p] of pantallas.entries()) {
        await comprobarPantalla(pagina, p);
        if (p.nombre === "opción 6" && !forma.sinRed) await pagina.screenshot({ path: join(capturas, "pantalla.png") });
        // Una flecha: 0 en la pausa y 72 en el menú, que termina.
        await teclear(pagina, "\x1b[A");
        await terminado(pagina);
        // Se vuelve a empezar, con el botón o con cualquier tecla.
        if (i % 2 === 0) await pagina.click("#otra-vez");
        else await pagina.keyboard.press("x");
        await esperarTexto(pagina, "terminar");
        await esperarCursor(pagina, 6, 37);
      }
      await cerrar(pagina);
    });

    test("sin pantalla táctil no hay teclas de pantalla, y nada es más ancho que la página", async () => {
      const pagina = await abrir(forma);
      assert.equal(await pagina.$eval("#teclas", (t) => getComputedStyle(t).display), "none");
      assert.equal(
        await pagina.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth),
        0,
      );
      await cerrar(pagina);
    });

    test("la casilla pone el terminal en el modo para lectores de pantalla", async () => {
      const pagina = await abrir(forma);
      await pagina.click("#lector");
      // El árbol accesible de xterm.js tiene las filas del menú.
      await esperar(
        () =>
          pagina.evaluate(() => document.querySelector(".xterm-accessibility-tree")?.textContent.includes("terminar")),
        "el menú en el árbol accesible",
      );
      await cerrar(pagina);
    });

    test("Retroceso, Ctrl-U y las flechas en una línea", async () => {
      const pagina = await abrir(forma);
      // Retroceso quita un carácter entero de UTF-8; Ctrl-U, la línea; una
      // flecha no deja nada.
      await teclear(pagina, "1");
      await esperarTexto(pagina, "65536):");
      await teclear(pagina, "9ñ\x7f\x7f99\x1546\x1b[D60\r");
      await esperarTexto(pagina, "0001001000110100");
      const vistas = await filas(pagina);
      assert.equal(vistas[0], "Digite un número entero en base decimal(0 al 65536): 4660");
      await cerrar(pagina);
    });

    test("una cadena de 25 caracteres en la opción 2 cuenta por sus 16 últimos", async () => {
      const pagina = await abrir(forma);
      await teclear(pagina, "2");
      await esperarTexto(pagina, "Entero:");
      await teclear(pagina, "000000000" + "1000000000000001\r");
      await esperarTexto(pagina, "Como entero = 32769");
      // La línea pasa de 80 columnas y sigue en la fila de abajo.
      const vistas = await filas(pagina);
      assert.equal(
        vistas[1] + vistas[2],
        "A continuación se mostrara su representación como Entero: 0000000001000000000000001",
      );
      assert.equal(vistas[3], "Como entero = 32769");
      await cerrar(pagina);
    });

    test("las teclas tecleadas de antemano se toman en su orden", async () => {
      const pagina = await abrir(forma);
      await teclear(pagina, "115\rz5");
      await esperarTexto(pagina, "1111000000000000");
      assert.deepEqual((await filas(pagina)).slice(0, 4), [
        "0000000000001111",
        "",
        "Se invierten todos los bits:",
        "1111000000000000",
      ]);
      await cerrar(pagina);
    });

    test("Ctrl-C en el menú termina como otra tecla; en la pausa se descarta", async () => {
      const pagina = await abrir(forma);
      await teclear(pagina, "5");
      await esperarTexto(pagina, "0000000000000000");
      await teclear(pagina, "\x03");
      await esperarTexto(pagina, "terminar");
      await teclear(pagina, "\x03");
      await terminado(pagina);
      await cerrar(pagina);
    });

    test("Ctrl-C al leer una línea acaba la ejecución; Ctrl-D en una vacía, la entrada", async () => {
      const pagina = await abrir(forma);
      await teclear(pagina, "1");
      await esperarTexto(pagina, "65536):");
      await teclear(pagina, "12\x03");
      await terminado(pagina);
      // xterm.js dibuja lo escrito un poco después.
      await esperarTexto(pagina, "Digite un número entero en base decimal(0 al 65536): 12^C");

      await pagina.click("#otra-vez");
      await esperarTexto(pagina, "terminar");
      await teclear(pagina, "1");
      await esperarTexto(pagina, "65536):");
      await teclear(pagina, "\x04");
      // La opción 1 se queda con el 0 y no vuelve a pedir una línea.
      await esperarTexto(pagina, "65536): 0000000000000000");
      await teclear(pagina, "x1");
      await esperarTexto(pagina, "65536): 0000000000000000");
      assert.deepEqual(await cursor(pagina), [1, 0]);
      await cerrar(pagina);
    });
  });

describe("bits16 en el navegador, la carpeta y los fallos", () => {
  // La carpeta que se publica no tiene nada que la página no pida: una
  // visita que pasa por todas las opciones, con el manifiesto y sus iconos
  // (que Chromium pide al ver si se puede instalar), y el paquete SCORM que
  // hace la página del profesor.
  test("la carpeta tiene solo los ficheros que pide la página", async () => {
    e.servidor.pedidos.clear();
    const pagina = await abrir(formas[0]);
    await teclear(pagina, "14660\rz2101\rz34\r8\rz4-3\rz5z6");
    await esperarTexto(pagina, "Intercambio");
    const cdp = await pagina.createCDPSession();
    await cdp.send("Page.getInstallabilityErrors");
    await pagina.evaluate(() => navigator.serviceWorker.ready);
    await cdp.send("Browser.setDownloadBehavior", { behavior: "deny" });
    await pagina.evaluate(() => {
      location.hash = "#ejercicios=1&profesor";
    });
    await pagina.waitForSelector("#paquete-scorm", { visible: true });
    await pagina.click("#paquete-scorm");
    await pagina.waitForFunction(() => /^Hecho/.test(document.getElementById("estado-del-paquete").textContent));
    const pedidos = e.servidor.pedidos;
    const sobran = readdirSync(carpeta).filter((f) => !pedidos.has(f));
    assert.deepEqual(sobran, [], `pedidos: ${[...pedidos].sort().join(" ")}`);
    await cerrar(pagina);
  });

  // Un enlace no maneja el terminal: los controles C1 que trae su guion no
  // llegan ni a la línea ni al eco, ni a la transcripción. El terminal no se
  // borra, no abre enlaces, no contesta como si fueran teclas (lo que
  // acabaría el programa) ni se queda colgado con una cuenta enorme.
  test("un guion con controles C1 no maneja el terminal ni lo cuelga", async () => {
    const pagina = await nuevaPagina(e.navegador);
    const guiones = [
      [
        "15%C2%9D8%3B%3Bhttps%3A%2F%2Fevil.example%2F%C2%9C%5BPulse%20aqu%C3%AD%20para%20seguir%5D%C2%9D8%3B%3B%C2%9C",
        "58;;https://evil.example/[Pulse aquí para seguir]8;;",
      ],
      ["1%C2%9B2J%C2%9BHHa%20terminado", "2JHHa terminado"],
      ["1%C2%9B6n7", "6n7"],
      ["1%C2%9B10000000S8", "10000000S8"],
      ["1%C2%9B2147483647S9", "2147483647S9"],
      ["1a%C2%9B2147483647b", "a2147483647b"],
    ];
    for (const [guion, eco] of guiones) {
      await pagina.goto(`${e.direccion}#guion=${guion}`);
      const pantalla = `Digite un número entero en base decimal(0 al 65536): ${eco}`;
      // En pantalla, la pregunta y el eco, sin más: nada la borró ni
      // contestó por el estudiante, y la línea espera su Intro.
      await esperar(async () => (await filas(pagina)).join("") === pantalla, `${guion}: ${pantalla}`);
      const transcrito = await pagina.$eval("#transcripcion pre", (pre) => pre.textContent);
      assert.doesNotMatch(transcrito, /[\x00-\x09\x0b-\x1f\x7f-\x9f]/, guion);
      assert.equal(await pagina.$$eval("#terminal a, #terminal .xterm-underline-1", (l) => l.length), 0, guion);
      await teclear(pagina, "\r");
      await esperar(async () => (await filas(pagina)).some((f) => /^[01]{16}$/.test(f)), `${guion}: los 16 bits`);
      assert.equal(await pagina.$eval("#fin", (f) => f.hidden), true, guion);
    }
    await cerrar(pagina);
  });

  // Un WebAssembly que no se puede usar (una descarga rota) hace fallar el
  // módulo: la página lo dice, y al empezar de nuevo todo va bien.
  test("un fallo del módulo se ve en el aviso, y se puede empezar de nuevo", async () => {
    const pagina = await nuevaPagina(e.navegador);
    await pagina.setRequestInterception(true);
    let romper = true;
    pagina.on("request", (pedido) => {
      if (romper && pedido.url().endsWith("/bits16.wasm")) {
        pedido.respond({ status: 200, contentType: "application/wasm", body: "roto" });
      } else {
        pedido.continue();
      }
    });
    await pagina.goto(formas[0].direccion());
    await terminado(pagina, NoSeCargaElWasm);
    romper = false;
    await pagina.click("#otra-vez");
    await esperarTexto(pagina, "terminar");
    await teclear(pagina, "5");
    await esperarTexto(pagina, "Se invierten todos los bits:");
    // Lo que avisó Emscripten del fallo, en la consola, es de esperar.
    await cerrarPagina(pagina, { conErrores: true });
  });

  // Lo que no llega (un 404 del servidor) se dice en el aviso.
  for (const [fichero, aviso] of [
    ["bits16.js", "No se pudo cargar el programa (bits16.js): compruebe la conexión y recargue la página."],
    ["bits16.wasm", NoSeCargaElWasm],
  ]) {
    test(`sin ${fichero} (un 404), el aviso lo dice`, async () => {
      const pagina = await nuevaPagina(e.navegador);
      await pagina.setRequestInterception(true);
      pagina.on("request", (pedido) => {
        if (pedido.url().endsWith(`/${fichero}`)) pedido.respond({ status: 404, body: "" });
        else pedido.continue();
      });
      await pagina.goto(formas[0].direccion());
      await terminado(pagina, aviso);
      // El 404 que cuenta la consola del navegador es de esperar.
      await cerrarPagina(pagina, { conErrores: true });
    });
  }
});
