// La vida de la página sin navegador (vida.js, comprobacion.js): qué trae
// el enlace, las teclas que esperan, cada ejecución, lo que se pide y
// cuándo, «Comprobar» y el foco, con el programa de esta construcción
// (programa_grabado.js) y una vista que apunta cada efecto.
import assert from "node:assert/strict";
import test from "node:test";

import { Vida } from "../fuente/practica/vida.js";
import { sinEnlace } from "../fuente/enlaces/sin_enlace.js";
import { PulseSiguiente, Tanda } from "../fuente/practica/tanda.js";
import { enlaceDeEjercicios, leerEnlace } from "../fuente/enlaces/enlace.js";
import { ejerciciosDe, listaDe, queEjercicios } from "../fuente/comun/ejercicios.js";
import { casoDe } from "../fuente/comun/casos.js";
import { repasoDe } from "../fuente/practica/repaso.js";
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

// Lo que se avisa en la consola no se mezcla con lo que dicen las pruebas:
// avisos.calls, lo avisado en la prueba en curso.
let avisos;
test.beforeEach((t) => (avisos = t.mock.method(console, "warn", () => {}).mock));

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
    repasoDe,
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
  const partes = {
    enlace: async () => enlaceDeVerdad,
    prediccion: async () => prediccion,
    pasos: async () => ({ pasosDe }),
    errores: async () => ({ queError: async () => null }),
    profesor: async () => apuntadora("profesor", hechos),
    resultado: async () => apuntadora("resultado", hechos),
    ...cargar,
  };
  // Cada parte pedida se apunta: [«cargar», parte].
  const pedir = Object.fromEntries(
    Object.entries(partes).map(([parte, dar]) => [parte, () => (hechos.push(["cargar", parte]), dar())]),
  );
  p.vida = new Vida({
    vista,
    cargar: pedir,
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
  // «Comprobar», con lo de los dos campos y lo seguro que estaba.
  p.comprobar = ({ decimal = "", bits = "", seguridad = null }) => p.vida.comprobar({ decimal, bits, seguridad });
  p.teclear = async (texto) => {
    for (const tecla of texto) {
      p.vida.tecla(tecla);
      await asentar();
    }
  };
  return p;
}

// Lo que dice la página cuando algo no va.
const NoSeCarga = "No se ha podido cargar esta parte de la página: compruebe la conexión y vuelva a cargarla.";

test("sin enlace: «#» solo o nada, y fuera de un paquete", () => {
  for (const [paquete, hash, sin] of [
    [null, "", true],
    [null, "#", true],
    [null, "#a", false],
    ["ejercicios=7", "", false],
  ])
    assert.equal(sinEnlace(paquete, hash), sin, `${paquete} ${hash}`);
});

test("sin enlace: una ejecución, cada tecla al programa, y lo que escribe, a la vista", async () => {
  const p = pagina();
  p.vida.cambioDeEnlace();
  await asentar();
  assert.deepEqual(p.de("vista", "entradaDelProfesor"), [[true]]);
  assert.deepEqual(p.ultimo("vista", "teclas"), ["menu"]);
  assert.deepEqual(p.ultimo("vista", "foco"), ["terminal"]);
  // El service worker, tras lo primero que anota (el menú) y en calma.
  assert.equal(p.calma.length, 1);
  await p.teclear("14660\r");
  assert.equal(p.tecleado(), "14660\r");
  assert.deepEqual(p.ultimo("vista", "teclas"), ["pausa"]);
  assert.match(p.mostrado(), /0001001000110100/);
  // Tras la primera tecla, también en calma, lo que solo usa predecir.
  assert.equal(p.calma.length, 2);
  assert.deepEqual(p.de("cargar", "prediccion"), [], "nada se pide antes de la calma");
  for (const hacer of p.calma) hacer();
  await asentar();
  assert.equal(p.de("vista", "registrar").length, 1);
  for (const parte of ["prediccion", "pasos", "errores"]) assert.equal(p.de("cargar", parte).length, 1, parte);
  await p.teclear(" ");
  assert.equal(p.calma.length, 2, "una vez");
  // El programa acaba: se dice, y una tecla empieza otra ejecución.
  await p.teclear("q");
  assert.deepEqual(p.ultimo("vista", "terminar"), ["El programa ha terminado."]);
  assert.deepEqual(p.ultimo("vista", "teclas"), ["fin"]);
  assert.deepEqual(p.ultimo("vista", "foco"), ["terminal"]);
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
  assert.deepEqual(avisos.calls.at(-1).arguments[0], "bits16 se ha detenido:");
  nueva.eventos.alTerminar();
  assert.equal(p.de("vista", "terminar").length, 1, "un final, una vez");
  p.vida.empezar();
  p.programa.ejecuciones.at(-1).eventos.fallar(new Error("abortado"));
  assert.deepEqual(p.ultimo("vista", "terminar"), ["Algo ha fallado y el programa se ha detenido."]);

  // Sin programa, tampoco con un guion que teclear.
  const sin = pagina({ lanzar: false, hash: "#guion=6" });
  sin.vida.cambioDeEnlace();
  await asentar();
  assert.deepEqual(sin.de("vista", "terminar"), [
    ["No se pudo cargar el programa (bits16.js): compruebe la conexión y recargue la página."],
  ]);
  assert.deepEqual(sin.ultimo("vista", "foco"), ["terminal"]);
});

test("lo tecleado mientras se lee el enlace espera y llega, en orden, tras su guion", async () => {
  const enlace = aplazada();
  const p = pagina({ hash: "#guion=1", cargar: { enlace: () => enlace.promesa } });
  p.vida.cambioDeEnlace();
  for (const tecla of "42\r") p.vida.tecla(tecla);
  assert.equal(p.programa.ejecuciones.length, 0, "nada empieza por su cuenta");
  assert.deepEqual(p.de("vista", "entradaDelProfesor"), [[false]]);
  enlace.cumplir({ leerEnlace });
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

  // El material que llega cuando ya hay otro enlace tampoco.
  const material = aplazada();
  const q = pagina({ hash: "#ejercicios=3&profesor", cargar: { profesor: () => material.promesa } });
  q.vida.cambioDeEnlace();
  await asentar();
  q.donde.hash = "";
  q.vida.cambioDeEnlace();
  material.cumplir(apuntadora("profesor", q.hechos));
  await asentar();
  assert.deepEqual(q.de("profesor", "mostrarMaterial"), []);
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
  assert.deepEqual(p.ultimo("vista", "aviso"), [NoSeCarga]);
  assert.equal(avisos.calls[0].arguments[0], "bits16: no se ha podido cargar una parte de la página:");
  assert.equal(p.de("vista", "sinPrimeraPantalla").length, 1);
  assert.equal(p.programa.ejecuciones.length, 0, "la tecla que esperaba no empieza nada");

  const q = pagina({ hash: "#ejercicios=3&profesor", cargar: { profesor: () => Promise.reject(new Error("x")) } });
  q.vida.cambioDeEnlace();
  await asentar();
  assert.deepEqual(q.ultimo("vista", "aviso"), [NoSeCarga]);
});

// Con «Predecir»: la opción 6 (sobre 0x1234, con la opción 1 de antes), y
// lo que sigue retenido.
async function prediciendo(p, teclas = "6", antes = "14660\r ") {
  p.vida.cambioDeEnlace();
  await asentar();
  await p.teclear(antes);
  p.vida.ponerPredecir(true);
  await p.teclear(teclas);
  return p.ultimo("vista", "esperar")?.[0];
}
const ComoEnBits = "Pulse cada bit que deba ser 1, o teclee los 16 bits, y pulse «Comprobar».";
const Confiado =
  "Lo dio por seguro y no era así: le pasa a cualquiera, y un error así, visto a tiempo, es de los que mejor se corrigen.";

test("«Predecir» pide la predicción al marcarse, y solo entonces", async () => {
  const p = pagina();
  p.vida.ponerPredecir(false);
  assert.deepEqual(p.de("cargar", "prediccion"), []);
  assert.equal(p.de("vista", "redibujar").length, 1);
  p.vida.ponerPredecir(true);
  assert.equal(p.de("cargar", "prediccion").length, 1);
  // Si no llega, nada queda sin recoger.
  const q = pagina({ cargar: { prediccion: () => Promise.reject(new Error("sin red")) } });
  q.vida.ponerPredecir(true);
  await asentar();
});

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
  assert.deepEqual([a.opcion, a.valor, a.resultado], [6, 0x1234, 0x3412]);
  const [{ texto, enDecimal }] = p.ultimo("prediccion", "preguntar");
  assert.match(texto, new RegExp(`^¿Qué 16 bits da intercambiar los dos bytes de .*\\? ${ComoEnBits}$`));
  assert.deepEqual(p.ultimo("vista", "anunciar"), [texto], "sin ejercicios, se anuncia la pregunta");
  assert.equal(enDecimal, false);
  assert.deepEqual(p.ultimo("prediccion", "enfocar"), ["bits"]);
  assert.deepEqual(p.ultimo("vista", "teclas"), ["nada"]);
  const visto = p.mostrado();
  await p.teclear("z");
  assert.deepEqual(p.ultimo("prediccion", "veredicto"), [
    "Primero, su predicción: póngala en «Su predicción» y pulse «Comprobar»; después el programa sigue.",
  ]);
  assert.equal(p.tecleado(), "14660\r 6", "la tecla no llega al programa");
  // Nada dado: se dice, y no se suelta nada.
  await p.comprobar({ bits: "  " });
  assert.match(p.ultimo("prediccion", "veredicto")[0], /^Aún no ha dado su predicción/);
  assert.equal(p.mostrado(), visto, "lo retenido sigue sin verse");
  assert.equal(p.vida.preguntando, true);
  // Mal y con «Seguro»: el error que nombra el programa, y cada bit juzgado.
  const olvidos = p.de("prediccion", "olvidar").length;
  const otro = binario(a.resultado ^ 3);
  const dos = [p.comprobar({ bits: otro, seguridad: "seguro" }), p.comprobar({ bits: otro })];
  await Promise.all(dos);
  assert.equal(errores.length, 1, "mientras se busca el error, otro «Comprobar» no hace nada");
  assert.deepEqual(errores[0].slice(1), [BigInt(`0b${otro}`), null]);
  const [{ etiquetas, delPrograma }] = p.ultimo("prediccion", "juzgados");
  assert.deepEqual(
    etiquetas.map((e) => e.bien),
    [...Array(14).fill(true), false, false],
  );
  const bits = binario(a.resultado);
  assert.deepEqual(
    [etiquetas[0], etiquetas[14], etiquetas[15]].map((e) => e.etiqueta),
    [
      `Posición 16: ${bits[0]}, bien`,
      `Posición 2: ${otro[14]}, distinto: el programa da ${bits[14]}`,
      `Posición 1: ${otro[15]}, distinto: el programa da ${bits[15]}`,
    ],
  );
  assert.equal(delPrograma, `El programa da ${bits.replace(/(....)(?!$)/g, "$1 ")}.`);
  assert.deepEqual(
    p.de("prediccion", "veredicto").slice(-2),
    [[""], [`Eso da otra cosa. 2 de los 16 bits son distintos: los de las posiciones 2 y 1. ${Confiado}`]],
    "mientras se busca el error no queda lo de antes",
  );
  // Lo retenido se ve, y el foco vuelve al terminal, a la vista; el
  // veredicto sigue hasta que se vuelve al menú.
  assert.ok(p.mostrado().length > visto.length);
  assert.deepEqual(p.ultimo("vista", "foco"), ["terminal", { aLaVista: true }]);
  assert.equal(p.vida.preguntando, false);
  assert.equal(p.de("prediccion", "olvidar").length, olvidos);
  // Un solo anuncio: el veredicto y qué tecla pulsar; el panel no anuncia
  // aparte lo que se ve tras él.
  assert.deepEqual(p.ultimo("vista", "anunciar"), [
    `${p.ultimo("prediccion", "veredicto")[0]} Pulse una tecla para volver al menú.`,
  ]);
  const orden = p.hechos
    .filter(([q, e]) => q === "vista" && (e === "callarAnuncios" || e === "anotar"))
    .slice(-3)
    .map(([, e, x]) => (e === "anotar" ? x.opcion : x));
  assert.deepEqual(orden, [true, 6, false]);
  await p.teclear(" ");
  assert.equal(p.tecleado(), "14660\r 6 ");
  assert.deepEqual(p.ultimo("vista", "teclas"), ["menu"]);
  assert.equal(p.de("prediccion", "olvidar").length, olvidos + 1);
});

test("tras un veredicto que no deja el programa en su pausa, se anuncia solo el veredicto", async () => {
  const p = pagina();
  const a = await prediciendo(p);
  // Lo que anota después, retenido: el programa ya está en el menú.
  const [[menu]] = p.de("vista", "anotar");
  p.programa.ejecuciones.at(-1).eventos.anotar(menu);
  await p.comprobar({ bits: binario(a.resultado) });
  assert.deepEqual(p.ultimo("vista", "teclas"), ["menu"]);
  assert.deepEqual(p.ultimo("vista", "anunciar"), ["Los 16 bits están bien."]);
});

test("lo seguro que estaba solo se dice de un error dado por seguro; un acierto no busca error", async () => {
  for (const [cambio, seguridad, confiado] of [
    [1, "creo", false],
    [0, "seguro", false],
    [1, "seguro", true],
  ]) {
    const buscados = [];
    const p = pagina({ cargar: { errores: async () => ({ queError: async (...d) => (buscados.push(d), null) }) } });
    const a = await prediciendo(p);
    await p.comprobar({ bits: binario(a.resultado ^ cambio), seguridad });
    const [veredicto] = p.ultimo("prediccion", "veredicto");
    assert.equal(veredicto.endsWith(Confiado), confiado, `${cambio} ${seguridad}`);
    assert.equal(buscados.length, cambio, "solo un error se busca");
  }
});

test("la opción 2 se contesta en decimal; quitar «Predecir» suelta lo retenido", async () => {
  const p = pagina();
  const a = await prediciendo(p, "2101\r");
  assert.equal(a.opcion, 2);
  assert.match(p.ultimo("vista", "anunciar")[0], /Teclee el valor en decimal y pulse Intro o «Comprobar»\.$/);
  assert.deepEqual(p.ultimo("prediccion", "enfocar"), ["decimal"]);
  await p.comprobar({ decimal: "", bits: "0000000000000101" });
  assert.match(p.ultimo("prediccion", "veredicto")[0], /^Aún no ha dado su predicción: escriba el valor en decimal/);
  const antes = p.mostrado();
  // Lo que anotara después también espera, y se ve tras el resultado.
  const [[menu]] = p.de("vista", "anotar");
  p.programa.ejecuciones.at(-1).eventos.anotar(menu);
  assert.notEqual(p.ultimo("vista", "anotar")[0], menu);
  p.vida.ponerPredecir(false);
  assert.ok(p.mostrado().length > antes.length);
  assert.ok(
    !p.de("vista", "anunciar").some(([t]) => t.includes("Pulse una tecla")),
    "sin veredicto, nada que añadirle",
  );
  assert.deepEqual(p.ultimo("vista", "callarAnuncios"), [false]);
  assert.ok(!p.de("vista", "callarAnuncios").some(([x]) => x), "lo que se ve sin veredicto se anuncia");
  assert.deepEqual(
    p
      .de("vista", "anotar")
      .slice(-2)
      .map(([x]) => x),
    [a, menu],
  );
  assert.equal(p.vida.preguntando, false);
  await p.comprobar({ decimal: "5" });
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
  assert.deepEqual(p.ultimo("prediccion", "botonDePaso"), ["Otro paso", false]);
  for (let i = 1; i < lista.length; ++i) await p.vida.otroPaso();
  await p.vida.otroPaso();
  assert.deepEqual(
    p.de("prediccion", "paso").map(([t]) => t),
    lista,
  );
  assert.deepEqual(p.ultimo("prediccion", "botonDePaso"), ["No hay más pasos: el último lo da usted", true]);
  await p.comprobar({ bits: binario(a.resultado) });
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
  assert.deepEqual(q.ultimo("prediccion", "botonDePaso"), ["No hay más pasos: el último lo da usted", true]);
  assert.deepEqual(q.de("prediccion", "paso"), []);

  // Los pasos que llegan cuando la pregunta ya se fue no se ponen, ni el
  // que se pidió.
  const tarde = aplazada();
  const r = pagina({ cargar: { pasos: () => tarde.promesa } });
  await prediciendo(r);
  const pedidoTarde = r.vida.otroPaso();
  r.vida.ponerPredecir(false);
  const botones = r.de("prediccion", "botonDePaso").length;
  tarde.cumplir({ pasosDe });
  await pedidoTarde;
  assert.equal(r.de("prediccion", "botonDePaso").length, botones);
  assert.deepEqual(r.de("prediccion", "paso"), []);
});

test("sin la vista de la predicción, se dice y se ve lo retenido; una pregunta que se va no se juzga", async () => {
  const p = pagina({ cargar: { prediccion: () => Promise.reject(new Error("sin red")) } });
  await prediciendo(p);
  assert.deepEqual(p.ultimo("vista", "aviso"), [NoSeCarga]);
  assert.deepEqual(p.ultimo("vista", "teclas"), ["pausa"], "lo retenido, visto: el programa está en su pausa");

  // Mientras llega, una tecla no tiene a quién recordárselo.
  const llegando = aplazada();
  const q0 = pagina({ cargar: { prediccion: () => llegando.promesa } });
  await prediciendo(q0);
  await q0.teclear("z");
  assert.equal(q0.tecleado(), "14660\r 6");

  const error = aplazada();
  const q = pagina({ cargar: { errores: async () => ({ queError: () => error.promesa }) } });
  const a = await prediciendo(q);
  const comprobando = q.comprobar({ bits: binario(a.resultado ^ 2) });
  q.vida.empezar();
  error.cumplir(null);
  await comprobando;
  assert.equal(q.de("prediccion", "veredicto").at(-1)[0], "", "ningún veredicto para una pregunta que se fue");
});

// La respuesta buena de cada tarea sale de lo que anotó el programa.
const buena = (a) => (a.opcion === 2 ? { decimal: `${a.resultado}` } : { bits: binario(a.resultado) });
const mala = (a) => (a.opcion === 2 ? { decimal: "-1" } : { bits: binario(a.resultado ^ 1) });

test("unos ejercicios de principio a fin: la página teclea, solo se juzga lo dado, y el avance va en la dirección", async () => {
  const hash = "#ejercicios=7";
  const p = pagina({
    hash,
    cargar: { errores: async () => ({ queError: async () => ({ letra: "c", frase: "Eso da otra cosa." }) }) },
  });
  const tanda = new Tanda(leerEnlace(hash));
  p.vida.cambioDeEnlace();
  await asentar();
  assert.deepEqual(p.ultimo("ejercicios", "abrir")[0], enlaceDeEjercicios(tanda.ejercicios));
  for (let i = 0; i < tanda.total; ++i) {
    const a = p.ultimo("vista", "esperar")[0];
    const titulo = `Ejercicio ${i + 1} de 8: `;
    assert.ok(p.ultimo("ejercicios", "poner")[0].startsWith(titulo));
    assert.ok(p.ultimo("vista", "anunciar")[0].startsWith(titulo), "se anuncia la tarea con su pregunta");
    assert.deepEqual(p.ultimo("vista", "comoHabla"), [{ prediciendo: true, enEjercicios: true, callado: true }]);
    // Lo no dado no cuenta.
    await p.comprobar({});
    assert.equal(p.de("curso", "tarea").length, i);
    // En la primera, dos pasos vistos.
    if (i === 0) for (let k = 0; k < 2; ++k) await p.vida.otroPaso();
    const desde = p.reloj;
    p.reloj += 1500 + i;
    const acierto = i % 2 === 0;
    await p.comprobar(acierto ? buena(a) : mala(a));
    const [tarea] = p.ultimo("curso", "tarea");
    const dado = (acierto ? buena(a) : mala(a))[a.opcion === 2 ? "decimal" : "bits"];
    assert.deepEqual(
      [tarea.numero, tarea.opcion, tarea.acierto, tarea.pasos, tarea.ms, tarea.error, tarea.acabadas],
      [i + 1, a.opcion, acierto, i === 0 ? 2 : 0, p.reloj - desde, acierto ? "" : "c", i === 7],
    );
    assert.deepEqual(
      [tarea.respuesta, tarea.correcta],
      [dado, a.opcion === 2 ? `${a.resultado}` : binario(a.resultado)],
    );
    assert.equal(p.ultimo("vista", "guardarAvance")[0], `#${tarea.avance}`);
    assert.deepEqual(
      p.ultimo("vista", "anunciar"),
      [`${p.ultimo("prediccion", "veredicto")[0]} ${p.ultimo("ejercicios", "contar")[0]}`],
      "la cuenta, con el veredicto",
    );
    assert.ok(
      !p.de("vista", "foco").some(([, como]) => como?.aLaVista),
      "en los ejercicios, el foco no va al terminal",
    );
    if (i === tanda.total - 1) break;
    assert.deepEqual(p.de("ejercicios", "acabar"), []);
    assert.equal(p.de("ejercicios", "aSiguiente").length, i + 1, "el foco, a «Siguiente ejercicio»");
    if (i % 3 === 0) {
      // «Siguiente ejercicio» en seguida tras la tecla de la pausa: la tarea
      // espera a que el programa esté en el menú.
      p.vida.tecla("x");
      p.ultimo("ejercicios", "abrir")[1]();
    } else {
      // Tras el veredicto, una tecla pasa (un blanco, en la pausa), y ninguna más.
      await p.teclear("xy");
      assert.deepEqual(p.ultimo("ejercicios", "recordar"), [PulseSiguiente]);
      p.ultimo("ejercicios", "abrir")[1]();
    }
    await asentar();
    p.vida.siguiente();
    assert.equal(p.de("ejercicios", "poner").length, i + 3, "«Siguiente» antes del veredicto no hace nada");
  }
  const [final, nombre, como, repaso] = p.ultimo("ejercicios", "acabar");
  // Lo fallado, para repasar: sus mismos tipos de caso, con otros valores,
  // en unos ejercicios con su enlace, que se nombran como un repaso.
  const lista = listaDe(tanda.ejercicios);
  const falladas = lista.filter((_, i) => i % 2 === 1);
  const delRepaso = leerEnlace(repaso.enlace);
  const suyas = listaDe(delRepaso);
  assert.deepEqual([...new Set(suyas.map(casoDe))], [...new Set(falladas.map(casoDe))]);
  assert.equal(suyas.length, 2 * new Set(falladas.map(casoDe)).size);
  for (const t of suyas)
    assert.ok(!falladas.some((f) => JSON.stringify(f) === JSON.stringify(t)), `otros valores: ${JSON.stringify(t)}`);
  assert.match(queEjercicios(delRepaso), /^un repaso de lo fallado, \d+ tareas, clave [0-9a-f]{8}$/);
  assert.match(
    repaso.texto,
    new RegExp(`^Para repasar lo que falló \\(la opción .*\\), ${suyas.length} tareas con otros valores:$`),
  );
  assert.deepEqual(final, {
    ...tanda.ejercicios,
    respuestas: final.respuestas,
    pasos: "20000000",
    errores: "-c-c-c-c",
  });
  assert.equal(nombre, "Ana");
  assert.deepEqual(como, { enfocar: true, enLaPlataforma: false });
  assert.match(p.ultimo("ejercicios", "contar")[0], /^Ha terminado los 8 ejercicios\. Aciertos: 4 de 8\./);
  // Acabados, el programa queda libre.
  await p.teclear(" 6");
  assert.ok(p.tecleado().endsWith(" 6"));
  // Otro enlace los cierra.
  p.donde.hash = "";
  p.vida.cambioDeEnlace();
  assert.equal(p.de("ejercicios", "cerrar").length, 1);
});

test("unos ejercicios sin la vista de la predicción: lo retenido se ve y no se cuenta nada", async () => {
  const p = pagina({ hash: "#ejercicios=7", cargar: { prediccion: () => Promise.reject(new Error("sin red")) } });
  p.vida.cambioDeEnlace();
  await asentar();
  assert.deepEqual(p.ultimo("vista", "aviso"), [NoSeCarga]);
  assert.deepEqual(p.de("curso", "tarea"), []);
  assert.deepEqual(p.ultimo("vista", "teclas"), ["nada"]);
});

test("unos ejercicios ya acabados se abren en su final; «Empezar de nuevo» sigue en la misma tarea", async () => {
  const p = pagina({ hash: "#ejercicios=7&hechas=8&aciertos=8&respuestas=AAAAAAAA&pasos=00000000" });
  p.vida.cambioDeEnlace();
  await asentar();
  const [, , como, repaso] = p.ultimo("ejercicios", "acabar");
  assert.deepEqual([como, repaso], [{}, null], "todas acertadas: nada que repasar");
  // Un avance de antes, sin letras: no se sabe qué se falló.
  const antes = pagina({ hash: "#ejercicios=7&hechas=8&aciertos=5" });
  antes.vida.cambioDeEnlace();
  await asentar();
  assert.equal(antes.ultimo("ejercicios", "acabar")[3], null);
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
  await p.comprobar({ bits: "0" });
  await p.vida.otroPaso();
  p.vida.cambioDeEnlace();
  await asentar();
  assert.deepEqual(p.de("vista", "entradaDelProfesor"), [[false]]);
  await p.comprobar(buena(p.ultimo("vista", "esperar")[0]));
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

test("las teclas con nombre llegan al programa con los bytes que él lee como esas teclas", async () => {
  const { bytesDe } = await import("../fuente/programa/teclas.js");
  const p = pagina();
  p.vida.cambioDeEnlace();
  await asentar();
  for (const tecla of ["1", "1", "2", "Backspace", "3", "Enter"]) {
    p.vida.tecla(bytesDe(tecla));
    await asentar();
  }
  assert.deepEqual([p.ultimo("vista", "anotar")[0].valor, p.ultimo("vista", "teclas")[0]], [13, "pausa"]);
  assert.equal(bytesDe("Shift"), undefined, "una tecla sin bytes no llega");
});
