// Los estados de unos ejercicios (tanda.js), sin programa ni página: qué
// teclea la página en cada lugar, qué tecla del estudiante pasa, qué se le
// dice, y la cuenta, de una tarea a la siguiente y hasta el final.
import assert from "node:assert/strict";
import test from "node:test";

import { PulseSiguiente, Tanda, Tecleando, esSuResultado } from "../fuente/practica/tanda.js";
import { leerEnlace } from "../fuente/enlaces/enlace.js";
import { teclasDe } from "../fuente/comun/tareas.js";

const resultadoDe = (tarea) => ({ hecha: true, opcion: tarea.opcion, valor: tarea.valor, resultado: 1 });

test("una tarea: se teclea en el menú, su resultado pide predecir, y tras el veredicto solo pasa la pausa", () => {
  const tanda = new Tanda(leerEnlace("#ejercicios=3&opciones=52"));
  const tarea = tanda.tarea;
  assert.deepEqual([tanda.estado, tanda.enCurso, tanda.protege, tanda.total], ["preparando", true, true, 8]);
  assert.equal(tanda.titulo.startsWith("Ejercicio 1 de 8: Opción 5 sobre"), true, tanda.titulo);
  // En la pausa de antes, una tecla que lleva al menú, una sola vez.
  assert.deepEqual([tanda.alAnotar("pausa"), tanda.alAnotar("pausa"), tanda.alAnotar("linea")], [" ", null, null]);
  assert.equal(tanda.recordatorio, Tecleando);
  assert.equal(tanda.alAnotar("menu"), teclasDe(tarea));
  assert.equal(tanda.estado, "tecleada");
  assert.equal(tanda.alAnotar("menu"), null);
  assert.equal(tanda.recordatorio, Tecleando);
  // Solo el resultado de su opción.
  assert.equal(tanda.pide({ ...resultadoDe(tarea), opcion: 1 }), false);
  assert.equal(tanda.pide({ ...resultadoDe(tarea), hecha: false }), false);
  assert.equal(tanda.pide(resultadoDe(tarea)), true);
  assert.equal(tanda.estado, "prediciendo");
  assert.equal(tanda.pide(resultadoDe(tarea)), false);
  for (const lugar of ["menu", "pausa", "linea"]) assert.equal(tanda.dejaTeclear(lugar), false, lugar);
  assert.equal(tanda.siguiente(), false);
  tanda.comprobado(false, "seguro", 12);
  assert.deepEqual([tanda.estado, tanda.comprobada], ["comprobada", true]);
  assert.deepEqual(
    ["menu", "pausa", "linea"].map((l) => tanda.dejaTeclear(l)),
    [false, true, false],
  );
  assert.equal(tanda.recordatorio, PulseSiguiente);
  assert.equal(tanda.cuenta, "Aciertos: 0 de 1. Un error con «Seguro».");
  assert.deepEqual(tanda.avance, { hechas: 1, aciertos: 0, seguros: [5], respuestas: "s", pasos: "9", errores: "-" });
  // «Siguiente ejercicio»: una vez; la pausa de antes, otra tecla.
  assert.equal(tanda.siguiente(), true);
  assert.equal(tanda.siguiente(), false);
  assert.equal(tanda.estado, "preparando");
  assert.equal(tanda.alAnotar("pausa"), " ");
  assert.ok(tanda.titulo.startsWith("Ejercicio 2 de 8: Opción 2 con la cadena"), tanda.titulo);
  assert.equal(tanda.vistasDeSuOpcion, 0);
  // Otra ejecución: la tarea vuelve a empezar, y su pausa da otra tecla.
  tanda.alAnotar("menu");
  tanda.reanudar();
  assert.equal(tanda.estado, "preparando");
  assert.equal(tanda.alAnotar("pausa"), " ");
});

test("hasta el final: la cuenta de cada momento, y después el programa queda libre", () => {
  const tanda = new Tanda(leerEnlace("#ejercicios=3&opciones=52"));
  const decisiones = [
    [true, null, 0],
    [false, "seguro", 2, "r"],
    [false, "creo", 1],
    [true, "seguro", 0, "d"], // un acierto no tiene error
    [false, "seguro", 3, "c"],
    [true, "adivino", 0],
    [true, null, 0],
    [true, null, 0],
  ];
  for (const [i, [acierto, seguridad, pasos, error]] of decisiones.entries()) {
    if (i > 0) {
      assert.equal(tanda.vistasDeSuOpcion, Math.floor(i / 2));
      tanda.siguiente();
    }
    tanda.alAnotar("menu");
    tanda.pide(resultadoDe(tanda.tarea));
    tanda.comprobado(acierto, seguridad, pasos, error);
  }
  assert.deepEqual([tanda.estado, tanda.enCurso], ["acabadas", false]);
  assert.deepEqual(tanda.avance, {
    hechas: 8,
    aciertos: 5,
    seguros: [2, 5],
    respuestas: "NscSsANN",
    pasos: "02103000",
    errores: "-r--c---",
  });
  assert.equal(
    tanda.cuenta,
    "Ha terminado los 8 ejercicios. Aciertos: 5 de 8. Los errores que dio por seguros fueron en las opciones 2 y 5: vale la pena repasarlas. El programa queda libre para usarlo como quiera.",
  );
  // Hasta volver al menú, solo la pausa; después, todo.
  assert.equal(tanda.dejaTeclear("menu"), false);
  assert.equal(tanda.dejaTeclear("pausa"), true);
  assert.equal(tanda.protege, true);
  tanda.alAnotar("menu");
  assert.equal(tanda.protege, false);
  for (const lugar of ["menu", "pausa", "linea"]) assert.equal(tanda.dejaTeclear(lugar), true, lugar);
  tanda.reanudar();
  assert.equal(tanda.estado, "acabadas");
});

test("un avance de antes, sin letras ni pasos, sigue sin ellos; uno acabado empieza acabado", () => {
  const tanda = new Tanda(leerEnlace("#ejercicios=3&opciones=5&hechas=2&aciertos=1"));
  tanda.alAnotar("menu");
  tanda.comprobado(false, "seguro", 4);
  assert.deepEqual(tanda.avance, {
    hechas: 3,
    aciertos: 1,
    seguros: [5],
    respuestas: null,
    pasos: null,
    errores: null,
  });
  assert.equal(tanda.cuenta, "Aciertos: 1 de 3. Un error con «Seguro».");
  const acabada = new Tanda(leerEnlace("#ejercicios=3&opciones=5&hechas=8&aciertos=8"));
  assert.deepEqual([acabada.estado, acabada.enCurso], ["acabadas", false]);
  assert.equal(
    acabada.cuenta,
    "Ha terminado los 8 ejercicios. Aciertos: 8 de 8. El programa queda libre para usarlo como quiera.",
  );
  const una = new Tanda(leerEnlace("#ejercicios=3&opciones=5&hechas=1&aciertos=0&seguros=5&respuestas=s&pasos=1"));
  for (let i = 1; i < 8; ++i) {
    una.siguiente();
    una.alAnotar("menu");
    una.comprobado(true);
  }
  assert.match(una.cuenta, / El error que dio por seguro fue en la opción 5: vale la pena repasarla\. /);
  assert.equal(new Tanda(leerEnlace("#ejercicios=3&opciones=5")).cuenta, "");
});

// Lo que se dice, tal cual; y lo que no cambia nada donde no toca.
test("lo que se dice a una tecla que no pasa, la cuenta a medias, y solo el menú deja libre", () => {
  assert.equal(Tecleando, "La página está tecleando la tarea en el programa: en seguida podrá predecir el resultado.");
  assert.equal(PulseSiguiente, "Pulse «Siguiente ejercicio» para seguir: la página teclea cada tarea en el programa.");
  assert.equal(esSuResultado(undefined, { hecha: true, opcion: 5 }), false);
  const tanda = new Tanda(leerEnlace("#ejercicios=3&opciones=5"));
  assert.equal(tanda.alAnotar("linea"), null, "en una línea, nada");
  tanda.alAnotar("menu");
  tanda.comprobado(true);
  assert.equal(tanda.cuenta, "Aciertos: 1 de 1.");
  for (let i = 0; i < 2; ++i) {
    tanda.siguiente();
    tanda.alAnotar("menu");
    tanda.comprobado(false, "seguro");
  }
  assert.equal(tanda.cuenta, "Aciertos: 1 de 3. 2 errores con «Seguro».");
  const acabada = new Tanda(leerEnlace("#ejercicios=3&opciones=5&hechas=8&aciertos=8"));
  acabada.alAnotar("pausa");
  acabada.alAnotar("linea");
  assert.equal(acabada.protege, true, "fuera del menú sigue protegida");
  acabada.alAnotar("menu");
  assert.equal(acabada.protege, false);
});

// Las opciones que repasar, de menor a mayor, una vez cada una; un avance
// dado sin letras ni pasos (el de una lección) empieza a guardarlos.
test("las opciones que repasar, en orden; sin letras ni pasos, se guardan desde cero", () => {
  const acabada = new Tanda(leerEnlace("#ejercicios=3&opciones=52&hechas=8&aciertos=5&seguros=525"));
  assert.match(acabada.cuenta, / fueron en las opciones 2 y 5: vale la pena repasarlas\. /);
  const desdeCero = new Tanda({ semilla: 3, opciones: [5], hechas: 0, aciertos: 0, seguros: [] });
  desdeCero.alAnotar("menu");
  desdeCero.comprobado(false, "creo", 12);
  assert.deepEqual(desdeCero.avance, {
    hechas: 1,
    aciertos: 0,
    seguros: [],
    respuestas: "c",
    pasos: "9",
    errores: "-",
  });
});
