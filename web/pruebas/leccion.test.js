// Las reglas de la página sin navegador (leccion.js, tanda.js): a quién va
// cada tecla, qué se retiene y qué teclean los ejercicios, sobre lo que
// anota el programa de esta construcción (grabadora.js) con esas teclas.
import assert from "node:assert/strict";
import test from "node:test";

import { Leccion, lugarDe } from "../fuente/practica/leccion.js";
import { PulseSiguiente, Tanda, Tecleando } from "../fuente/practica/tanda.js";
import { tareas, teclasDe } from "../fuente/comun/tareas.js";
import { grabar } from "./grabadora.js";
import { leerEnlace } from "../fuente/enlaces/enlace.js";

const anotadas = (teclas) => grabar([teclas])[0].anotaciones;
const enMarcha = () => {
  const leccion = new Leccion();
  leccion.empezar();
  return leccion;
};

test("dónde está el programa sale de lo que anota; sin predecir, cada tecla le llega", () => {
  for (const [teclas, lugares] of [
    ["6z", ["menu", "linea", "pausa", "menu"]],
    ["14660\rz", ["menu", "linea", "pausa", "menu"]],
    ["34\r8\r", ["menu", "linea", "linea", "pausa"]],
  ]) {
    const leccion = enMarcha();
    assert.equal(leccion.teclas, "nada", "antes de la primera anotación no se sabe");
    const vistos = anotadas(teclas).map((a) => {
      assert.equal(leccion.anotar(a).que, "vista", teclas);
      assert.deepEqual(leccion.tecla("7"), { a: "programa", bytes: "7" });
      assert.equal(leccion.teclas, leccion.lugar);
      return leccion.lugar;
    });
    assert.deepEqual(vistos, lugares, teclas);
  }
});

test("sin ejecución, una tecla empieza otra; con un enlace malo, ninguna llega", () => {
  const leccion = new Leccion();
  assert.deepEqual(leccion.tecla("6"), { a: "empezar" });
  assert.equal(leccion.teclas, "fin");
  leccion.cambiarDeEnlace({ malo: true });
  assert.deepEqual(leccion.tecla("6"), { a: "nadie" });
  const acabada = enMarcha();
  acabada.terminar();
  assert.deepEqual(acabada.tecla("6"), { a: "empezar" });
});

test("al predecir, el resultado se retiene con lo que sigue, y las teclas esperan a «Comprobar»", () => {
  const leccion = enMarcha();
  leccion.ponerPredecir(true);
  const [menu, inicio, hecha, otroMenu] = anotadas("6z");
  assert.equal(leccion.anotar(menu).que, "vista");
  assert.equal(leccion.anotar(inicio).que, "vista");
  assert.equal(leccion.escribir("antes"), false);
  assert.equal(leccion.anotar(hecha).que, "pregunta");
  assert.deepEqual(leccion.tecla("z"), { a: "prediccion" });
  assert.equal(leccion.teclas, "nada");
  assert.equal(leccion.escribir("0001001000110100\n"), true);
  assert.equal(leccion.anotar(otroMenu).que, "retenida");
  const retenida = leccion.soltar();
  assert.equal(retenida.anotacion, hecha);
  assert.deepEqual(retenida.bytes, ["0001001000110100\n"]);
  assert.deepEqual(retenida.anotaciones, [otroMenu]);
  assert.equal(leccion.esperando, false);
  // Lo soltado se recibe en su orden: el programa vuelve a estar en el menú.
  for (const a of [retenida.anotacion, ...retenida.anotaciones]) leccion.recibir(a);
  assert.equal(leccion.lugar, "menu");
  assert.deepEqual(leccion.tecla("6"), { a: "programa", bytes: "6" });
});

test("no se pide predicción de una lectura fallida o acabada; quitar «Predecir» suelta lo retenido", () => {
  for (const teclas of ["1abc\r", "2\x04", "3x\r"]) {
    const leccion = enMarcha();
    leccion.ponerPredecir(true);
    const ques = anotadas(teclas).map((a) => leccion.anotar(a).que);
    assert.ok(!ques.includes("pregunta"), `${JSON.stringify(teclas)}: ${ques}`);
  }
  const leccion = enMarcha();
  leccion.ponerPredecir(true);
  const decisiones = anotadas("5").map((a) => leccion.anotar(a).que);
  assert.equal(decisiones.at(-1), "pregunta");
  assert.equal(leccion.ponerPredecir(false), true);
  assert.equal(new Leccion().ponerPredecir(false), false);
});

test("unos ejercicios: la página teclea cada tarea en el menú, y el estudiante solo pasa la pausa del veredicto", () => {
  // Las dos últimas de la semilla 7.
  const avance = {
    semilla: 7,
    opciones: [6, 3],
    hechas: 6,
    aciertos: 3,
    seguros: [],
    respuestas: "SSSnnn",
    pasos: "0120-9",
  };
  const [primera, segunda] = tareas(7, [6, 3]).slice(6);
  // El programa recibe lo que teclean los ejercicios y la tecla de la pausa.
  const sesion = anotadas(`${teclasDe(primera)} ${teclasDe(segunda)}`);
  const leccion = new Leccion();
  leccion.cambiarDeEnlace({ tanda: new Tanda(avance) });
  leccion.empezar();
  const tanda = leccion.tanda;
  assert.equal(leccion.panel.callado, true);
  let i = 0;
  // Hasta que pide la predicción: lo que teclea la página, y ninguna tecla
  // del estudiante llega.
  const hastaLaPregunta = (tarea) => {
    const tecleado = [];
    for (; i < sesion.length; ++i) {
      const d = leccion.anotar(sesion[i]);
      if (d.que === "pregunta") break;
      if (d.teclear) tecleado.push(d.teclear);
      assert.deepEqual(leccion.tecla("1"), { a: "tanda", texto: Tecleando });
      assert.equal(leccion.teclas, "nada");
    }
    assert.deepEqual(leccion.retenida.tarea, tarea);
    assert.equal(leccion.retenida.anotacion.opcion, tarea.opcion);
    return tecleado;
  };
  assert.deepEqual(hastaLaPregunta(primera), [teclasDe(primera)]);
  assert.deepEqual(leccion.tecla("1"), { a: "prediccion" });
  assert.equal(leccion.siguiente(), null, "sin veredicto no se sigue");
  // Comprobada: en la pausa, una sola tecla, y un blanco.
  const retenida = leccion.soltar();
  tanda.comprobado(true, "seguro", 3);
  assert.equal(leccion.recibir(retenida.anotacion).teclear, null);
  assert.equal(leccion.lugar, "pausa");
  assert.equal(leccion.panel.callado, false);
  assert.deepEqual(leccion.tecla("\x1b[A"), { a: "programa", bytes: " " });
  assert.deepEqual(leccion.tecla("q"), { a: "tanda", texto: PulseSiguiente });
  // En el menú, nada hasta «Siguiente ejercicio», que teclea la tarea.
  assert.equal(leccion.anotar(sesion[++i]).que, "vista");
  assert.equal(leccion.lugar, "menu");
  assert.deepEqual(leccion.tecla("q"), { a: "tanda", texto: PulseSiguiente });
  assert.deepEqual(leccion.siguiente(), { teclear: teclasDe(segunda) });
  ++i;
  assert.deepEqual(hastaLaPregunta(segunda), []);
  assert.equal(leccion.retenida.pasosDeMenos, 3, "la opción 3 ya salió tres veces");
  leccion.soltar();
  tanda.comprobado(false, "seguro", 12);
  assert.equal(tanda.enCurso, false);
  // Los pasos vistos, una cifra por tarea: 9, nueve o más.
  assert.deepEqual(tanda.avance, {
    hechas: 8,
    aciertos: 4,
    seguros: [3],
    respuestas: "SSSnnnSs",
    pasos: "0120-939",
    errores: "______--",
  });
  assert.match(
    tanda.cuenta,
    /^Ha terminado los 8 ejercicios\. Aciertos: 4 de 8\. El error que dio por seguro fue en la opción 3/,
  );
});

test("otra ejecución vuelve a empezar la tarea en curso; una opción que vuelve da un paso menos", () => {
  const avance = { semilla: 3, opciones: [5], hechas: 1, aciertos: 1, seguros: [] };
  const leccion = new Leccion();
  leccion.cambiarDeEnlace({ tanda: new Tanda(avance) });
  for (let vez = 0; vez < 2; ++vez) {
    leccion.empezar();
    const [menu] = anotadas("");
    assert.equal(leccion.anotar(menu).teclear, teclasDe(tareas(3, [5])[1]));
  }
  const sesion = anotadas(teclasDe(tareas(3, [5])[1]));
  leccion.empezar();
  const ques = sesion.map((a) => leccion.anotar(a).que);
  assert.equal(ques.at(-1), "pregunta");
  assert.equal(leccion.retenida.pasosDeMenos, 1);
  assert.equal(lugarDe(sesion[0]), "menu");
});

// Lo que dicen sus getters y sus respuestas pequeñas, de cada estado.
test("en marcha, «Predecir» quitado, lo que se olvida en el menú y cómo habla el panel", () => {
  const leccion = new Leccion();
  assert.equal(leccion.enMarcha, false);
  leccion.empezar();
  assert.equal(leccion.enMarcha, true);
  leccion.terminar();
  assert.equal(leccion.enMarcha, false);
  leccion.empezar();
  leccion.cambiarDeEnlace();
  assert.equal(leccion.enMarcha, false);
  assert.equal(leccion.siguiente(), null, "sin ejercicios no hay siguiente");
  assert.deepEqual(leccion.panel, { prediciendo: false, enEjercicios: false, callado: false });
  // Sin ejercicios: quitar «Predecir» suelta lo que espera, y solo entonces.
  leccion.empezar();
  assert.equal(leccion.ponerPredecir(true), false);
  assert.deepEqual(leccion.panel, { prediciendo: true, enEjercicios: false, callado: false });
  assert.equal(leccion.ponerPredecir(false), false, "nada esperaba");
  leccion.ponerPredecir(true);
  assert.equal(leccion.anotar({ opcion: 5, hecha: true, valor: 1, resultado: 2 }).que, "pregunta");
  assert.equal(leccion.ponerPredecir(true), false);
  assert.equal(leccion.ponerPredecir(false), true);
  leccion.soltar();
  // Una anotación del menú olvida la pregunta de antes; la de otra opción, no.
  assert.deepEqual(leccion.recibir({ opcion: 0 }), { olvidar: true, teclear: null });
  assert.deepEqual(leccion.recibir({ opcion: 3, hecha: false }), { olvidar: false, teclear: null });
  // Con unos ejercicios en curso, el menú no olvida (lo hace «Siguiente»),
  // el panel predice y calla hasta el veredicto, y quitar «Predecir» no suelta.
  const tanda = new Tanda(leerEnlace("#ejercicios=3&opciones=5"));
  leccion.cambiarDeEnlace({ tanda });
  leccion.empezar();
  assert.equal(leccion.recibir({ opcion: 0 }).olvidar, false);
  assert.deepEqual(leccion.panel, { prediciendo: true, enEjercicios: true, callado: true });
  assert.equal(leccion.anotar({ opcion: 5, hecha: true, valor: tanda.tarea.valor, resultado: 1 }).que, "pregunta");
  assert.equal(leccion.ponerPredecir(false), false);
  leccion.soltar();
  tanda.comprobado(true);
  assert.deepEqual(leccion.panel, { prediciendo: true, enEjercicios: true, callado: false });
  // El programa estaba en el menú: la tarea siguiente se teclea ya.
  assert.equal(leccion.siguiente().teclear, teclasDe(tanda.tarea));
  assert.equal(leccion.siguiente(), null, "una vez");
});
