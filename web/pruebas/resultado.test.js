// El resultado de un estudiante como enlace, y la tabla de la clase, sin
// navegador: el código se lee como se escribió, un código dañado nunca se
// lee como otro, y la tabla y el CSV cuentan lo que dicen los enlaces.
import assert from "node:assert/strict";
import test from "node:test";
import { crc32 } from "node:zlib";

import { MaximoDeEnlaces, casilla, csvDeLaClase, resultadosDeLaClase } from "../fuente/profesor/clase.js";
import { leerEnlace } from "../fuente/enlaces/enlace.js";
import {
  codigoDeResultado,
  codigosEn,
  enlaceDeResultado,
  leerResultado,
  letraDe,
  limpiarNombre,
} from "../fuente/enlaces/resultado.js";

const Roto =
  "Este resultado no se puede leer: está incompleto o tiene algún carácter cambiado. Pida que se copie otra vez el enlace entero.";

test("un resultado se lee del enlace como se escribió, con cualquier nombre", () => {
  for (const [resultado, aciertos] of [
    [{ semilla: 42, opciones: [1, 2, 3, 4, 5, 6], respuestas: "NNNNNNNN", nombre: "" }, 8],
    [{ semilla: 7, opciones: [5], respuestas: "nsca" + "NSCA", nombre: "Ana María Núñez" }, 4],
    [
      { semilla: 999999999, opciones: [6, 1], respuestas: "nnnnnnnn", nombre: "J. R. (2.º B) 100% ~_- ¡ok! 'x' \"y\"" },
      0,
    ],
    [{ semilla: 1, opciones: [3], respuestas: "SsSsSsSs", nombre: "Zoë 😀 李" }, 4],
  ]) {
    const enlace = leerEnlace(enlaceDeResultado(resultado));
    assert.equal(enlace.tipo, "resultado", JSON.stringify(resultado));
    const { semilla, opciones, respuestas, nombre } = enlace;
    assert.deepEqual({ semilla, opciones, respuestas, nombre }, resultado);
    assert.equal(enlace.aciertos, aciertos);
    assert.equal(enlace.tareas.length, 8);
  }
  // De cuántas tareas se quiera, sin sorpresas, y propios.
  for (const ejercicios of [
    { semilla: 3, opciones: [4], forma: 2, cuantas: 24, sorpresas: false },
    { semilla: 3, opciones: [4], forma: 2, cuantas: 6, sorpresas: true },
    { propias: "1 017;2 1.0.1;3 4048 4 8;4 3356 -9;5 1;6 2" },
    { propias: "1 017;2 1.0.1;3 4048 4 8;4 3356 -9;5 1;6 2", repaso: true },
  ]) {
    const n = ejercicios.cuantas ?? 6;
    const resultado = { ...ejercicios, respuestas: "Ns".repeat(n / 2), nombre: "A.B" };
    const { tareas, aciertos, pasos, errores, tipo, ...leido } = leerEnlace(enlaceDeResultado(resultado));
    assert.equal(tipo, "resultado", JSON.stringify(resultado));
    assert.deepEqual(leido, resultado);
    assert.deepEqual([tareas.length, aciertos, pasos, errores], [n, n / 2, "-".repeat(n), "_".repeat(n)]);
  }
});

test("la letra de cada tarea dice si acertó y lo seguro que estaba", () => {
  for (const [acierto, seguridad, letra] of [
    [true, null, "N"],
    [true, "seguro", "S"],
    [true, "creo", "C"],
    [true, "adivino", "A"],
    [false, null, "n"],
    [false, "seguro", "s"],
    [false, "creo", "c"],
    [false, "adivino", "a"],
  ]) {
    assert.equal(letraDe(acierto, seguridad), letra);
    const codigo = codigoDeResultado({ semilla: 1, opciones: [1], respuestas: letra.repeat(8), pasos: "20000009" });
    assert.deepEqual(leerResultado(codigo).tareas[0], { acierto, seguridad, pasos: 2, error: null }, letra);
    assert.deepEqual(leerResultado(codigo).tareas[7].pasos, 9, letra);
  }
  // Sin pasos (un avance de antes), en cada tarea no se sabe.
  const sinPasos = leerResultado(codigoDeResultado({ semilla: 1, opciones: [1], respuestas: "N".repeat(8) }));
  assert.deepEqual(
    sinPasos.tareas.map((t) => t.pasos),
    Array(8).fill(null),
  );
});

// Cada carácter cambiado por otro que podría estar, quitado, repetido, o
// cambiado de sitio con el siguiente: nunca se lee otro resultado.
test("un código dañado se rechaza siempre, nunca se lee como otro", () => {
  const codigo = codigoDeResultado({ semilla: 4242, opciones: [3, 4, 6], respuestas: "NsCanSAc", nombre: "Luis" });
  const letras = "0123456789abcdefNSCAnscaLuis.x";
  const dañados = new Set();
  for (let i = 0; i < codigo.length; ++i) {
    for (const c of letras) dañados.add(codigo.slice(0, i) + c + codigo.slice(i + 1));
    dañados.add(codigo.slice(0, i) + codigo.slice(i + 1));
    dañados.add(codigo.slice(0, i) + codigo[i] + codigo.slice(i));
    dañados.add(codigo.slice(0, i) + codigo[i + 1] + codigo[i] + codigo.slice(i + 2));
  }
  dañados.delete(codigo);
  assert.ok(dañados.size > 500, `${dañados.size}`);
  for (const dañado of dañados) assert.deepEqual(leerResultado(dañado), { motivo: Roto }, dañado);
});

// Con su comprobación bien hecha (el CRC-32 de zlib), pero con lo que no
// puede ser: no se lee. El primero, que sí puede ser, se lee.
test("un código bien comprobado con lo que no puede ser no se lee", () => {
  const conSuma = (texto) => `${texto}.${crc32(Buffer.from(texto)).toString(16).padStart(8, "0")}`;
  assert.equal(leerResultado(conSuma("1.7.5.NNNNnnnn.Eva")).nombre, "Eva");
  // Un código de antes (versión 1: sin forma ni pasos) se lee como era: de
  // la primera forma, sin saber los pasos. El de ahora, con los dos.
  const antes = leerResultado(conSuma("1.7.5.NNNNnnnn.Eva"));
  assert.deepEqual([antes.forma, antes.pasos, antes.tareas[0].pasos], [1, null, null]);
  const dos = leerResultado(conSuma("2.7.5.2.NNNNnnnn.0123-567.Eva"));
  assert.deepEqual(
    [dos.forma, dos.cuantas, dos.sorpresas, dos.nombre, dos.tareas.map((t) => t.pasos)],
    [2, 8, true, "Eva", [0, 1, 2, 3, null, 5, 6, 7]],
  );
  const tres = leerResultado(conSuma("3.7-5-2-8-s.NNNNnnnn.0123-567.Eva"));
  assert.deepEqual(
    [tres.forma, tres.nombre, tres.tareas.map((t) => t.pasos), tres.tareas.map((t) => t.error)],
    [2, "Eva", [0, 1, 2, 3, null, 5, 6, 7], Array(8).fill(null)],
  );
  // El de ahora sabe además qué error nombró el programa en cada fallada.
  const ahora = leerResultado(conSuma("4.7-5-2-8-s.NNNNnnnn.0123-567.----b-c_.Eva"));
  assert.deepEqual(
    [ahora.forma, ahora.nombre, ahora.tareas.map((t) => t.pasos), ahora.tareas.map((t) => t.error)],
    [2, "Eva", [0, 1, 2, 3, null, 5, 6, 7], ["", "", "", "", "b", "", "c", null]],
  );
  for (const [texto, motivo] of [
    ["5.7.5.NNNNnnnn.Eva", "Este resultado es de otra versión de la página: no se puede leer aquí."],
    // El error nombrado: uno por tarea, solo en una fallada y de su opción.
    ["4.7-5-2-8-s.NNNNnnnn.--------.bbbbcccc.Eva", Roto],
    ["4.7-5-2-8-s.NNNNnnnn.--------.----ooo-.Eva", Roto],
    ["4.7-5-2-8-s.NNNNnnnn.--------.-------.Eva", Roto],
    ["4.7-5-2-8-s.NNNNnnnn.--------.Eva", Roto],
    // Cortado a mano tras los pasos: sin errores ni nombre.
    ["4.7-5-2-8-s.NNNNnnnn.--------", Roto],
    // El de ahora: cuántas tareas, de 6 a 24, y de la primera forma solo 8
    // con sorpresas; unos propios, escritos como se guardan.
    ["3.7-5-2-5-s.NNNNn.-----.Eva", Roto],
    ["3.7-5-2-25-s.NNNNn.-----.Eva", Roto],
    ["3.7-5-1-6-s.NNNNnn.------.Eva", Roto],
    ["3.7-5-1-8-n.NNNNnnnn.--------.Eva", Roto],
    ["3.7-5-2-6-x.NNNNnn.------.Eva", Roto],
    ["3.7-5-2-6-s-1.NNNNnn.------.Eva", Roto],
    ["3.7-5-2-6-s.NNNNnnn.-------.Eva", Roto],
    // Opciones y cuántas, solo con cifras.
    ["3.7-71-2-8-s.NNNNnnnn.--------.Eva", Roto],
    ["3.7-5-2-+8-s.NNNNnnnn.--------.Eva", Roto],
    ["3.7-5-2-1e1-s.NNNNnnnnNN.----------.Eva", Roto],
    // Cortado a mano: sin pasos, o sin letras.
    ["3.7-5-2-8-s.NNNNnnnn", Roto],
    ["3.7-5-2-8-s", Roto],
    ["2.7.5.2.NNNNnnnn", Roto],
    // Sin nada antes del primer punto: sin versión.
    ["", "Este resultado es de otra versión de la página: no se puede leer aquí."],
    ["3.p5%201.NN.--.Eva", Roto],
    ["3.p5%20%201.N.-.Eva", Roto],
    ["3.p7%201.N.-.Eva", Roto],
    ["3.p%E0%A4.N.-.Eva", Roto],
    ["1.7.5.NNNNnnn.Eva", Roto],
    ["1.7.5.NNNNnnnnn.Eva", Roto],
    ["1.7.5.NNNNnnnx.Eva", Roto],
    ["1.7.55.NNNNnnnn.Eva", Roto],
    ["1.7.57.NNNNnnnn.Eva", Roto],
    ["1.7..NNNNnnnn.Eva", Roto],
    ["1.1234567890.5.NNNNnnnn.Eva", Roto],
    ["1.-7.5.NNNNnnnn.Eva", Roto],
    ["1.7.5.NNNNnnnn. Eva", Roto],
    ["1.7.5.NNNNnnnn.E\u0007va", Roto],
    ["1.7.5.NNNNnnnn", Roto],
    ["2.7.5.3.NNNNnnnn.00000000.Eva", Roto],
    ["2.7.5.2.NNNNnnnn.0000000.Eva", Roto],
    ["2.7.5.2.NNNNnnnn.0000000x.Eva", Roto],
    ["2.7.5.2.NNNNnnnn.Eva", Roto],
  ]) {
    assert.deepEqual(leerResultado(conSuma(texto)), { motivo }, texto);
  }
});

test("los enlaces de resultado se encuentran en cualquier texto", () => {
  const a = enlaceDeResultado({ semilla: 5, opciones: [1, 2], respuestas: "NNNNnnnn", nombre: "Ana" });
  const b = enlaceDeResultado({ semilla: 5, opciones: [1, 2], respuestas: "nnnnnnnn", nombre: "Bea (1.º)" });
  const texto = `Hola, mi resultado: https://x.es/bits16/${a}.\nEl de Bea <https://x.es/${b}>, y (file:///p.html${a}); nada más.`;
  assert.deepEqual(
    codigosEn(texto).map((c) => leerResultado(c).nombre),
    ["Ana", "Bea (1.º)", "Ana"],
  );
});

const Clase = { semilla: 5, opciones: [1, 2] };
const de = (respuestas, nombre, semilla = 5, opciones = [1, 2]) =>
  `https://x.es/${enlaceDeResultado({ semilla, opciones, respuestas, nombre })}`;

test("la tabla de la clase: una fila por estudiante, los aciertos por tarea, y lo que no se cuenta", () => {
  const bueno = de("NNNNnnnn", "Ana");
  const dañado = de("nnnnnnnn", "Bea").replace("nnnn", "nnnN");
  const texto = [
    bueno,
    de("nSnSnSnS", ""),
    dañado,
    de("NNNNNNNN", "Carla", 6),
    bueno,
    de("NNNNNNNN", "Dani", 5, [2, 1]),
  ].join("\n");
  const { filas, totales, fuera } = resultadosDeLaClase(texto, Clase);
  assert.deepEqual(
    filas.map((f) => [f.nombre, f.aciertos]),
    [
      ["Ana", 4],
      ["(sin nombre)", 4],
    ],
  );
  assert.deepEqual(totales, [1, 2, 1, 2, 0, 1, 0, 1]);
  assert.deepEqual(fuera, [
    { numero: 3, motivo: Roto },
    {
      numero: 4,
      nombre: "Carla",
      motivo: "Es de otros ejercicios (semilla 6, opciones 1, 2): no se cuenta con estos.",
    },
    { numero: 5, nombre: "Ana", motivo: "Está repetido: se cuenta una vez." },
    { numero: 6, nombre: "Dani", motivo: "Es de otros ejercicios (semilla 5, opciones 2, 1): no se cuenta con estos." },
  ]);
});

test("el CSV: UTF-8 con su marca, «;», comillas donde hacen falta, y ningún nombre como fórmula", () => {
  const clase = resultadosDeLaClase([de("NSCAnsca", "Núñez; Ana"), de("nnnnnnnn", "=SUMA(A1)")].join(" "), Clase);
  const enunciados = Array.from({ length: 8 }, (_, i) => (i === 0 ? 'Opción 1 con "07"' : `Opción ${(i % 2) + 1}`));
  const csv = csvDeLaClase(clase, enunciados);
  assert.equal(
    csv,
    "\uFEFF" +
      'Estudiante;Aciertos;De;"Ejercicio 1: Opción 1 con ""07""";Ejercicio 2: Opción 2;Ejercicio 3: Opción 1;Ejercicio 4: Opción 2;' +
      "Ejercicio 5: Opción 1;Ejercicio 6: Opción 2;Ejercicio 7: Opción 1;Ejercicio 8: Opción 2" +
      [1, 2, 3, 4, 5, 6, 7, 8].map((i) => `;Ejercicio ${i}: acierto (1 o 0);Ejercicio ${i}: pasos vistos`).join("") +
      "\r\n" +
      '"Núñez; Ana";4;8;✓;✓ (seguro);✓ (creo que sí);✓ (lo adivino);✗;✗ (seguro);✗ (creo que sí);✗ (lo adivino)' +
      ";1;;1;;1;;1;;0;;0;;0;;0;\r\n" +
      "'=SUMA(A1);0;8;✗;✗;✗;✗;✗;✗;✗;✗;0;;0;;0;;0;;0;;0;;0;;0;\r\n",
  );
});

test("en una plataforma de cursos: el tiempo como lo pide SCORM 1.2, y el nombre como se dice", async () => {
  const { duracion, nombreDe } = await import("../fuente/profesor/scorm.js");
  for (const [ms, texto] of [
    [0, "0000:00:00.00"],
    [-5, "0000:00:00.00"],
    [1234, "0000:00:01.23"],
    [59_999, "0000:01:00.00"],
    [3_723_450, "0001:02:03.45"],
    [35_999_999_990, "9999:59:59.99"],
    [36_000_000_000, "9999:59:59.99"],
  ]) {
    assert.equal(duracion(ms), texto, `${ms}`);
  }
  for (const [dado, nombre] of [
    ["Núñez, Ana", "Ana Núñez"],
    ["  Ana  ", "Ana"],
    ["Ana", "Ana"],
    ["a, b, c", "a, b, c"],
    ["", ""],
  ]) {
    assert.equal(nombreDe(dado), nombre, dado);
  }
});

// Lo que pega el profesor puede ser enorme: se leen como mucho los enlaces
// que caben en una clase de sobra, y el resumen cuenta lo que hay en la tabla.
test("la tabla de la clase aguanta cualquier cosa pegada", () => {
  const malos = Array.from({ length: 150_000 }, () => "#resultado=nada").join("\n");
  const { filas, fuera, deMas } = resultadosDeLaClase(
    `${de("NNNNnnnn", "Ana")}\n${de("nnnnnnnn", "Bea")}\n${malos}`,
    Clase,
  );
  assert.deepEqual(
    filas.map((f) => f.nombre),
    ["Ana", "Bea"],
  );
  assert.equal(fuera.length, MaximoDeEnlaces - 2);
  assert.equal(deMas, true);
  // Justo los que caben no son de más.
  const justos = `${de("NNNNnnnn", "Ana")}\n${malos.slice(0, "#resultado=nada\n".length * (MaximoDeEnlaces - 1))}`;
  assert.equal(resultadosDeLaClase(justos, Clase).deMas, false);
  assert.equal(resultadosDeLaClase(de("NNNNnnnn", "Ana"), Clase).deMas, false);
  // La puntuación que sigue a un enlace no es suya, por mucha que haya.
  assert.deepEqual(
    codigosEn(`${de("NNNNnnnn", "Ana")}${".".repeat(80_000)}`).map((c) => leerResultado(c).nombre),
    ["Ana"],
  );
});

test("el CSV: un nombre que la hoja de cálculo tomaría por un número, una fecha o un sí o no, como texto", () => {
  const nombres = [
    ...["1/2", "0001", "1e5", "TRUE", "falso", "-3", "12,5", "  7", ".5", "(5)", "ene-24", "Mar-15", "€5", "$ 3"],
    ...["mayo 3", "Sept. 9", "=1+1"],
    ...["Ana 2", "Ana", "x1", "Trueba", "Marta", "Enero", "(Ana)", "€"],
  ];
  const clase = resultadosDeLaClase(nombres.map((n) => de("nnnnnnnn", n)).join("\n"), Clase);
  const primeros = csvDeLaClase(clase, Array(8).fill("x"))
    .split("\r\n")
    .slice(1, -1)
    .map((l) => l.split(";")[0]);
  assert.deepEqual(primeros, [
    "'1/2",
    "'0001",
    "'1e5",
    "'TRUE",
    "'falso",
    "'-3",
    "'12,5",
    "'7",
    "'.5",
    "'(5)",
    "'ene-24",
    "'Mar-15",
    "'€5",
    "'$ 3",
    "'mayo 3",
    "'Sept. 9",
    "'=1+1",
    "Ana 2",
    "Ana",
    "x1",
    "Trueba",
    "Marta",
    "Enero",
    "(Ana)",
    "'€",
  ]);
});

// Una plataforma de cursos de mentira: da los valores pedidos y guarda lo
// que se le pone.
const { Curso } = await import("../fuente/profesor/scorm.js");
function plataforma(valores = {}) {
  const puesto = {};
  const api = {
    LMSInitialize: () => "true",
    LMSGetValue: (n) => valores[n] ?? "",
    LMSSetValue: (n, v) => ((puesto[n] = v), "true"),
    LMSCommit: () => "true",
    LMSFinish: () => "true",
    LMSGetLastError: () => "0",
    LMSGetErrorString: () => "",
  };
  return { curso: new Curso(api), puesto };
}

// Una plataforma mal hecha: sus valores se validan, y lo que no sirve se
// dice en español, una vez.
test("en una plataforma de cursos, un nombre, una nota mínima o una cuenta que no sirven", () => {
  const tarea = { numero: 8, respuesta: "1", correcta: "1", acierto: true, ms: 5, avance: "x", aciertos: 7, total: 8 };
  for (const [minima, estado, avisa] of [
    ["80", "passed", false],
    ["90", "failed", false],
    ["87.5", "passed", false],
    ["", "completed", false],
    ["abc", "completed", true],
    ["1e400", "completed", true],
    ["150", "completed", true],
  ]) {
    const { curso, puesto } = plataforma({ "cmi.student_data.mastery_score": minima });
    curso.empezar();
    curso.tarea({ ...tarea, acabadas: true });
    assert.equal(puesto["cmi.core.lesson_status"], estado, minima);
    const avisos = curso.tomarAvisos();
    assert.equal(avisos.length, avisa ? 1 : 0, minima);
    if (avisa) assert.match(avisos[0], new RegExp(`«${minima}», que no es un número de 0 a 100`));
  }
  for (const [cuantas, primera, avisa] of [
    ["3", "cmi.interactions.3.id", false],
    ["", "cmi.interactions.0.id", false],
    ["1e400", "cmi.interactions.0.id", true],
    ["-2", "cmi.interactions.0.id", true],
    ["99999999", "cmi.interactions.0.id", true],
  ]) {
    const { curso, puesto } = plataforma({ "cmi.interactions._count": cuantas });
    curso.empezar();
    assert.equal(curso.tomarAvisos().length, avisa ? 1 : 0, cuantas);
    curso.tarea({ ...tarea, acabadas: false });
    assert.ok(primera in puesto, `${cuantas}: ${Object.keys(puesto).join(" ")}`);
  }
  // Un nombre con media pareja UTF-16 suelta se limpia, y el enlace se hace.
  const nombre = limpiarNombre("Ana\uD800 García\uDC00");
  assert.equal(nombre, "Ana García");
  assert.doesNotThrow(() => enlaceDeResultado({ semilla: 1, opciones: [1], respuestas: "n", nombre }));
});

// El mismo nombre en dos filas, o uno que se ve igual con una letra de otro
// alfabeto, se dice; dos resultados sin nombre y con las mismas respuestas
// pueden ser de dos estudiantes: se cuentan los dos, y se dice.
test("la tabla de la clase avisa de nombres iguales o que se ven iguales, y cuenta los sin nombre iguales", () => {
  const texto = [
    de("nnnnnnnn", "Ana García"),
    de("NNNNNNNN", "Ana García"),
    de("NNNNnnnn", "\u0410na García"),
    de("NnNnNnNn", ""),
    de("NnNnNnNn", ""),
    de("NNnnNNnn", "Bea"),
    de("NNnnNNnn", "Bea"),
    de("NNnnNNnn", "Carla"),
  ].join("\n");
  const { filas, fuera, parecidos } = resultadosDeLaClase(texto, Clase);
  assert.deepEqual(
    filas.map((f) => f.nombre),
    ["Ana García", "Ana García", "\u0410na García", "(sin nombre)", "(sin nombre)", "Bea", "Carla"],
  );
  assert.deepEqual(
    fuera.map((f) => [f.numero, f.motivo]),
    [[7, "Está repetido: se cuenta una vez."]],
  );
  assert.deepEqual(parecidos, [
    "«Ana García» y «\u0410na García» (enlaces 1, 2 y 3) se ven casi iguales: alguna letra puede ser de otro alfabeto; mire si son el mismo estudiante.",
    "Los enlaces 4 y 5 son el mismo resultado, sin nombre: se cuentan todos, pero puede ser el mismo enlace pegado más de una vez.",
  ]);
  const dos = resultadosDeLaClase([de("nnnnnnnn", "Ana"), de("NNNNNNNN", "Ana")].join("\n"), Clase);
  assert.deepEqual(dos.parecidos, [
    "«Ana» está 2 veces en la tabla (enlaces 1 y 2): puede ser el mismo estudiante más de una vez, o estudiantes con el mismo nombre.",
  ]);
});

// Por el esqueleto de Unicode: una letra de otro alfabeto, o que se
// confunde con otra; y lo que cambia solo en tildes o mayúsculas, con su
// motivo.
test("los nombres que se confunden, y por qué", () => {
  const Alfabeto = "se ven casi iguales: alguna letra puede ser de otro alfabeto; mire si son el mismo estudiante.";
  const Tildes = "solo se diferencian en tildes o mayúsculas: mire si son el mismo estudiante.";
  for (const [uno, otro, motivo] of [
    ["Luıs", "Luis", Alfabeto],
    ["AIan", "Alan", Alfabeto],
    ["Օlga", "Olga", Alfabeto],
    ["Núñez", "Nuñez", Tildes],
    ["ANA", "Ana", Tildes],
    ["Luis", "Luisa", null],
    ["Ana", "Ama", null],
  ]) {
    const { parecidos } = resultadosDeLaClase([de("NNNNNNNN", uno), de("nnnnnnnn", otro)].join("\n"), Clase);
    assert.deepEqual(parecidos, motivo ? [`«${uno}» y «${otro}» (enlaces 1 y 2) ${motivo}`] : [], `${uno} y ${otro}`);
  }
});

// Un error de la plataforma se dice en español, con su código si es un
// número, aunque ella lo explique en inglés; una vez, en una frase.
test("en una plataforma de cursos, sus errores en español", async () => {
  const { Curso, ErroresDeLaNorma } = await import("../fuente/profesor/scorm.js");
  const frase = (cual) =>
    `La plataforma del curso no responde como debe, y puede que no guarde lo que haga${cual}: al final, copie el enlace del resultado y déselo a su profesor.`;
  for (const [codigo, dice] of [
    ["101", " (error 101: un fallo general de la plataforma)"],
    ["405", " (error 405: el valor no es del tipo que pide la plataforma)"],
    ["999", " (error 999: uno que la norma no nombra)"],
    ["ver https://x.es", ""],
  ]) {
    const llamadas = [];
    const apuntada =
      (nombre, da) =>
      (...datos) => (llamadas.push(nombre), da(...datos));
    const api = {
      LMSInitialize: () => "false",
      LMSGetLastError: () => codigo,
      LMSGetErrorString: () => "General Exception",
      ...Object.fromEntries(["LMSSetValue", "LMSCommit", "LMSFinish"].map((n) => [n, apuntada(n, () => "true")])),
    };
    const curso = new Curso(api);
    const { errores } = curso.empezar();
    assert.deepEqual(errores, [frase(dice)]);
    // Sin sesión abierta no se guarda ni se cierra nada.
    curso.tarea({ numero: 1, respuesta: "1", correcta: "1", acierto: true, ms: 5, avance: "x", aciertos: 1, total: 2 });
    curso.salir();
    assert.deepEqual(llamadas, [], codigo);
    assert.equal(curso.guarda, false);
  }
  assert.equal(Object.keys(ErroresDeLaNorma).length, 10);
});

// Una plataforma que lanza una excepción o da lo que no es texto en cada una
// de sus llamadas: cada tarea se guarda como se puede y ninguna llamada de
// la página falla; el fallo se dice una vez, en una frase, sin nombres de
// la norma; y lo que da la plataforma no se repite tal cual.
test("una plataforma que falla de cualquier manera no deja a medias", async () => {
  const { Curso } = await import("../fuente/profesor/scorm.js");
  const tarea = { numero: 1, respuesta: "1", correcta: "1", acierto: true, ms: 5, avance: "x", aciertos: 1, total: 2 };
  const raros = {
    "una excepción": () => {
      throw new Error("no");
    },
    "un Symbol": () => Symbol("x"),
    "un objeto cuyo toString lanza": () => ({
      toString() {
        throw new Error("no");
      },
    }),
  };
  for (const funcion of ["LMSInitialize", "LMSGetValue", "LMSGetLastError", "LMSSetValue", "LMSCommit", "LMSFinish"]) {
    for (const [como, raro] of Object.entries(raros)) {
      const buena = {
        LMSInitialize: () => "true",
        LMSGetValue: () => "",
        LMSSetValue: () => "true",
        LMSCommit: () => "true",
        LMSFinish: () => "true",
        LMSGetLastError: () => "101",
      };
      const mala = new Curso({ ...buena, [funcion]: raro });
      const dicho = [];
      const que = `${funcion} da ${como}`;
      assert.doesNotThrow(() => {
        dicho.push(...mala.empezar().errores);
        dicho.push(...mala.tarea({ ...tarea, acabadas: false }));
        dicho.push(...mala.tarea({ ...tarea, numero: 2, acabadas: true }));
        mala.salir();
        dicho.push(...mala.tomarAvisos());
      }, que);
      assert.ok(dicho.length <= 1, `${que}: ${dicho.join(" | ")}`);
      for (const frase of dicho) assert.doesNotMatch(frase, /cmi\.|LMS/, que);
      if (funcion !== "LMSFinish") assert.equal(dicho.length, 1, que);
      assert.equal(mala.guarda, false, que);
    }
  }
});

// Los pasos de «Paso a paso» que vio cada estudiante llegan al profesor: en
// la casilla de cada tarea (la tabla y el CSV) y en la plataforma del curso.
test("los pasos vistos, en la tabla, el CSV y la plataforma", async () => {
  for (const [tarea, dice] of [
    [{ acierto: true, seguridad: "seguro", pasos: 2 }, "✓ (seguro; 2 pasos)"],
    [{ acierto: false, seguridad: null, pasos: 1 }, "✗ (1 paso)"],
    [{ acierto: true, seguridad: null, pasos: 9 }, "✓ (9 pasos o más)"],
    [{ acierto: true, seguridad: "creo", pasos: 0 }, "✓ (creo que sí)"],
    [{ acierto: false, seguridad: null, pasos: null }, "✗"],
  ]) {
    assert.equal(casilla(tarea), dice);
  }
  const enlace = `https://x.es/${enlaceDeResultado({ semilla: 5, opciones: [1, 2], respuestas: "NnNnNnNn", pasos: "20000001", nombre: "Ana" })}`;
  const clase = resultadosDeLaClase(enlace, Clase);
  const linea = csvDeLaClase(clase, Array(8).fill("x")).split("\r\n")[1];
  assert.equal(linea, "Ana;4;8;✓ (2 pasos);✗;✓;✗;✓;✗;✓;✗ (1 paso);1;2;0;0;1;0;0;0;1;0;0;0;1;0;0;1");
  const { curso, puesto } = plataforma();
  curso.empezar();
  const tarea1 = {
    numero: 1,
    respuesta: "1",
    correcta: "1",
    acierto: true,
    ms: 5,
    pasos: 4,
    avance: "x",
    aciertos: 1,
    total: 8,
  };
  curso.tarea(tarea1);
  assert.equal(puesto["cmi.interactions.0.objectives.0.id"], "pasos-4");
  // Lo seguro que estaba y el error de siempre, con su opción y su letra.
  for (const [datos, seguridad, error] of [
    [{ acierto: true }, "seguridad-no-dicha", "error-ninguno"],
    [{ acierto: false, seguridad: "seguro", error: "g" }, "seguridad-seguro", "error-4g"],
    [{ acierto: false, seguridad: "adivino", error: "" }, "seguridad-adivino", "error-ninguno"],
  ]) {
    const otra = plataforma();
    otra.curso.empezar();
    otra.curso.tarea({ ...tarea1, opcion: 4, ...datos });
    assert.deepEqual(
      [otra.puesto["cmi.interactions.0.objectives.1.id"], otra.puesto["cmi.interactions.0.objectives.2.id"]],
      [seguridad, error],
    );
  }
});

// Unos de 12 tareas sin sorpresas, y unos propios: cada clase cuenta solo
// los suyos, con tantas casillas como tareas.
test("la clase de unos ejercicios de otro tamaño o propios cuenta solo los suyos", () => {
  const doce = { semilla: 5, opciones: [1, 2], forma: 2, cuantas: 12, sorpresas: false };
  const propios = { propias: "1 017;2 10101;5 7;6 8;4 1 -1;3 9 2 4" };
  const enlaces = [
    enlaceDeResultado({ ...doce, respuestas: "NNNNNNnnnnnn", nombre: "Ana" }),
    enlaceDeResultado({ ...Clase, respuestas: "NNNNNNNN", nombre: "Bea" }),
    enlaceDeResultado({ ...propios, respuestas: "NnNnNn", pasos: "012345", nombre: "Carla" }),
  ].join("\n");
  // La clave, el CRC-32 de las tareas guardadas (el de zlib).
  const clave = crc32(Buffer.from(propios.propias)).toString(16).padStart(8, "0");
  const deDoce = resultadosDeLaClase(enlaces, doce);
  assert.deepEqual(
    deDoce.filas.map((f) => [f.nombre, f.aciertos, f.tareas.length]),
    [["Ana", 6, 12]],
  );
  assert.deepEqual(
    deDoce.fuera.map((f) => f.motivo),
    [
      "Es de otros ejercicios (semilla 5, opciones 1, 2): no se cuenta con estos.",
      `Es de otros ejercicios (propios del profesor, 6 tareas, clave ${clave}): no se cuenta con estos.`,
    ],
  );
  assert.equal(deDoce.totales.length, 12);
  const dePropios = resultadosDeLaClase(enlaces, propios);
  assert.deepEqual(
    dePropios.filas.map((f) => [f.nombre, f.aciertos, f.tareas.map((t) => t.pasos)]),
    [["Carla", 3, [0, 1, 2, 3, 4, 5]]],
  );
  const csv = csvDeLaClase(dePropios, ["a", "b", "c", "d", "e", "f"]).split("\r\n")[1];
  assert.equal(csv, "Carla;3;6;✓;✗ (1 paso);✓ (2 pasos);✗ (3 pasos);✓ (4 pasos);✗ (5 pasos);1;0;0;1;1;2;0;3;1;4;0;5");
  assert.match(
    resultadosDeLaClase(enlaces, { ...doce, sorpresas: true }).fuera[0].motivo,
    /^Es de otros ejercicios \(semilla 5, opciones 1, 2, de la forma de ahora; 12 tareas, sin casos que sorprendan\)/,
  );
});

// Lo pequeño que también cuenta: la letra de una seguridad desconocida, el
// nombre sin blancos de más ni dado, el tope de enlaces leídos, un enlace
// mal codificado tal cual, el código en mayúsculas, y las letras de otros
// alfabetos que se parecen, todas.
test("los detalles del código de un resultado y de los enlaces que se leen", () => {
  assert.equal(letraDe(true, "otra"), "N");
  assert.equal(letraDe(false, undefined), "n");
  assert.equal(limpiarNombre("  Ana \t  María\n"), "Ana María");
  assert.equal(leerResultado(codigoDeResultado({ ...Clase, respuestas: "N".repeat(8) })).nombre, "");
  const tres = [1, 2, 3].map((n) => de("NNNNNNNN", `E${n}`)).join(" ");
  assert.deepEqual(
    codigosEn(tres, 2).map((c) => leerResultado(c).nombre),
    ["E1", "E2"],
  );
  assert.deepEqual(codigosEn("mire #resultado=%E0%A4%A."), ["%E0%A4%A"]);
  assert.match(enlaceDeResultado({ ...Clase, respuestas: "N".repeat(8), nombre: "(a)" }), /%28a%29\.[0-9a-f]{8}$/);
  assert.match(enlaceDeResultado({ ...Clase, respuestas: "N".repeat(8), nombre: "a*~_-" }), /\.a%2A%7E%5F%2D\./);
  // Un nombre muy largo se corta.
  assert.equal(
    leerResultado(codigoDeResultado({ ...Clase, respuestas: "N".repeat(8), nombre: "x".repeat(70) })).nombre,
    "x".repeat(60),
  );
  // 25 tareas no caben, aunque las letras cuadren.
  const conSuma = (texto) => `${texto}.${crc32(Buffer.from(texto)).toString(16).padStart(8, "0")}`;
  assert.deepEqual(leerResultado(conSuma(`3.7-5-2-25-s.${"N".repeat(25)}.${"-".repeat(25)}.Eva`)), { motivo: Roto });
  // Cada letra que se parece a una latina, en un nombre: se avisa.
  const parecidas = "аaвbеeкkмmнhоoрpсcтtуyхxіiјjѕsԁdӏlαaοoρpιiκkνvτtυuχx";
  for (let i = 0; i < parecidas.length; i += 2) {
    const [otra, latina] = [parecidas[i], parecidas[i + 1]];
    const { parecidos } = resultadosDeLaClase(
      [de("NNNNNNNN", `Ana ${latina}`), de("nnnnnnnn", `Ana ${otra}`)].join("\n"),
      Clase,
    );
    assert.equal(parecidos.length, 1, `${otra} por ${latina}`);
  }
});

// Cómo se ve un nombre: sin tildes ni signos sueltos (un «´» es un blanco y
// su tilde), con los blancos juntos; pero un blanco de menos es otro
// nombre. Y dos sin nombre con respuestas distintas son dos estudiantes.
test("la tabla de la clase compara los nombres como se ven", () => {
  const texto = [
    de("nnnnnnnn", "Ana García"),
    de("NNNNNNNN", "Ana Garcia"),
    de("NNNNnnnn", "Bea´"),
    de("NnNnNnNn", "Bea"),
    de("NNnnNNnn", "Eva ´ Sol"),
    de("nnNNnnNN", "Eva Sol"),
    de("nNnNnNnN", "EvaSol"),
    de("NNNnnnNN", ""),
    de("nnnNNNnn", ""),
  ].join("\n");
  const { filas, parecidos } = resultadosDeLaClase(texto, Clase);
  assert.equal(filas.length, 9);
  assert.deepEqual(
    parecidos.map((p) => p.match(/\(enlaces [^)]*\)/)[0]),
    ["(enlaces 1 y 2)", "(enlaces 3 y 4)", "(enlaces 5 y 6)"],
  );
});
