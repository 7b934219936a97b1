// Lo que puede traer la dirección de la página tras «#»: guion=<teclas> (una
// ejecución que empieza con esas teclas ya tecleadas, como las daría un
// guion), o ejercicios=<semilla> y, si se quiere, opciones=<cifras del 1 al
// 6> y forma=2 (cómo se hacen sus tareas; sin ella, la primera forma, la de
// los enlaces de antes), y con ella cuantas=<de 6 a 24> y sorpresas=no; o
// propias=<las tareas que escribió el profesor>; con ellos, el avance de un estudiante (hechas=<cuántas tareas lleva>,
// aciertos=<cuántas acertó>, si los hubo, seguros=<la opción de cada error
// dado por seguro>, respuestas=<una letra por tarea hecha> y pasos=<una
// cifra por tarea hecha, los de «Paso a paso» que vio>), o profesor,
// el material del profesor; o resultado=<código>, el de un estudiante. Un
// enlace que no es así no ejecuta nada: se dice exactamente por qué.
import { CifrasDePasos, LetrasDeTareas, erroresQueCuadran, leerResultado } from "./resultado.js";
import { Cuantas, FormaNueva, FormaPrimera } from "../comun/tareas.js";
import { MaximoDeTareas, MinimoDeTareas, cuantasDe, listaDe, parametrosDe } from "../comun/ejercicios.js";
import { leerPropias } from "../comun/propias.js";
import { citar } from "../comun/textos.js";

export const MaximoDeTeclas = 2000;
const Conocidos = [
  "guion",
  "ejercicios",
  "opciones",
  "forma",
  "cuantas",
  "sorpresas",
  "propias",
  "repaso",
  "hechas",
  "aciertos",
  "seguros",
  "respuestas",
  "pasos",
  "errores",
  "profesor",
  "resultado",
];

const malo = (motivo) => ({ tipo: "malo", motivo });

// Los parámetros, cada uno una vez y con su valor decodificado, o lo que está mal.
function partesDe(texto) {
  const partes = {};
  for (const trozo of texto.split("&")) {
    if (trozo === "") return { motivo: "El enlace trae un parámetro vacío: sobra un «&»." };
    const igual = trozo.indexOf("=");
    const nombre = igual < 0 ? trozo : trozo.slice(0, igual);
    if (!Conocidos.includes(nombre))
      return { motivo: `El enlace trae ${citar(nombre, "un parámetro")}, que esta página no conoce.` };
    if (nombre in partes) return { motivo: `El enlace trae «${nombre}» más de una vez.` };
    try {
      // Stryker disable next-line EqualityOperator: con «=» al principio, el nombre vacío ya no vale
      partes[nombre] = igual < 0 ? null : decodeURIComponent(trozo.slice(igual + 1));
    } catch {
      return { motivo: `El enlace trae «${nombre}» mal codificado.` };
    }
  }
  return { partes };
}

// Un número de 0 a maximo, escrito solo con cifras; o lo que le falta.
function numero(partes, nombre, maximo, queEs) {
  const texto = partes[nombre] ?? "";
  if (!/^\d+$/.test(texto))
    return { motivo: `«${nombre}» es ${queEs}, de 0 a ${maximo}, escrito solo con cifras: ${citar(texto)} no lo es.` };
  const n = Number(texto);
  if (n > maximo)
    return {
      motivo: `«${nombre}» es ${queEs}, de 0 a ${maximo}: ${texto.length > 12 ? `un número de ${texto.length} cifras` : texto} pasa de ${maximo}.`,
    };
  return { n };
}

function deUnaSemilla(partes) {
  const semilla = partes.ejercicios ?? "";
  if (semilla === "") return malo("El enlace trae «ejercicios» sin semilla: la semilla es un número de 1 a 9 cifras.");
  if (!/^\d+$/.test(semilla)) {
    return malo(
      `La semilla de los ejercicios es un número de 1 a 9 cifras, sin signo ni otros caracteres: ${citar(semilla)} no lo es.`,
    );
  }
  if (semilla.length > 9) return malo(`La semilla de los ejercicios tiene ${semilla.length} cifras; como mucho, 9.`);
  const opciones = partes.opciones ?? "123456";
  if (!/^[1-6]{1,6}$/.test(opciones) || new Set(opciones).size !== opciones.length) {
    return malo("Las opciones de los ejercicios son cifras del 1 al 6, sin repetir.");
  }
  if ("forma" in partes && partes.forma !== `${FormaNueva}`) {
    return malo(
      `«forma» es cómo se hacen las tareas: ${FormaNueva}, o nada para la primera forma; ${citar(partes.forma ?? "")} no lo es.`,
    );
  }
  const forma = "forma" in partes ? FormaNueva : FormaPrimera;
  if (forma === FormaPrimera && ("cuantas" in partes || "sorpresas" in partes)) {
    return malo(
      "«cuantas» y «sorpresas» van con «forma=2»: los ejercicios de la primera forma son siempre 8, con casos que sorprenden.",
    );
  }
  let cuantas = Cuantas;
  if ("cuantas" in partes) {
    const texto = partes.cuantas ?? "";
    cuantas = /^\d{1,2}$/.test(texto) ? Number(texto) : NaN;
    if (!(cuantas >= MinimoDeTareas && cuantas <= MaximoDeTareas)) {
      return malo(
        `«cuantas» es cuántas tareas tienen los ejercicios, de ${MinimoDeTareas} a ${MaximoDeTareas}: ${citar(texto)} no lo es.`,
      );
    }
  }
  if ("sorpresas" in partes && partes.sorpresas !== "no") {
    return malo(
      `«sorpresas» va solo como «sorpresas=no», sin casos que sorprendan: ${citar(partes.sorpresas ?? "")} no lo es.`,
    );
  }
  const sorpresas = !("sorpresas" in partes);
  return conAvance(partes, {
    semilla: Number(semilla),
    opciones: [...opciones].map(Number),
    forma,
    cuantas,
    sorpresas,
  });
}

const Semilla = ["ejercicios", "opciones", "forma", "cuantas", "sorpresas"];

// Unos propios: los del profesor o, con «repaso», los del repaso de lo
// fallado que hace la página al acabar unos ejercicios.
function propios(partes) {
  if (Semilla.some((nombre) => nombre in partes)) {
    return malo(
      "Unos ejercicios propios no llevan semilla, opciones, forma, «cuantas» ni «sorpresas»: sus tareas son las que escribió el profesor.",
    );
  }
  const { guardado, motivo } = leerPropias(partes.propias ?? "");
  if (motivo) return malo(`Los ejercicios propios del enlace no valen. ${motivo}`);
  if ("repaso" in partes && partes.repaso !== null && partes.repaso !== "") return malo("«repaso» va solo, sin valor.");
  return conAvance(partes, { propias: guardado, ...("repaso" in partes ? { repaso: true } : {}) });
}

// Unos ejercicios, con el avance de un estudiante si lo lleva, o el
// material del profesor.
function conAvance(partes, cuales) {
  const enlace = {
    tipo: "ejercicios",
    ...cuales,
    hechas: 0,
    aciertos: 0,
    seguros: [],
    respuestas: "",
    profesor: false,
  };
  const conAvance = ["hechas", "aciertos", "seguros", "respuestas", "pasos", "errores"].some(
    (nombre) => nombre in partes,
  );
  if ("profesor" in partes) {
    if (partes.profesor !== null && partes.profesor !== "") return malo("«profesor» va solo, sin valor.");
    if (conAvance) return malo("El enlace del profesor no lleva el avance de un estudiante («hechas» y «aciertos»).");
    return { ...enlace, profesor: true };
  }
  if (!conAvance) return enlace;
  const lista = listaDe(enlace);
  const hechas = numero(partes, "hechas", cuantasDe(enlace), "cuántas tareas lleva hechas");
  if (hechas.motivo) return malo(hechas.motivo);
  const aciertos = numero(partes, "aciertos", hechas.n, "cuántas acertó de las hechas");
  if (aciertos.motivo) return malo(aciertos.motivo);
  // Una cifra por error dado por seguro: no más que los errores.
  const seguros = partes.seguros ?? "";
  const errores = hechas.n - aciertos.n;
  if (!/^[1-6]*$/.test(seguros) || seguros.length > errores) {
    return malo(
      `«seguros» es la opción de cada error dado por seguro, una cifra del 1 al 6 por error, como mucho ${errores}: ${citar(seguros)} no lo es.`,
    );
  }
  const avance = { hechas: hechas.n, aciertos: aciertos.n, seguros: [...seguros].map(Number) };
  if (!("respuestas" in partes)) {
    if ("pasos" in partes) return malo("«pasos» va con «respuestas»: una cifra por tarea hecha.");
    if ("errores" in partes) return malo("«errores» va con «respuestas»: un carácter por tarea hecha.");
    return { ...enlace, ...avance, respuestas: null, pasos: null, errores: null };
  }
  const respuestas = partes.respuestas ?? "";
  if (!cuadran(respuestas, avance, lista)) {
    return malo(
      `«respuestas» es una letra por tarea hecha, que dice si se acertó y lo seguro que se estaba: ${citar(respuestas)} no cuadra con «hechas», «aciertos» y «seguros».`,
    );
  }
  // Sin «pasos» (un avance de antes), los de las tareas ya hechas no se saben.
  const pasos = partes.pasos ?? "-".repeat(hechas.n);
  if (!CifrasDePasos.test(pasos) || pasos.length !== hechas.n) {
    return malo(`«pasos» es una cifra por tarea hecha, los pasos que vio de cada una: ${citar(pasos)} no lo es.`);
  }
  // Sin «errores» (un avance de antes), los de las tareas hechas no se saben.
  const nombrados = partes.errores ?? "_".repeat(hechas.n);
  if (!erroresQueCuadran(nombrados, respuestas, lista)) {
    return malo(
      `«errores» es un carácter por tarea hecha, el error de siempre que nombró el programa en una fallada, o «-»: ${citar(nombrados)} no cuadra con «respuestas».`,
    );
  }
  return { ...enlace, ...avance, respuestas, pasos, errores: nombrados };
}

// Si las letras de las tareas dicen lo mismo que la cuenta: tantas como
// hechas, tantas mayúsculas como aciertos, y un error «s» (seguro) por cada
// opción de «seguros», en su orden.
function cuadran(respuestas, { hechas, aciertos, seguros }, lista) {
  if (!LetrasDeTareas.test(respuestas) || respuestas.length !== hechas) return false;
  const letras = [...respuestas];
  const confiados = letras.flatMap((l, i) => (l === "s" ? [lista[i].opcion] : []));
  return letras.filter((l) => l === l.toUpperCase()).length === aciertos && confiados.join("") === seguros.join("");
}

export function leerEnlace(hash) {
  const texto = hash.startsWith("#") ? hash.slice(1) : hash;
  if (texto === "") return { tipo: "nada" };
  const { partes, motivo } = partesDe(texto);
  if (motivo) return malo(motivo);
  if ("guion" in partes) {
    if (Object.keys(partes).length > 1) return malo("Un enlace con un guion no lleva nada más.");
    const teclas = partes.guion ?? "";
    const cuantas = [...teclas].length;
    if (cuantas > MaximoDeTeclas)
      return malo(`El guion del enlace tiene ${cuantas} teclas; como mucho, ${MaximoDeTeclas}.`);
    return { tipo: "guion", teclas };
  }
  if ("resultado" in partes) {
    if (Object.keys(partes).length > 1) return malo("Un enlace de resultado no lleva nada más.");
    // Stryker disable next-line StringLiteral: sin «.», cualquier texto es un resultado roto
    const resultado = leerResultado(partes.resultado ?? "");
    return resultado.motivo ? malo(resultado.motivo) : { tipo: "resultado", ...resultado };
  }
  if ("propias" in partes) return propios(partes);
  if (!("ejercicios" in partes)) return malo("El enlace no trae «ejercicios», «propias» ni «guion».");
  if ("repaso" in partes) return malo("«repaso» va solo con las tareas del repaso («propias»).");
  return deUnaSemilla(partes);
}

// El enlace de unos ejercicios: el del estudiante, con su avance si lo
// lleva, o el del profesor.
export function enlaceDeEjercicios(
  ejercicios,
  { hechas = 0, aciertos = 0, seguros = [], respuestas = null, pasos = null, errores = null, profesor = false } = {},
) {
  const base = `#${parametrosDe(ejercicios)}`;
  if (profesor) return `${base}&profesor`;
  if (hechas === 0) return base;
  const conSeguros = seguros.length > 0 ? `&seguros=${seguros.join("")}` : "";
  const conRespuestas = respuestas
    ? `&respuestas=${respuestas}${pasos ? `&pasos=${pasos}` : ""}${errores ? `&errores=${errores}` : ""}`
    : "";
  return `${base}&hechas=${hechas}&aciertos=${aciertos}${conSeguros}${conRespuestas}`;
}
