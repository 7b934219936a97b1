// Predecir antes de ver: cuando una opción acaba, la página retiene todo lo
// que el programa escribe y anota (leccion.js; la cola de teclas se detiene:
// el programa no sigue) y aquí se pide al estudiante el resultado, los 16
// bits o, en la opción 2, el valor en decimal. «Comprobar» lo compara con el
// resultado que anotó el programa, marca lo distinto con forma y palabra, y
// entonces la página da lo retenido, tal como llegó.
import { leerBits, loDado, veredictoDeBits, veredictoDecimal } from "./juicio.js";
// «Paso a paso» (pasos.js) se pide aparte, la primera vez que hace falta.
// Si no llega (sin conexión), se vuelve a pedir la vez siguiente.
let pasos = null;
function cargarPasos() {
  pasos ??= import("./pasos.js").catch((error) => {
    pasos = null;
    throw error;
  });
  return pasos;
}
import { comoSeContesta } from "./pregunta.js";
import { LosDosBytes, binario, binarioEnGrupos } from "../comun/textos.js";

const Confiado =
  "Lo dio por seguro y no era así: le pasa a cualquiera, y un error así, visto a tiempo, es de los que mejor se corrigen.";

export class Prediccion {
  #seccion;
  #celdas = [];
  #decimal;
  #tecleados;
  #veredicto;
  #actual = null; // la pregunta que espera: { anotacion, tarea, desde }
  #alSoltar;
  #queError;
  #comprobando = false;
  #pasos = [];
  #cargando = Promise.resolve();

  // alSoltar(acierto, seguridad, respuesta): la pregunta se ha contestado, y
  // lo retenido se puede dar; acierto es null si se suelta sin comprobar; seguridad, lo que se
  // marcó («seguro», «creo», «adivino»), o null; respuesta, lo predicho y lo
  // que da el programa (16 bits, o el decimal de la opción 2) y los ms que
  // se tardó en contestar, los pasos vistos y la letra del error de
  // siempre que es, o "". queError(anotacion, predicho, tarea): el error
  // que da lo predicho ({ letra, frase }), o null.
  constructor(alSoltar, queError = async () => null) {
    this.#alSoltar = alSoltar;
    this.#queError = queError;
    this.#seccion = document.getElementById("prediccion");
    this.#decimal = document.getElementById("valor-predicho");
    this.#tecleados = document.getElementById("bits-tecleados");
    this.#veredicto = document.getElementById("veredicto");
    const fila = document.getElementById("bits-predichos");
    for (const [nombre, desde] of LosDosBytes) {
      const byte = document.createElement("div");
      byte.className = "byte-predicho";
      byte.setAttribute("role", "group");
      byte.setAttribute("aria-label", nombre);
      for (let p = desde; p > desde - 8; --p) {
        const boton = document.createElement("button");
        boton.type = "button";
        boton.className = "bit-predicho";
        boton.dataset.posicion = `${p}`;
        boton.addEventListener("click", () => {
          if (this.#actual === null) return;
          this.#poner(boton, boton.textContent !== "1");
          this.#tecleados.value = binarioEnGrupos(parseInt(this.#bits(), 2));
        });
        // Con el teclado, un 0 o un 1 pone ese bit y pasa al siguiente: los
        // 16 bits se teclean de seguido desde el primero.
        boton.addEventListener("keydown", (evento) => {
          if (this.#actual === null || (evento.key !== "0" && evento.key !== "1")) return;
          if (evento.ctrlKey || evento.altKey || evento.metaKey) return;
          evento.preventDefault();
          this.#poner(boton, evento.key === "1");
          this.#tecleados.value = binarioEnGrupos(parseInt(this.#bits(), 2));
          const i = this.#celdas.indexOf(boton);
          this.#celdas[Math.min(i + 1, this.#celdas.length - 1)].focus();
        });
        this.#celdas.push(boton);
        byte.append(boton);
      }
      fila.append(byte);
    }
    // Los 16 bits tecleados ponen los botones en cuanto son 16; con el campo
    // vacío no hay nada dado, y los botones vuelven a empezar.
    this.#tecleados.addEventListener("input", () => {
      const vacio = this.#tecleados.value.trim() === "";
      const bits = vacio ? "0".repeat(16) : leerBits(this.#tecleados.value);
      if (bits !== null) this.#celdas.forEach((c, i) => this.#poner(c, bits[i] === "1"));
    });
    document.getElementById("comprobar").addEventListener("click", () => this.comprobar());
    document.getElementById("paso").addEventListener("click", () => this.#otroPaso());
    // Intro comprueba, y nada más: sin preventDefault, la misma tecla
    // pulsaría además lo que tome el foco después.
    for (const campo of [this.#decimal, this.#tecleados]) {
      campo.addEventListener("keydown", (evento) => {
        if (evento.key !== "Enter") return;
        evento.preventDefault();
        this.comprobar();
      });
    }
  }

  #poner(boton, uno) {
    boton.textContent = uno ? "1" : "0";
    boton.setAttribute("aria-pressed", `${uno}`);
    boton.setAttribute("aria-label", `Posición ${boton.dataset.posicion}: ${boton.textContent}`);
  }

  #bits() {
    return this.#celdas.map((c) => c.textContent).join("");
  }

  // Retiene el resultado que acaba de anotar el programa y lo que escriba y
  // anote después, y pide la predicción con esa pregunta.
  // pasosDeMenos: los últimos pasos que «Paso a paso» no da (en unos
  // ejercicios, uno más cada vez que vuelve una opción).
  retener(anotacion, textoDeLaPregunta, tarea = null, pasosDeMenos = 0) {
    this.#actual = { anotacion, tarea, desde: performance.now() };
    const enDecimal = anotacion.opcion === 2;
    document.getElementById("pregunta").textContent = `${textoDeLaPregunta} ${comoSeContesta(enDecimal)}`;
    document.getElementById("bits-predichos").hidden = enDecimal;
    document.getElementById("con-bits").hidden = enDecimal;
    document.getElementById("con-decimal").hidden = !enDecimal;
    this.#decimal.value = "";
    this.#tecleados.value = "";
    for (const c of this.#celdas) {
      this.#poner(c, false);
      c.classList.remove("bien", "mal");
    }
    this.#veredicto.textContent = "";
    document.getElementById("bits-del-programa").hidden = true;
    for (const opcion of document.getElementsByName("seguridad")) opcion.checked = false;
    this.#pasos = null;
    document.getElementById("pasos").replaceChildren();
    this.#ponerBotonDePaso();
    this.#prepararSusPasos(anotacion, pasosDeMenos);
    this.#seccion.hidden = false;
    const foco = enDecimal ? this.#decimal : this.#celdas[0];
    foco.focus({ preventScroll: true });
    this.#seccion.scrollIntoView({ block: "nearest" });
  }

  // Para pedirlo antes de que haga falta.
  prepararPasos() {
    cargarPasos().catch(() => {});
  }

  // Los pasos de esta pregunta, en cuanto está pasos.js; si no llega (sin
  // conexión), ninguno, y el botón lo dice.
  #prepararSusPasos(anotacion, pasosDeMenos) {
    const esta = this.#actual;
    this.#cargando = cargarPasos()
      .then((m) => m.pasosDe(anotacion, pasosDeMenos))
      .catch(() => [])
      .then((lista) => {
        if (this.#actual !== esta) return;
        this.#pasos = lista;
        this.#ponerBotonDePaso();
      });
  }

  // El paso siguiente, en la lista (que se anuncia con educación); pulsado
  // antes de que estén los pasos, en cuanto estén.
  async #otroPaso() {
    if (this.#pasos === null) await this.#cargando;
    if (this.#actual === null || !this.#pasos?.length) return;
    const paso = document.createElement("li");
    paso.textContent = this.#pasos.shift();
    document.getElementById("pasos").append(paso);
    this.#ponerBotonDePaso();
  }

  #ponerBotonDePaso() {
    const boton = document.getElementById("paso");
    const dados = document.getElementById("pasos").childElementCount;
    const quedan = this.#pasos?.length ?? 1;
    // Sigue con el foco (un botón desactivado lo perdería), pero ya no da nada.
    boton.setAttribute("aria-disabled", `${quedan === 0}`);
    boton.textContent =
      quedan === 0 ? "No hay más pasos: el último lo da usted" : dados === 0 ? "Paso a paso" : "Otro paso";
  }

  // Una tecla para el programa mientras se espera: se dice, con educación,
  // que primero va la predicción.
  recordar() {
    this.#veredicto.textContent =
      "Primero, su predicción: póngala aquí y pulse «Comprobar»; después el programa sigue.";
  }

  // El veredicto, y si la predicción es un error de siempre, cuál (lo busca
  // el programa; mientras, otro «Comprobar» no hace nada).
  async comprobar() {
    if (this.#actual === null || this.#comprobando) return;
    const { anotacion, tarea } = this.#actual;
    const resultado = anotacion.resultado;
    let juicio;
    let respuesta;
    const dado = loDado(anotacion.opcion === 2, (anotacion.opcion === 2 ? this.#decimal : this.#tecleados).value);
    if (dado.falta) {
      this.#veredicto.textContent = dado.falta;
      return;
    }
    const predicho = dado.predicho;
    if (anotacion.opcion === 2) {
      juicio = veredictoDecimal(predicho, resultado);
      respuesta = { predicho: `${predicho}`, resultado: `${resultado}` };
    } else {
      juicio = veredictoDeBits(dado.bits, resultado);
      respuesta = { predicho: dado.bits, resultado: binario(resultado) };
      // Los bits del programa junto a los suyos: en un teléfono, el
      // terminal que los muestra queda lejos, por encima.
      const delPrograma = document.getElementById("bits-del-programa");
      delPrograma.textContent = `El programa da ${binarioEnGrupos(resultado)}.`;
      delPrograma.hidden = false;
      for (const c of this.#celdas) {
        const p = Number(c.dataset.posicion);
        const bien = !juicio.distintas.includes(p);
        c.classList.toggle("bien", bien);
        c.classList.toggle("mal", !bien);
        c.setAttribute(
          "aria-label",
          `Posición ${p}: ${c.textContent}${bien ? ", bien" : `, distinto: el programa da ${c.textContent === "1" ? "0" : "1"}`}`,
        );
      }
    }
    let error = null;
    if (!juicio.acierto) {
      // Lo que decía antes (que faltaba un número) ya no es verdad mientras
      // se busca qué error es.
      this.#veredicto.textContent = "";
      this.#comprobando = true;
      error = await this.#queError(anotacion, predicho, tarea).catch(() => null);
      this.#comprobando = false;
      // La pregunta pudo irse mientras (otra ejecución, sin predecir).
      if (this.#actual?.anotacion !== anotacion) return;
    }
    const seguridad = document.querySelector('input[name="seguridad"]:checked')?.value ?? null;
    // Un error dicho con seguridad es de los que mejor se corrigen al verlo.
    const confiado = !juicio.acierto && seguridad === "seguro" ? [Confiado] : [];
    this.#veredicto.textContent = [...(error ? [error.frase] : []), juicio.texto, ...confiado].join(" ");
    const pasos = document.getElementById("pasos").childElementCount;
    const ms = performance.now() - this.#actual.desde;
    this.#soltar(juicio.acierto, seguridad, { ...respuesta, ms, pasos, error: error?.letra ?? "" });
  }

  #soltar(acierto, seguridad = null, respuesta = null) {
    this.#actual = null;
    this.#alSoltar(acierto, seguridad, respuesta);
  }

  // La pregunta y su veredicto se van con su opción.
  olvidar() {
    this.#actual = null;
    this.#seccion.hidden = true;
  }
}
