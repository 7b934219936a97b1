// La vida de la página sin navegador (vida.js, comprobacion.js): qué trae
// el enlace, las teclas que esperan, cada ejecución, lo que se pide y
// cuándo, «Comprobar» y el foco, con el programa de esta construcción
// (programa_grabado.js) y una vista que apunta cada efecto.
import assert from "node:assert/strict";
import test from "node:test";

import { NoHayPrograma, NoSeCargaUnaParte, SeDetuvo, Termino, Vida } from "../fuente/practica/vida.js";
import { Confiado, PrimeroLaPrediccion, SinMasPasos } from "../fuente/practica/comprobacion.js";
import { FaltaElDecimal, FaltanLosBits } from "../fuente/practica/juicio.js";
import { PulseSiguiente, Tanda } from "../fuente/practica/tanda.js";
import { enlaceDeEjercicios, leerEnlace } from "../fuente/enlaces/enlace.js";
import { ejerciciosDe } from "../fuente/comun/ejercicios.js";
import { binario } from "../fuente/comun/textos.js";
import { enlaceDeResultado } from "../fuente/enlaces/resultado.js";
import { pasosDe } from "../fuente/practica/pasos.js";
import { Borrado } from "../fuente/programa/solo_del_programa.js";
import { asentar, programaGrabado } from "./programa_grabado.js";

// Lo que hace una vista, en orden: [quién, efecto, ...datos]. No es una
// promesa (sin «then»): se puede dar como lo que llega aparte.
function apuntadora(nombre, hechos) {
  const efecto = (_, nombreDelEfecto) =>
    nombreDelEfecto === "then" ? undefined : (...datos) => void hechos.push([nombre, nombreDelEfecto, ...datos]);
  return new Proxy({}, { get: efecto });
}

// Lo que se avisa en la consola no se mezcla con lo que dicen las pruebas.
test.beforeEach((t) => t.mock.method(console, "warn", () => {}));

// Una promesa que se cumple (o falla) cuando lo diga la prueba.
function aplazada() {
  let cumplir;
  let fallar;
  const promesa = new Promise((si, no) => ((cumplir = si), (fallar = no)));
  return { promesa, cumplir, fallar };
}

// Una página sin navegador: hash, lo que hay tras «#»; cargar, lo que se
// quiera cambiar de lo que llega aparte (cada parte, una función que da su
// promesa).
function pagina({ hash = "", paquete = null, cargar = {}, lanzar = true, enlace = {} } = {}) {
  const hechos = [];
  const programa = programaGrabado();
  const calma = [];
  const prediccion = apuntadora("prediccion", hechos);
  const enlaceDeVerdad = {
    leerEnlace,
    enlaceDeEjercicios,
    ejerciciosDe,
    Tanda,
    enlaceDelPaquete: () => leerEnlace(paquete),
    nombreEnElCurso: () => "Ana",
    tareaEnElCurso: (tarea) => void hechos.push(["curso", "tarea", tarea]),
    VistaDeEjercicios: function () {
      return apuntadora("ejercicios", hechos);
    },
    ...enlace,
  };
  const p = {
    hechos,
    programa,
    calma,
    donde: { paquete, hash },
    reloj: 1000,
    vista: null,
  };
  const vista = new Proxy(
    {},
    {
      get: (_, efecto) => {
        if (efecto === "ejecutar")
          return (cola, eventos) => {
            hechos.push(["vista", "ejecutar"]);
            return lanzar && programa.ejecutar(cola, eventos);
          };
        if (efecto === "enCalma") return (hacer) => calma.push(hacer);
        return (...datos) => void hechos.push(["vista", efecto, ...datos]);
      },
    },
  );
  p.vida = new Vida({
    vista,
    cargar: {
      enlace: async () => enlaceDeVerdad,
      prediccion: async () => prediccion,
      pasos: async () => ({ pasosDe }),
      errores: async () => ({ queError: async () => null }),
      profesor: async () => apuntadora("profesor", hechos),
      resultado: async () => apuntadora("resultado", hechos),
      ...cargar,
    },
    donde: { paquete, hash: () => p.donde.hash },
    ahora: () => p.reloj,
  });
  // Lo hecho desde la última vez que se miró.
  let mirados = 0;
  p.nuevos = () => hechos.slice(mirados, (mirados = hechos.length));
  p.de = (quien, efecto) => hechos.filter(([q, e]) => q === quien && e === efecto).map(([, , ...datos]) => datos);
  p.ultimo = (quien, efecto) => p.de(quien, efecto).at(-1);
  p.tecleado = () => programa.ejecuciones.at(-1)?.tecleado;
  p.mostrado = () => p.de("vista", "mostrar").join("");
  p.teclear = async (texto) => {
    for (const tecla of texto) {
      p.vida.tecla(tecla);
      await asentar();
    }
  };
  return p;
}

test("sin enlace: una ejecución, cada tecla al programa, y lo que escribe, a la vista", async () => {
  const p = pagina();
  p.vida.cambioDeEnlace();
  await asentar();
  assert.deepEqual(p.de("vista", "entradaDelProfesor"), [[true]]);
  assert.deepEqual(p.ultimo("vista", "teclas"), ["menu"]);
  await p.teclear("14660\r");
  assert.equal(p.tecleado(), "14660\r");
  assert.deepEqual(p.ultimo("vista", "teclas"), ["pausa"]);
  assert.match(p.mostrado(), /0001001000110100/);
  // El service worker, tras el primer menú y en calma, una sola vez.
  assert.equal(p.calma.length, 2, "el registro y lo que solo usa predecir");
  for (const hacer of p.calma) hacer();
  assert.equal(p.de("vista", "registrar").length, 1);
  await p.teclear(" ");
  assert.equal(p.calma.length, 2);
  // El programa acaba: se dice, y una tecla empieza otra ejecución.
  await p.teclear("q");
  assert.deepEqual(p.ultimo("vista", "terminar"), [Termino]);
  assert.deepEqual(p.ultimo("vista", "teclas"), ["fin"]);
  await p.teclear("6");
  assert.equal(p.programa.ejecuciones.length, 2);
  assert.equal(p.tecleado(), "", "la tecla que empieza no llega a la nueva");
});

test("lo que escribe una ejecución anterior ya no cuenta; sin programa, o si falla, se dice", async () => {
  const p = pagina();
  p.vida.cambioDeEnlace();
  await asentar();
  const [vieja] = p.programa.ejecuciones;
  p.vida.empezar();
  await asentar();
  p.nuevos();
  vieja.eventos.escribir(new TextEncoder().encode("viejo"));
  vieja.eventos.anotar({ opcion: 1, hecha: false });
  vieja.eventos.fallar(new Error("vieja"));
  vieja.eventos.alTerminar();
  assert.deepEqual(p.nuevos(), []);
  const [, nueva] = p.programa.ejecuciones;
  nueva.eventos.fallar(new Error("sin memoria"), "Sin memoria.");
  assert.deepEqual(p.ultimo("vista", "terminar"), ["Sin memoria."]);
  nueva.eventos.alTerminar();
  assert.equal(p.de("vista", "terminar").length, 1, "un final, una vez");
  p.vida.empezar();
  p.programa.ejecuciones.at(-1).eventos.fallar(new Error("abortado"));
  assert.deepEqual(p.ultimo("vista", "terminar"), [SeDetuvo]);

  const sin = pagina({ lanzar: false });
  sin.vida.cambioDeEnlace();
  await asentar();
  assert.deepEqual(sin.de("vista", "terminar"), [[NoHayPrograma]]);
  assert.deepEqual(sin.ultimo("vista", "foco"), ["terminal"]);
});

test("lo tecleado mientras se lee el enlace espera y llega, en orden, tras su guion", async () => {
  const enlace = aplazada();
  const p = pagina({ hash: "#guion=1", cargar: { enlace: () => enlace.promesa } });
  p.vida.cambioDeEnlace();
  for (const tecla of "42\r") p.vida.tecla(tecla);
  assert.equal(p.programa.ejecuciones.length, 0, "nada empieza por su cuenta");
  assert.deepEqual(p.de("vista", "entradaDelProfesor"), [[false]]);
  const { leerEnlace: leer } = await import("../fuente/enlaces/enlace.js");
  enlace.cumplir({ leerEnlace: leer });
  await asentar();
  assert.equal(p.tecleado(), "142\r");
  assert.match(p.mostrado(), /0000000000101010/);
});

test("un enlace cambiado manda: lo pedido para el anterior no se muestra; uno malo no deja ejecutar nada", async () => {
  const primero = aplazada();
  const cargas = [primero.promesa];
  const p = pagina({ hash: "#ejercicios=3&profesor", cargar: { enlace: () => cargas.shift() } });
  p.vida.cambioDeEnlace();
  p.donde.hash = "#ejercicios=abc";
  cargas.push(Promise.resolve({ leerEnlace }));
  p.vida.cambioDeEnlace();
  await asentar();
  const motivo = leerEnlace("#ejercicios=abc").motivo;
  assert.deepEqual(p.de("vista", "enlaceMalo"), [[`${motivo} No se ha ejecutado nada.`]]);
  primero.cumplir({ leerEnlace, ejerciciosDe });
  await asentar();
  assert.deepEqual(p.de("profesor", "mostrarMaterial"), [], "el material del enlace de antes no se abre");
  assert.equal(p.programa.ejecuciones.length, 0);
  p.nuevos();
  p.vida.tecla("6");
  assert.deepEqual(p.nuevos(), [], "con un enlace malo, ninguna tecla llega");
});

test("el material del profesor y un resultado se abren, y se cierran con otro enlace", async () => {
  const p = pagina({ hash: "#ejercicios=3&profesor" });
  p.vida.cambioDeEnlace();
  await asentar();
  assert.deepEqual(p.de("profesor", "mostrarMaterial"), [[ejerciciosDe(leerEnlace("#ejercicios=3&profesor"))]]);
  const ejercicios = ejerciciosDe(leerEnlace("#ejercicios=3"));
  const todo = { respuestas: "AAAAAAAA", pasos: "00000000", errores: "--------", nombre: "Ana" };
  p.donde.hash = enlaceDeResultado({ ...ejercicios, ...todo });
  p.vida.cambioDeEnlace();
  await asentar();
  assert.equal(p.de("profesor", "ocultarMaterial").length, 1);
  assert.equal(p.de("resultado", "mostrarResultado").length, 1);
  p.donde.hash = "";
  p.vida.cambioDeEnlace();
  assert.equal(p.de("resultado", "ocultarResultado").length, 1);
});

test("si no llega lo de un enlace, o una parte, se dice; sin enlace, nada queda esperando", async () => {
  const p = pagina({ hash: "#guion=1", cargar: { enlace: () => Promise.reject(new Error("sin red")) } });
  p.vida.cambioDeEnlace();
  p.vida.tecla("6");
  await asentar();
  assert.deepEqual(p.ultimo("vista", "aviso"), [NoSeCargaUnaParte]);
  assert.equal(p.de("vista", "sinPrimeraPantalla").length, 1);
  assert.equal(p.programa.ejecuciones.length, 0, "la tecla que esperaba no empieza nada");

  const q = pagina({ hash: "#ejercicios=3&profesor", cargar: { profesor: () => Promise.reject(new Error("x")) } });
  q.vida.cambioDeEnlace();
  await asentar();
  assert.deepEqual(q.ultimo("vista", "aviso"), [NoSeCargaUnaParte]);
});

// Con «Predecir»: la opción 6 sobre 0x1234, y lo que sigue retenido.
async function prediciendo(p, teclas = "6") {
  p.vida.cambioDeEnlace();
  await asentar();
  p.vida.ponerPredecir(true);
  await p.teclear(teclas);
  return p.ultimo("vista", "esperar")[0];
}

test("al predecir, lo que escribe el programa se retiene hasta «Comprobar», que juzga solo lo dado", async () => {
  const errores = [];
  const p = pagina({
    cargar: {
      errores: async () => ({
        queError: async (...datos) => {
          errores.push(datos);
          return { letra: "b", frase: "Eso da otra cosa." };
        },
      }),
    },
  });
  const a = await prediciendo(p);
  assert.equal(a.opcion, 6);
  const [{ texto, enDecimal }] = p.ultimo("prediccion", "preguntar");
  assert.match(texto, /^¿Qué 16 bits da intercambiar los dos bytes de /);
  assert.equal(enDecimal, false);
  assert.deepEqual(p.ultimo("prediccion", "enfocar"), ["bits"]);
  assert.deepEqual(p.ultimo("vista", "teclas"), ["nada"]);
  const visto = p.mostrado();
  await p.teclear("z");
  assert.deepEqual(p.ultimo("prediccion", "veredicto"), [PrimeroLaPrediccion]);
  assert.equal(p.tecleado(), "6", "la tecla no llega al programa");
  // Nada dado, o lo que no son 16 bits: se dice, y no se suelta nada.
  await p.vida.comprobar({ bits: "  " });
  assert.deepEqual(p.ultimo("prediccion", "veredicto"), [FaltanLosBits]);
  assert.equal(p.mostrado(), visto, "lo retenido sigue sin verse");
  assert.equal(p.vida.preguntando, true);
  // Mal y con «Seguro»: el error que nombra el programa, y cada bit juzgado.
  p.reloj += 2500;
  const otro = binario(a.resultado ^ 1);
  const dos = [p.vida.comprobar({ bits: otro, seguridad: "seguro" }), p.vida.comprobar({ bits: otro })];
  await Promise.all(dos);
  assert.equal(errores.length, 1, "mientras se busca el error, otro «Comprobar» no hace nada");
  assert.deepEqual(errores[0].slice(1), [BigInt(`0b${otro}`), null]);
  const [{ etiquetas, delPrograma }] = p.ultimo("prediccion", "juzgados");
  assert.deepEqual(
    etiquetas.map((e) => e.bien),
    [...Array(15).fill(true), false],
  );
  assert.equal(etiquetas[15].etiqueta, `Posición 1: ${otro[15]}, distinto: el programa da ${binario(a.resultado)[15]}`);
  assert.match(delPrograma, /^El programa da [01 ]+\.$/);
  assert.deepEqual(p.ultimo("prediccion", "veredicto"), [
    `Eso da otra cosa. 1 de los 16 bits es distinto: el de la posición 1. ${Confiado}`,
  ]);
  // Lo retenido se ve, y el foco vuelve al terminal, a la vista.
  assert.ok(p.mostrado().length > visto.length);
  assert.deepEqual(p.ultimo("vista", "foco"), ["terminal", { aLaVista: true }]);
  assert.equal(p.vida.preguntando, false);
  await p.teclear(" ");
  assert.equal(p.tecleado(), "6 ");
  assert.deepEqual(p.ultimo("vista", "teclas"), ["menu"]);
  // La pregunta se va con su opción, al volver al menú.
  assert.ok(p.de("prediccion", "olvidar").length > 0);
});

test("la opción 2 se contesta en decimal; quitar «Predecir» suelta lo retenido", async () => {
  const p = pagina();
  const a = await prediciendo(p, "2101\r");
  assert.equal(a.opcion, 2);
  assert.deepEqual(p.ultimo("prediccion", "enfocar"), ["decimal"]);
  await p.vida.comprobar({ decimal: "", bits: "0000000000000101" });
  assert.deepEqual(p.ultimo("prediccion", "veredicto"), [FaltaElDecimal], "cuenta el campo de la pregunta");
  const antes = p.mostrado();
  // Lo que anotara después también espera, y se ve tras el resultado.
  const [[menu]] = p.de("vista", "anotar");
  p.programa.ejecuciones.at(-1).eventos.anotar(menu);
  assert.notEqual(p.ultimo("vista", "anotar")[0], menu);
  p.vida.ponerPredecir(false);
  assert.ok(p.mostrado().length > antes.length);
  assert.deepEqual(
    p
      .de("vista", "anotar")
      .slice(-2)
      .map(([x]) => x),
    [a, menu],
  );
  assert.equal(p.vida.preguntando, false);
  await p.vida.comprobar({ decimal: "5" });
  assert.equal(p.de("prediccion", "veredicto").length, 1, "sin pregunta, «Comprobar» no hace nada");
});

test("«Paso a paso»: cada paso, uno a uno, contado como dato; pedido antes de que lleguen, cuando llegan", async () => {
  const pasos = aplazada();
  const p = pagina({ cargar: { pasos: () => pasos.promesa } });
  const a = await prediciendo(p);
  assert.deepEqual(p.ultimo("prediccion", "botonDePaso"), ["Paso a paso", false]);
  const pedido = p.vida.otroPaso();
  pasos.cumplir({ pasosDe });
  await pedido;
  const lista = pasosDe(a);
  assert.deepEqual(p.de("prediccion", "paso"), [[lista[0]]]);
  for (let i = 1; i < lista.length; ++i) await p.vida.otroPaso();
  await p.vida.otroPaso();
  assert.deepEqual(
    p.de("prediccion", "paso").map(([t]) => t),
    lista,
  );
  assert.deepEqual(p.ultimo("prediccion", "botonDePaso"), [SinMasPasos, true]);
  await p.vida.comprobar({ bits: binario(a.resultado) });
  assert.deepEqual(p.ultimo("prediccion", "veredicto"), ["Los 16 bits están bien."]);
  await p.vida.otroPaso();
  assert.equal(p.de("prediccion", "paso").length, lista.length, "tras el veredicto, ninguno más");

  // Sin pasos.js, ninguno, y el botón lo dice; lo pedido en calma que no
  // llega no se dice.
  const sinRed = () => Promise.reject(new Error("sin red"));
  const q = pagina({ cargar: { pasos: sinRed, errores: sinRed } });
  await prediciendo(q);
  for (const hacer of q.calma) hacer();
  await q.vida.otroPaso();
  assert.deepEqual(q.ultimo("prediccion", "botonDePaso"), [SinMasPasos, true]);
  assert.deepEqual(q.de("prediccion", "paso"), []);
});

test("sin la vista de la predicción, se dice y se ve lo retenido; una pregunta que se va no se juzga", async () => {
  const p = pagina({ cargar: { prediccion: () => Promise.reject(new Error("sin red")) } });
  await prediciendo(p);
  assert.deepEqual(p.ultimo("vista", "aviso"), [NoSeCargaUnaParte]);
  assert.deepEqual(p.ultimo("vista", "teclas"), ["pausa"], "lo retenido, visto: el programa está en su pausa");

  const error = aplazada();
  const q = pagina({ cargar: { errores: async () => ({ queError: () => error.promesa }) } });
  const a = await prediciendo(q);
  const comprobando = q.vida.comprobar({ bits: binario(a.resultado ^ 2) });
  q.vida.empezar();
  error.cumplir(null);
  await comprobando;
  assert.equal(q.de("prediccion", "veredicto").at(-1)[0], "", "ningún veredicto para una pregunta que se fue");
});

// La respuesta buena de cada tarea sale de lo que anotó el programa.
const buena = (a) => (a.opcion === 2 ? { decimal: `${a.resultado}` } : { bits: binario(a.resultado) });

test("unos ejercicios de principio a fin: la página teclea, solo se juzga lo dado, y el avance va en la dirección", async () => {
  const hash = "#ejercicios=7";
  const p = pagina({ hash });
  const tanda = new Tanda(leerEnlace(hash));
  p.vida.cambioDeEnlace();
  await asentar();
  assert.deepEqual(p.ultimo("ejercicios", "abrir")[0], enlaceDeEjercicios(tanda.ejercicios));
  for (let i = 0; i < tanda.total; ++i) {
    const a = p.ultimo("vista", "esperar")[0];
    assert.match(p.ultimo("ejercicios", "poner")[0], new RegExp(`^Ejercicio ${i + 1} de 8: `));
    assert.deepEqual(p.ultimo("vista", "comoHabla"), [{ prediciendo: true, enEjercicios: true, callado: true }]);
    // Mientras la página teclea, lo del estudiante no pasa.
    await p.vida.comprobar({ bits: "", decimal: "" });
    if (i % 2 === 0) await p.vida.comprobar(buena(a));
    else await p.vida.comprobar(a.opcion === 2 ? { decimal: "-1" } : { bits: binario(a.resultado ^ 1) });
    const [tarea] = p.ultimo("curso", "tarea");
    assert.deepEqual([tarea.numero, tarea.acierto, tarea.pasos], [i + 1, i % 2 === 0, 0]);
    assert.equal(p.ultimo("vista", "guardarAvance")[0], `#${tarea.avance}`);
    if (i === tanda.total - 1) break;
    assert.equal(p.de("ejercicios", "aSiguiente").length, i + 1, "el foco, a «Siguiente ejercicio»");
    // Tras el veredicto, una tecla pasa (un blanco, en la pausa), y ninguna más.
    await p.teclear("xy");
    assert.deepEqual(p.ultimo("ejercicios", "recordar"), [PulseSiguiente]);
    p.ultimo("ejercicios", "abrir")[1]();
    await asentar();
    p.vida.siguiente();
    assert.equal(p.de("ejercicios", "poner").length, i + 3, "«Siguiente» antes del veredicto no hace nada");
  }
  const [final, nombre, como] = p.ultimo("ejercicios", "acabar");
  assert.equal(final.respuestas.length, 8);
  assert.equal(nombre, "Ana");
  assert.deepEqual(como, { enfocar: true, enLaPlataforma: false });
  assert.match(p.ultimo("ejercicios", "contar")[0], /^Ha terminado los 8 ejercicios\. Aciertos: 4 de 8\./);
  // Acabados, el programa queda libre.
  await p.teclear(" 6");
  assert.ok(p.tecleado().endsWith(" 6"));
  // Otro enlace los cierra, con su pregunta.
  p.donde.hash = "";
  p.vida.cambioDeEnlace();
  assert.equal(p.de("ejercicios", "cerrar").length, 1);
});

test("unos ejercicios ya acabados se abren en su final; «Empezar de nuevo» sigue en la misma tarea", async () => {
  const p = pagina({ hash: "#ejercicios=7&hechas=8&aciertos=8&respuestas=AAAAAAAA&pasos=00000000" });
  p.vida.cambioDeEnlace();
  await asentar();
  assert.deepEqual(p.ultimo("ejercicios", "acabar").at(-1), {});
  assert.deepEqual(p.ultimo("ejercicios", "poner"), [""]);

  const q = pagina({ hash: "#ejercicios=7" });
  q.vida.cambioDeEnlace();
  await asentar();
  const a = q.ultimo("vista", "esperar")[0];
  q.vida.empezar();
  await asentar();
  assert.equal(q.programa.ejecuciones.length, 2);
  assert.deepEqual(q.ultimo("vista", "esperar")[0], a, "la misma tarea, tecleada otra vez");
});

test("lo que escribe el programa llega sin más controles que los suyos, con su borrado entero", async () => {
  const p = pagina();
  p.vida.cambioDeEnlace();
  await asentar();
  // La pantalla que el programa borra al empezar la opción: el borrado de
  // la página es el que escribe él.
  await p.teclear("5");
  assert.ok(p.mostrado().includes(Borrado), "el programa borra la pantalla como la página lo deja pasar");
});

test("en el paquete de un curso, sus ejercicios; lo que llega a la plataforma se dice al final", async () => {
  const enLaPlataforma = [];
  const p = pagina({
    paquete: "#ejercicios=7&hechas=7&aciertos=7&respuestas=AAAAAAA&pasos=0000000",
    enlace: { tareaEnElCurso: (tarea) => enLaPlataforma.push(tarea) > 0 },
  });
  // Antes de que llegue la predicción, ni «Comprobar» ni «Paso a paso» hacen nada.
  assert.equal(p.vida.preguntando, false);
  await p.vida.comprobar({ bits: "0" });
  await p.vida.otroPaso();
  p.vida.cambioDeEnlace();
  await asentar();
  assert.deepEqual(p.de("vista", "entradaDelProfesor"), [[false]]);
  await p.vida.comprobar(buena(p.ultimo("vista", "esperar")[0]));
  assert.equal(enLaPlataforma.length, 1);
  assert.deepEqual(p.ultimo("ejercicios", "acabar")[2], { enfocar: true, enLaPlataforma: true });
});

test("lo que llega tarde para una pregunta o un enlace que ya se fueron no hace nada", async () => {
  const enlace = aplazada();
  const p = pagina({ hash: "#guion=1", cargar: { enlace: () => enlace.promesa } });
  p.vida.cambioDeEnlace();
  p.donde.hash = "";
  p.vida.cambioDeEnlace();
  await asentar();
  p.nuevos();
  enlace.fallar(new Error("tarde"));
  await asentar();
  assert.deepEqual(p.nuevos(), [], "el fallo de un enlace que ya no está no se dice");

  for (const llega of ["bien", "mal"]) {
    const prediccion = aplazada();
    const q = pagina({ cargar: { prediccion: () => prediccion.promesa } });
    await prediciendo(q);
    q.vida.ponerPredecir(false);
    if (llega === "bien") prediccion.cumplir(apuntadora("prediccion", q.hechos));
    else prediccion.fallar(new Error("sin red"));
    await asentar();
    assert.deepEqual(q.de("prediccion", "preguntar"), [], llega);
    assert.deepEqual(q.de("vista", "aviso").at(-1), [null], llega);
  }
});

test("lo que va aparte se pide una vez, y otra si no llegó", async () => {
  const { aDemanda } = await import("../fuente/comun/a_demanda.js");
  const respuestas = [Promise.reject(new Error("sin red")), Promise.resolve("parte")];
  let pedidas = 0;
  const pedir = aDemanda(() => (++pedidas, respuestas.shift()));
  await assert.rejects(pedir(), /sin red/);
  assert.equal(await pedir(), "parte");
  assert.equal(await pedir(), "parte");
  assert.equal(pedidas, 2);
});
