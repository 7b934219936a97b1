// Solo dentro de un paquete SCORM 1.2: la página habla con la plataforma del
// curso por su objeto API, buscado como dice la norma (en las ventanas
// madre, hasta 7, y luego en la que la abrió). Deja en globalThis.bits16Curso
// lo que la página usa: empezar, guardar cada tarea y salir. Cada valor que
// la plataforma no acepta se devuelve con su error, para decirlo.
import { citar } from "../comun/textos.js";

function buscarEn(ventana) {
  for (let intentos = 0; ventana && intentos <= 7; ++intentos) {
    try {
      if (ventana.API) return ventana.API;
      if (ventana.parent === ventana) return null;
      ventana = ventana.parent;
    } catch {
      return null; // una ventana de otro sitio: ahí no se puede mirar
    }
  }
  return null;
}

const buscarApi = () => buscarEn(globalThis) ?? (globalThis.opener ? buscarEn(globalThis.opener) : null);

// CMITimespan de SCORM 1.2: HHHH:MM:SS.SS, como mucho 9999 horas.
const Maximo = 9999 * 360000 + 359999;
export function duracion(ms) {
  const centesimas = Math.min(Maximo, Math.round(Math.max(0, ms) / 10));
  const [h, m, s, c] = [
    Math.floor(centesimas / 360000),
    Math.floor(centesimas / 6000) % 60,
    Math.floor(centesimas / 100) % 60,
    centesimas % 100,
  ];
  const dos = (n) => `${n}`.padStart(2, "0");
  return `${`${h}`.padStart(4, "0")}:${dos(m)}:${dos(s)}.${dos(c)}`;
}

// «Apellidos, Nombre», como lo da la plataforma, a «Nombre Apellidos». Lo
// que no es texto bien formado (una mitad suelta de un par UTF-16) se
// limpia después, con el nombre (limpiarNombre).
export const nombreDe = (dado) =>
  /^[^,]+,[^,]+$/.test(dado)
    ? dado
        .split(",")
        .map((p) => p.trim())
        .reverse()
        .join(" ")
    : dado.trim();

// Lo que la plataforma da como número: un entero de 0 a maximo, o null si
// no lo es (una plataforma mal hecha, o que no quiere lo que dice).
const entero = (texto, maximo) => (/^\d{1,6}$/.test(texto) && Number(texto) <= maximo ? Number(texto) : null);
// La nota mínima, un decimal de 0 a 100 (CMIDecimal).
const nota = (texto) => (/^\d{1,3}(\.\d+)?$/.test(texto) && Number(texto) <= 100 ? Number(texto) : null);
// Las interacciones que se guardan en una sesión, como mucho.
const MaximoDeInteracciones = 10000;

// Los errores de SCORM 1.2, como los nombra la norma.
export const ErroresDeLaNorma = {
  101: "un fallo general de la plataforma",
  201: "la plataforma no acepta lo que se le pide",
  202: "ese dato no tiene partes",
  203: "ese dato no es una lista",
  301: "la sesión con la plataforma no está abierta",
  401: "la plataforma no tiene ese dato",
  402: "ese dato no se puede cambiar",
  403: "ese dato solo se puede leer",
  404: "ese dato solo se puede escribir",
  405: "el valor no es del tipo que pide la plataforma",
};

export class Curso {
  #api;
  #normal = false;
  #errores = [];
  #avisos = [];
  #interacciones = 0;
  #inicio = Date.now();
  #abierto = false;
  #fallo = false;

  constructor(api) {
    this.#api = api;
  }

  // Una llamada a la plataforma, como texto; null si falla: si lanza una
  // excepción, o da algo que no es texto, número ni sí o no (un objeto, un
  // Symbol). Nada de lo que haga una plataforma mal hecha deja a medias al
  // estudiante.
  #llamar(funcion, ...argumentos) {
    try {
      const dado = this.#api[funcion](...argumentos);
      if (dado === undefined || dado === null) return "";
      return ["string", "number", "boolean"].includes(typeof dado) ? String(dado) : null;
    } catch {
      return null;
    }
  }

  // Lo que no se pudo, dicho una vez en una frase en español: la plataforma
  // explica sus errores en su idioma (en inglés, casi siempre); se dice el
  // de la norma, si su código es un número. Una vez que algo falla, lo que
  // se haga puede no estar entero en la plataforma.
  #error() {
    if (this.#fallo) return;
    this.#fallo = true;
    const codigo = this.#llamar("LMSGetLastError");
    const cual = /^\d{1,4}$/.test(codigo ?? "")
      ? ` (error ${codigo}: ${ErroresDeLaNorma[codigo] ?? "uno que la norma no nombra"})`
      : "";
    this.#errores.push(
      `La plataforma del curso no responde como debe, y puede que no guarde lo que haga${cual}: al final, copie el enlace del resultado y déselo a su profesor.`,
    );
  }

  #leer(nombre) {
    const valor = this.#llamar("LMSGetValue", nombre);
    if (valor === null || (valor === "" && this.#llamar("LMSGetLastError") !== "0")) this.#error();
    return valor ?? "";
  }

  #poner(nombre, valor) {
    if (this.#llamar("LMSSetValue", nombre, `${valor}`) !== "true") this.#error();
  }

  #guardar() {
    if (this.#llamar("LMSCommit", "") !== "true") this.#error();
  }

  // Lo que la página necesita saber al empezar, y los errores hasta ahora.
  empezar() {
    if (this.#llamar("LMSInitialize", "") !== "true") {
      this.#error();
      return { errores: this.#tomarErrores() };
    }
    this.#abierto = true;
    const modo = this.#leer("cmi.core.lesson_mode") || "normal";
    this.#normal = modo === "normal";
    const nombre = nombreDe(this.#leer("cmi.core.student_name"));
    const suspendido = this.#leer("cmi.suspend_data");
    const cuantas = this.#leer("cmi.interactions._count");
    this.#interacciones = entero(cuantas, MaximoDeInteracciones) ?? 0;
    if (cuantas !== "" && entero(cuantas, MaximoDeInteracciones) === null) {
      this.#avisos.push(
        `La plataforma del curso dice que guarda ${citar(cuantas, "un número de")} respuestas, y eso no puede ser: las de ahora se guardan desde la primera.`,
      );
    }
    if (this.#normal && this.#leer("cmi.core.lesson_status") === "not attempted")
      this.#poner("cmi.core.lesson_status", "incomplete");
    return { nombre, modo, suspendido, errores: this.#tomarErrores() };
  }

  // Una tarea comprobada: su interacción, la nota hasta ahora, el avance
  // para seguir otro día y, al acabar, si aprobó.
  tarea({
    numero,
    opcion,
    respuesta,
    correcta,
    acierto,
    ms,
    pasos = 0,
    seguridad = null,
    error = "",
    avance,
    aciertos,
    total,
    acabadas,
  }) {
    if (!this.#abierto || !this.#normal) return this.#tomarErrores();
    const n = `cmi.interactions.${this.#interacciones++}`;
    this.#poner(`${n}.id`, `tarea-${numero}`);
    this.#poner(`${n}.type`, "fill-in");
    this.#poner(`${n}.student_response`, respuesta);
    this.#poner(`${n}.correct_responses.0.pattern`, correcta);
    this.#poner(`${n}.result`, acierto ? "correct" : "wrong");
    this.#poner(`${n}.latency`, duracion(ms));
    // Los pasos de «Paso a paso» que vio, lo seguro que estaba y el error de
    // siempre que nombró el programa (la opción y su letra, que no cambian
    // nunca), como objetivos de la tarea.
    this.#poner(`${n}.objectives.0.id`, `pasos-${pasos}`);
    this.#poner(`${n}.objectives.1.id`, `seguridad-${seguridad ?? "no-dicha"}`);
    this.#poner(`${n}.objectives.2.id`, `error-${error ? `${opcion}${error}` : "ninguno"}`);
    const puntos = Math.round((100 * aciertos) / total);
    this.#poner("cmi.core.score.min", 0);
    this.#poner("cmi.core.score.max", 100);
    this.#poner("cmi.core.score.raw", puntos);
    this.#poner("cmi.suspend_data", avance);
    if (acabadas) {
      const dada = this.#leer("cmi.student_data.mastery_score");
      const minima = nota(dada);
      if (dada !== "" && minima === null) {
        this.#avisos.push(
          `La plataforma del curso da como nota para aprobar ${citar(dada, "algo")}, que no es un número de 0 a 100: no se tiene en cuenta, y los ejercicios quedan como completados.`,
        );
      }
      const estado = minima === null ? "completed" : puntos >= minima ? "passed" : "failed";
      this.#poner("cmi.core.lesson_status", estado);
      this.#poner("cmi.core.exit", "");
    } else {
      this.#poner("cmi.core.exit", "suspend");
    }
    this.#guardar();
    return this.#tomarErrores();
  }

  salir() {
    if (!this.#abierto) return;
    this.#abierto = false;
    if (this.#normal) this.#poner("cmi.core.session_time", duracion(Date.now() - this.#inicio));
    this.#guardar();
    if (this.#llamar("LMSFinish", "") !== "true") this.#error();
  }

  #tomarErrores() {
    return this.#errores.splice(0);
  }

  // Si lo que se hace llega a la plataforma: con la sesión abierta, en modo
  // normal (al revisar o echar un vistazo no se guarda nada) y sin que
  // nada haya fallado.
  get guarda() {
    return this.#abierto && this.#normal && !this.#fallo;
  }

  // Lo que la plataforma dio y no sirve, dicho una vez, en español.
  tomarAvisos() {
    return this.#avisos.splice(0);
  }
}

// En la página del paquete (no al probar estas funciones sin navegador).
if (typeof window !== "undefined") {
  const api = buscarApi();
  globalThis.bits16Curso = api ? new Curso(api) : null;
}
