// Los ejercicios de una semilla como los usa una clase: cada conjunto hasta
// el final con lo que un estudiante pulsa tras cada veredicto, en un
// ordenador y en un teléfono; recargar a medias; cambiar el enlace con la
// página abierta; el enlace del estudiante frente al del profesor; un
// conjunto entero con el teclado solo y un lector de pantalla, y axe-core en
// cada estado de la predicción.
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { describe, test } from "node:test";
import { pathToFileURL } from "node:url";

import { enunciado, tareas } from "../fuente/comun/tareas.js";
import { enLaHoja } from "../fuente/practica/pregunta.js";
import { cerrarPagina, entorno, esperar, esperarTexto, nuevaPagina, teclear } from "./navegador.js";
import { Telefono, carpeta, unFichero } from "./lugares.js";

const e = entorno(carpeta);
const axe = createRequire(import.meta.url).resolve("axe-core/axe.min.js");
const Ordenador = { width: 1280, height: 900 };

async function abrir(hash, pantalla = Ordenador, direccion = e.direccion) {
  const pagina = await nuevaPagina(e.navegador);
  await pagina.setViewport(pantalla);
  await pagina.setBypassCSP(true); // para axe-core
  await pagina.goto(`${direccion}${hash}`);
  return pagina;
}

const texto = (pagina, selector) => pagina.$eval(selector, (el) => el.textContent);
const visible = (pagina, selector) => pagina.$eval(selector, (el) => !el.hidden && el.offsetParent !== null);
const esperarPregunta = (pagina) => esperar(() => visible(pagina, "#prediccion"), "la pregunta de la predicción");
const pulsar = (pagina, selector, tocar) => (tocar ? pagina.tap(selector) : pagina.click(selector));
const dormir = (ms) => new Promise((listo) => setTimeout(listo, ms));

// El resultado que muestra el programa en la pantalla de una opción: el
// valor de la opción 2, o los últimos 16 bits de la última fila con ellos.
// Se lee de la transcripción: en un teléfono, las filas largas se parten.
async function resultadoEnPantalla(pagina, opcion) {
  const vistas = (await texto(pagina, "#transcripcion pre")).split("――――――――――――――――").at(-1);
  if (opcion === 2) return Number(vistas.match(/Como entero = (\d+)/)[1]);
  return parseInt(vistas.match(/[01]{16}(?=[^01]*$)/)[0], 2);
}

// Lo que pulsa un estudiante tras un veredicto, antes de «Siguiente».
const Despistes = {
  ninguno: async () => {},
  // Una tecla en el terminal, en la pausa y otra vez en el menú (tras el
  // último veredicto, en el menú el programa ya es del estudiante).
  "una tecla": async (pagina, tocar, ultima) => {
    await pagina.focus(".xterm-helper-textarea");
    await teclear(pagina, "q");
    await esperarTexto(pagina, "terminar");
    if (ultima) return;
    await teclear(pagina, "q");
    assert.match(await texto(pagina, "#aviso-de-ejercicio"), /^Pulse «Siguiente ejercicio» para seguir/);
  },
  // Seguir, la tecla de pantalla de la pausa (sin pantalla táctil no se ve:
  // se pulsa igual).
  Seguir: async (pagina, tocar) => {
    const seguir = '#teclas button[data-para="pausa"]';
    // Como quien la busca: a la vista, no bajo la explicación fija de arriba.
    if (tocar) await pagina.$eval(seguir, (b) => b.scrollIntoView({ block: "center" }));
    if (tocar) await pagina.tap(seguir);
    else await pagina.$eval(seguir, (b) => b.click());
    await esperarTexto(pagina, "terminar");
  },
  // Intro comprueba en el campo de la predicción; el foco pasa a «Siguiente»
  // y el veredicto sigue a la vista.
  Intro: async () => {},
};

// Una tarea: predice 0 (los 16 bits a 0, o el decimal 0), comprueba y mira
// que el veredicto es el del resultado que muestra el programa. Devuelve
// ese resultado.
async function hacerTarea(pagina, tarea, numero, { despiste, tocar }) {
  await esperarPregunta(pagina);
  assert.equal(
    await texto(pagina, "#tarea"),
    `Ejercicio ${numero} de 8: ${enunciado(tarea)} Prediga el resultado antes de verlo.`,
  );
  // Los 16 botones empiezan a 0, y eso aún no es una respuesta: se teclea.
  const campo = tarea.opcion === 2 ? "#valor-predicho" : "#bits-tecleados";
  await pagina.type(campo, tarea.opcion === 2 ? "0" : "0000000000000000");
  if (despiste === "Intro") {
    await pagina.focus(campo);
    await pagina.keyboard.press("Enter");
  } else {
    await pulsar(pagina, "#comprobar", tocar);
  }
  await esperar(async () => (await texto(pagina, "#veredicto")) !== "", "el veredicto");
  const veredicto = await texto(pagina, "#veredicto");
  await esperar(
    async () =>
      (await texto(pagina, "#transcripcion pre"))
        .split("――――――――――――――――")
        .at(-1)
        .includes(tarea.opcion === 2 ? "Como entero" : ""),
    "el resultado",
  );
  await dormir(50);
  const resultado = await resultadoEnPantalla(pagina, tarea.opcion);
  if (tarea.opcion === 2) {
    // Tras la frase de un error de siempre, si 0 lo es.
    assert.ok(
      veredicto.endsWith(resultado === 0 ? "Bien: el programa da 0." : `Ha predicho 0; el programa da ${resultado}.`),
      veredicto,
    );
  } else {
    const unos = [];
    for (let p = 16; p >= 1; --p) if ((resultado >> (p - 1)) & 1) unos.push(p);
    const malas = await pagina.$$eval(".bit-predicho.mal", (c) => c.map((x) => Number(x.dataset.posicion)));
    assert.deepEqual(malas, unos, veredicto);
  }
  await Despistes[despiste](pagina, tocar, numero === 8);
  assert.equal(await visible(pagina, "#fin"), false, "el programa terminó");
  assert.equal(await visible(pagina, "#veredicto"), true, "el veredicto se fue antes de «Siguiente»");
  if (numero < 8) {
    if (despiste === "Intro") {
      assert.equal(await pagina.evaluate(() => document.activeElement.id), "siguiente");
      await pagina.keyboard.press("Enter");
    } else {
      await pulsar(pagina, "#siguiente", tocar);
    }
  }
  return resultado;
}

// El avance en la dirección: lo de siempre y, tras ello, el error de siempre
// que nombró el programa en cada tarea: una letra solo en una fallada.
function conSusErrores(hash, antes, letras) {
  assert.ok(hash.startsWith(`${antes}&errores=`), hash);
  const errores = hash.slice(`${antes}&errores=`.length);
  assert.match(errores, new RegExp(`^[-a-z]{${letras.length}}$`), hash);
  [...errores].forEach((c, i) => assert.ok(c === "-" || letras[i] === "n", `${hash}: ${i + 1}`));
}

// Los resultados del programa para la semilla 42, como los vio un estudiante.
const vistos = {};

describe("un conjunto entero, pulse lo que pulse el estudiante tras cada veredicto", () => {
  for (const [dispositivo, pantalla] of [
    ["un ordenador", Ordenador],
    ["un teléfono", Telefono],
  ]) {
    for (const despiste of Object.keys(Despistes)) {
      test(`${dispositivo}, tras el veredicto: ${despiste}`, async () => {
        const semilla = 42;
        const lista = tareas(semilla);
        const pagina = await abrir(`#ejercicios=${semilla}`, pantalla);
        const resultados = [];
        for (const [i, tarea] of lista.entries()) {
          resultados.push(await hacerTarea(pagina, tarea, i + 1, { despiste, tocar: pantalla === Telefono }));
        }
        const aciertos = resultados.filter((r) => r === 0).length;
        assert.equal(
          await texto(pagina, "#cuenta-de-aciertos"),
          `Ha terminado los 8 ejercicios. Aciertos: ${aciertos} de 8. El programa queda libre para usarlo como quiera.`,
        );
        assert.equal(await visible(pagina, "#siguiente"), false);
        const letras = resultados.map((r) => (r === 0 ? "N" : "n")).join("");
        conSusErrores(
          await pagina.evaluate(() => location.hash),
          `#ejercicios=42&opciones=123456&hechas=8&aciertos=${aciertos}&respuestas=${letras}&pasos=00000000`,
          letras,
        );
        vistos[semilla] = resultados;
        // Acabados los ejercicios, el programa es del estudiante.
        await pagina.focus(".xterm-helper-textarea");
        const enElMenu = (await pagina.$eval("#teclas", (t) => t.dataset.estado)) === "menu";
        await teclear(pagina, enElMenu ? "6" : "z6");
        await esperarTexto(pagina, "Intercambio");
        await cerrarPagina(pagina);
      });
    }
  }
});

describe("el conjunto sigue donde iba", () => {
  test("al recargar a medias, en la misma tarea y con la cuenta", async () => {
    const lista = tareas(42);
    const pagina = await abrir("#ejercicios=42");
    const resultados = [];
    for (let i = 0; i < 3; ++i) resultados.push(await hacerTarea(pagina, lista[i], i + 1, { despiste: "ninguno" }));
    await esperarPregunta(pagina);
    const aciertos = resultados.filter((r) => r === 0).length;
    const letras = resultados.map((r) => (r === 0 ? "N" : "n")).join("");
    conSusErrores(
      await pagina.evaluate(() => location.hash),
      `#ejercicios=42&opciones=123456&hechas=3&aciertos=${aciertos}&respuestas=${letras}&pasos=000`,
      letras,
    );
    await pagina.reload();
    await esperarPregunta(pagina);
    assert.equal(await texto(pagina, "#cuenta-de-aciertos"), `Aciertos: ${aciertos} de 3.`);
    await hacerTarea(pagina, lista[3], 4, { despiste: "ninguno" });
    await cerrarPagina(pagina);
  });

  test("un enlace cambiado con la página abierta manda en el acto", async () => {
    const pagina = await abrir("#ejercicios=42");
    await hacerTarea(pagina, tareas(42)[0], 1, { despiste: "ninguno" });
    await esperarPregunta(pagina);
    await pagina.evaluate(() => (location.hash = "#ejercicios=43"));
    await esperar(
      async () => (await texto(pagina, "#tarea")).startsWith("Ejercicio 1 de 8"),
      "el primer ejercicio de la 43",
    );
    await hacerTarea(pagina, tareas(43)[0], 1, { despiste: "ninguno" });
    await pagina.evaluate(() => (location.hash = "#ejercicios=43&opciones=9"));
    await esperar(() => visible(pagina, "#aviso-enlace"), "el aviso");
    assert.equal(await visible(pagina, "#ejercicios"), false);
    await pagina.evaluate(() => (location.hash = "#guion=5"));
    await esperarTexto(pagina, "Se invierten");
    assert.equal(await visible(pagina, "#aviso-enlace"), false);
    await cerrarPagina(pagina);
  });
});

// Lo que se ve en la página, también al imprimirla, sin lo escondido.
const textoALaVista = (pagina) => pagina.evaluate(() => document.body.innerText);
const seImprime = (pagina, selector) => pagina.$eval(selector, (el) => getComputedStyle(el).display !== "none");

describe("el material del profesor, aparte del de los estudiantes", () => {
  test("el enlace del estudiante no da ni ofrece respuestas, tampoco al imprimir", async () => {
    const pagina = await abrir("#ejercicios=42");
    await esperarPregunta(pagina);
    const alLado = await textoALaVista(pagina);
    assert.ok(!/Hoja de respuestas|Material del profesor/.test(alLado), alLado);
    assert.equal(await pagina.$$eval("#respuestas li", (l) => l.length), 0);
    // El material del profesor ni está en su página: llega con su código.
    assert.equal(await pagina.$("#profesor"), null);
    await pagina.emulateMediaType("print");
    for (const parte of ["#prediccion", "#ejercicios"]) assert.equal(await seImprime(pagina, parte), false, parte);
    assert.equal(await seImprime(pagina, "#transcripcion"), true);
    await cerrarPagina(pagina);
  });

  for (const [donde, direccion] of [
    ["servida", null],
    ["en el fichero solo", pathToFileURL(unFichero).href],
  ]) {
    test(`el del profesor, ${donde}: la hoja de respuestas del programa, la hoja del estudiante y su enlace`, async () => {
      const lista = tareas(42);
      const pagina = await abrir("#ejercicios=42&profesor", Ordenador, direccion ?? e.direccion);
      await esperar(
        async () => (await pagina.$$eval("#respuestas li", (l) => l.length)) === 8,
        "la hoja de respuestas",
      );
      const respuestas = await pagina.$$eval("#respuestas li", (l) => l.map((x) => x.textContent));
      lista.forEach((tarea, i) => {
        assert.ok(respuestas[i].startsWith(enunciado(tarea)), respuestas[i]);
        assert.ok(!respuestas[i].includes("Sin respuesta"), respuestas[i]);
        const r = vistos[42]?.[i];
        if (r !== undefined)
          assert.ok(
            respuestas[i].endsWith(tarea.opcion === 2 ? ` ${r}` : `(${r})`),
            `${respuestas[i]}: el estudiante vio ${r}`,
          );
      });
      const enlace = await pagina.$eval("#enlace-estudiantes", (a) => [a.textContent, a.href]);
      assert.ok(enlace[0].endsWith("#ejercicios=42&opciones=123456") && enlace[1] === enlace[0], enlace.join(" "));
      // Un enlace de antes sigue con sus tareas, y se ofrece el de la forma de ahora.
      assert.equal(await visible(pagina, "#forma-primera"), true);
      assert.match(await texto(pagina, "#enlace-forma-nueva"), /#ejercicios=42&opciones=123456&forma=2&profesor$/);
      // La hoja del estudiante: cada tarea, con sus casillas vacías.
      const hoja = await pagina.$$eval("#tareas-del-estudiante li", (l) =>
        l.map((x) => ({
          texto: x.querySelector("p").textContent,
          casillas: x.querySelectorAll("td").length,
          llenas: [...x.querySelectorAll("td")].filter((c) => c.textContent !== "").length,
        })),
      );
      assert.deepEqual(
        hoja,
        lista.map((t) => ({ texto: enLaHoja(t), casillas: t.opcion === 2 ? 0 : 16, llenas: 0 })),
      );
      const delEstudiante = await texto(pagina, "#hoja-del-estudiante");
      assert.ok(!/[01]{16}/.test(delEstudiante), delEstudiante);
      // Cada botón imprime su hoja, y solo esa.
      await pagina.emulateMediaType("print");
      for (const [que, se, no] of [
        ["respuestas", "#hoja", "#hoja-del-estudiante"],
        ["estudiante", "#hoja-del-estudiante", "#hoja"],
      ]) {
        await pagina.evaluate((q) => (document.body.dataset.imprimir = q), que);
        assert.deepEqual(
          [
            await seImprime(pagina, se),
            await seImprime(pagina, no),
            await seImprime(pagina, "#espacio"),
            await seImprime(pagina, "#profesor button"),
          ],
          [true, false, false, false],
          que,
        );
      }
      await cerrarPagina(pagina);
    });
  }
});

describe("con el teclado solo y un lector de pantalla", () => {
  test("un conjunto entero: cada tarea anunciada, cada bit con su nombre, axe-core sin faltas en cada estado", async () => {
    const lista = tareas(5, [2, 3]);
    const pagina = await abrir("#ejercicios=5&opciones=23");
    await esperarPregunta(pagina);
    // Sin llevarse el foco, que ya está en la predicción.
    await pagina.$eval("#lector", (c) => c.click());
    await pagina.addScriptTag({ path: axe });
    const faltas = async (estado) => {
      const { violations } = await pagina.evaluate(() => window.axe.run(document));
      assert.deepEqual(
        violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target)}`),
        [],
        estado,
      );
    };
    for (const [i, tarea] of lista.entries()) {
      await esperarPregunta(pagina);
      const anuncio = await texto(pagina, "#anuncio");
      assert.ok(anuncio.startsWith(`Ejercicio ${i + 1} de 8: ${enunciado(tarea)} ¿Qué`), anuncio);
      const enfocado = await pagina.evaluate(() => [
        document.activeElement.id,
        document.activeElement.getAttribute("aria-label"),
      ]);
      if (tarea.opcion === 2) {
        assert.equal(enfocado[0], "valor-predicho");
        if (i < 2) await faltas("al predecir el decimal");
        await pagina.keyboard.type("x");
        await pagina.keyboard.press("Enter");
        if (i < 2) await faltas("con lo tecleado que no es un número");
        await pagina.keyboard.press("Backspace");
        await pagina.keyboard.type("0");
      } else {
        assert.deepEqual(enfocado, ["", "Posición 16: 0"]);
        assert.match(
          await pagina.$eval("#bits-predichos", (g) => g.getAttribute("aria-label")),
          /pulsar un bit lo pone a 1; pulsarlo otra vez, a 0; o teclee 0 o 1 en cada uno/,
        );
        if (i % 2 === 1) {
          // Desde el foco que deja «Siguiente», los 16 bits tecleados de
          // seguido llenan la predicción; un Tab lleva al campo.
          await pagina.keyboard.type("1000000000000011");
          assert.equal(await pagina.$eval("#bits-tecleados", (c) => c.value), "1000 0000 0000 0011");
          assert.equal(await pagina.evaluate(() => document.activeElement.getAttribute("aria-label")), "Posición 1: 1");
          await pagina.keyboard.press("Tab");
        } else {
          await pagina.keyboard.press("Space");
          assert.equal(
            await pagina.evaluate(() => document.activeElement.getAttribute("aria-label")),
            "Posición 16: 1",
          );
          if (i < 2) await faltas("al predecir los bits");
          // Tab por los 16 bits hasta el campo de teclearlos.
          for (let b = 0; b < 16; ++b) await pagina.keyboard.press("Tab");
        }
        assert.equal(await pagina.evaluate(() => document.activeElement.id), "bits-tecleados");
      }
      await pagina.keyboard.press("Enter");
      await esperar(async () => (await texto(pagina, "#veredicto")) !== "", "el veredicto");
      if (i < 2) await faltas("tras comprobar");
      if (i < 7) {
        assert.equal(await pagina.evaluate(() => document.activeElement.id), "siguiente");
        await pagina.keyboard.press("Enter");
      }
    }
    assert.match(await texto(pagina, "#cuenta-de-aciertos"), /^Ha terminado los 8 ejercicios/);
    await cerrarPagina(pagina);
  });
});

// Solo cuenta lo que el estudiante dio: «Comprobar» sin nada, en una tarea
// cuyo resultado es 0, pide la predicción y no anota nada; tras una entrada
// rechazada (17 cifras, que dejaron las 16 primeras en los botones), unos
// blancos no son una respuesta. 16 ceros tecleados sí lo son.
describe("solo se juzga lo que el estudiante dio", () => {
  test("nada, o blancos tras una entrada rechazada, no cuenta; 16 ceros tecleados sí", async () => {
    const pagina = await abrir("#propias=1%200%3B1%2061680");
    const dice = async (esperado) => {
      await esperar(async () => (await texto(pagina, "#veredicto")).startsWith(esperado), `«${esperado}»`);
    };
    await esperarPregunta(pagina);
    for (let vez = 0; vez < 3; ++vez) {
      await pagina.click("#comprobar");
      await dice("Aún no ha dado su predicción");
    }
    assert.equal(await visible(pagina, "#siguiente"), false);
    assert.equal(await pagina.evaluate(() => location.hash), "#propias=1%200%3B1%2061680");
    await pagina.type("#bits-tecleados", "0000 0000 0000 0000");
    await pagina.click("#comprobar");
    await dice("Los 16 bits están bien.");
    await pulsar(pagina, "#siguiente");
    await esperar(async () => (await texto(pagina, "#tarea")).startsWith("Ejercicio 2"), "la tarea 2");
    await esperarPregunta(pagina);
    await pagina.type("#bits-tecleados", "1111 0000 1111 00001");
    await pagina.click("#comprobar");
    await dice("Lo tecleado no son 16 bits");
    await pagina.$eval("#bits-tecleados", (c) => c.select());
    await pagina.type("#bits-tecleados", "   ");
    await pagina.click("#comprobar");
    await dice("Aún no ha dado su predicción");
    assert.equal(await visible(pagina, "#final"), false);
    assert.match(await pagina.evaluate(() => location.hash), /hechas=1&aciertos=1&/);
    await cerrarPagina(pagina);
  });
});
