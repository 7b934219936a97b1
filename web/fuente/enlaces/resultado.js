// El resultado de un estudiante en unos ejercicios, como un código que cabe
// en un enlace (#resultado=<código>): cuáles son los ejercicios, una letra
// por tarea (acertada o no, y lo seguro que estaba), el nombre si lo dio, y
// una comprobación al final. Un código mal copiado no se lee mal: no se lee.
// No es una prueba contra trampas: quien sepa el formato puede escribirlo.
import { FormaNueva, FormaPrimera } from "../comun/tareas.js";
import { MaximoDeTareas, MinimoDeTareas, cuantasDe, ejerciciosDe, listaDe, sonPropios } from "../comun/ejercicios.js";
import { crc32 } from "../comun/crc32.js";
import { leerPropias } from "../comun/propias.js";
import { letrasDeErrores } from "../comun/errores_nombrados.js";

// La letra de cada tarea: mayúscula si acertó, minúscula si no; n, no dijo
// lo seguro que estaba; s, «Seguro»; c, «Creo que sí»; a, «Lo adivino».
const Seguridades = { n: null, s: "seguro", c: "creo", a: "adivino" };
export const LetrasDeTareas = /^[NSCAnsca]*$/;

export function letraDe(acierto, seguridad) {
  const letra = Object.keys(Seguridades).find((l) => Seguridades[l] === (seguridad ?? null)) ?? "n";
  return acierto ? letra.toUpperCase() : letra;
}

export const tareaDeLetra = (letra) => ({
  acierto: letra === letra.toUpperCase(),
  seguridad: Seguridades[letra.toLowerCase()],
});

export const MaximoDelNombre = 60;
// "1", el código de antes: versión, semilla, opciones, respuestas, nombre,
// de unos ejercicios de la primera forma. "2": lleva además la forma, tras
// las opciones, y tras las respuestas una cifra por tarea, los pasos de
// «Paso a paso» que vio (9, nueve o más; «-», no se sabe: un avance de
// antes no los llevaba). "3", el de ahora: en lugar de semilla, opciones y
// forma, un campo con los ejercicios: «semilla-opciones-forma-cuántas-s»
// (s, con casos que sorprenden; n, sin ellos), o «p» y los propios,
// codificados sin puntos. "4", el de ahora: tras los pasos, un carácter
// por tarea, el error de siempre que nombró el programa (errores_nombrados.js):
// su letra, «-» si no nombró ninguno, «_» si no se sabe. Uno de antes se
// lee como era, sin saber los errores.
const Version = "4";
const Versiones = ["1", "2", "3", Version];
export const CifrasDePasos = /^[0-9-]*$/;

// Si los errores de unas tareas cuadran con ellas: uno por tarea, y una
// letra de error solo en una fallada, y de las de su opción.
export function erroresQueCuadran(errores, respuestas, lista) {
  return (
    typeof errores === "string" &&
    errores.length === respuestas.length &&
    [...errores].every(
      (c, i) =>
        c === "-" ||
        c === "_" ||
        (respuestas[i] !== respuestas[i].toUpperCase() && letrasDeErrores(lista[i].opcion).includes(c)),
    )
  );
}

// El nombre, sin espacios de más ni caracteres de control, y no muy largo;
// sin mitades sueltas de un par UTF-16, que no se pueden codificar.
export const limpiarNombre = (nombre) =>
  [
    ...nombre
      .replace(/[\p{Cc}\p{Cf}\p{Cs}]/gu, "")
      .replace(/\s+/g, " ")
      .trim(),
  ]
    .slice(0, MaximoDelNombre)
    .join("");

// El campo de los ejercicios en el código, sin puntos (el separador).
function campoDe(e) {
  const x = ejerciciosDe(e);
  // «p» los del profesor, «r» los de un repaso.
  if (sonPropios(x)) return `${x.repaso ? "r" : "p"}${encodeURIComponent(x.propias).replaceAll(".", "%2E")}`;
  return [x.semilla, x.opciones.join(""), x.forma, x.cuantas, x.sorpresas ? "s" : "n"].join("-");
}

// Los ejercicios de su campo, o null si no es uno bien hecho.
function deCampo(campo) {
  if (campo.startsWith("p") || campo.startsWith("r")) {
    let texto;
    try {
      texto = decodeURIComponent(campo.slice(1));
    } catch {
      return null;
    }
    const { guardado } = leerPropias(texto);
    if (guardado !== texto) return null;
    return campo.startsWith("r") ? { propias: texto, repaso: true } : { propias: texto };
  }
  const [semilla, opciones, forma, cuantas, sorpresas, ...resto] = campo.split("-");
  const valido =
    resto.length === 0 &&
    /^\d{1,9}$/.test(semilla) &&
    // Stryker disable next-line StringLiteral: sin opciones, ningún texto vale
    /^[1-6]{1,6}$/.test(opciones ?? "") &&
    new Set(opciones).size === opciones.length &&
    (forma === `${FormaPrimera}` || forma === `${FormaNueva}`) &&
    // Stryker disable next-line StringLiteral: sin cuántas, ningún texto vale
    /^[1-9]\d?$/.test(cuantas ?? "") &&
    Number(cuantas) >= MinimoDeTareas &&
    Number(cuantas) <= MaximoDeTareas &&
    (sorpresas === "s" || sorpresas === "n") &&
    // La primera forma es siempre de 8 con sorpresas.
    (forma === `${FormaNueva}` || (cuantas === "8" && sorpresas === "s"));
  if (!valido) return null;
  return {
    semilla: Number(semilla),
    opciones: [...opciones].map(Number),
    forma: Number(forma),
    cuantas: Number(cuantas),
    sorpresas: sorpresas === "s",
  };
}

export function codigoDeResultado({ respuestas, pasos = null, errores = null, nombre = "", ...ejercicios }) {
  const cifras = pasos ?? "-".repeat(respuestas.length);
  const suyos = errores ?? "_".repeat(respuestas.length);
  const texto = [Version, campoDe(ejercicios), respuestas, cifras, suyos, limpiarNombre(nombre)].join(".");
  return `${texto}.${crc32(texto)}`;
}

// Los campos de un código de antes, como los de ahora: los de la versión 1
// y la 2, siempre de 8 tareas con sorpresas; ninguno sabe los errores.
function comoAhora(version, campos) {
  if (version === Version) return campos.slice(1);
  if (version === "3") {
    const [campo, respuestas, pasos, ...resto] = campos.slice(1);
    return [campo, respuestas, pasos, null, ...resto];
  }
  const [semilla, opciones, forma, respuestas, pasos, ...resto] =
    version === "1" ? [campos[1], campos[2], `${FormaPrimera}`, campos[3], null, ...campos.slice(4)] : campos.slice(1);
  return [`${semilla}-${opciones}-${forma}-8-s`, respuestas, pasos, null, ...resto];
}

// El resultado del código, o por qué no se lee.
export function leerResultado(codigo) {
  const roto = {
    motivo:
      "Este resultado no se puede leer: está incompleto o tiene algún carácter cambiado. Pida que se copie otra vez el enlace entero.",
  };
  const ultimo = codigo.lastIndexOf(".");
  // Stryker disable next-line ConditionalExpression: sin «.», la suma no sería el código entero
  if (ultimo < 0) return roto;
  const texto = codigo.slice(0, ultimo);
  if (codigo.slice(ultimo + 1) !== crc32(texto)) return roto;
  const campos = texto.split(".");
  const version = campos[0];
  if (!Versiones.includes(version))
    return { motivo: "Este resultado es de otra versión de la página: no se puede leer aquí." };
  const [campo, respuestas, pasos, leidos, ...resto] = comoAhora(version, campos);
  // Stryker disable next-line StringLiteral: sin campo, ningún texto vale
  const ejercicios = deCampo(campo ?? "");
  const nombre = resto.join(".");
  const cuantas = ejercicios ? cuantasDe(ejercicios) : NaN;
  const valido =
    // Stryker disable next-line ConditionalExpression: sin ejercicios, cuántas no es un número y nada cuadra
    ejercicios !== null &&
    // Un código cortado a mano puede no tener sus letras ni sus pasos:
    // undefined se prueba como «undefined», que no son ni letras ni cifras.
    LetrasDeTareas.test(respuestas) &&
    respuestas.length === cuantas &&
    (pasos === null || (CifrasDePasos.test(pasos) && pasos.length === cuantas)) &&
    (leidos === null || erroresQueCuadran(leidos, respuestas, listaDe(ejercicios))) &&
    resto.length > 0 && // el campo del nombre está siempre, aunque vacío
    nombre === limpiarNombre(nombre);
  if (!valido) return roto;
  const errores = leidos ?? "_".repeat(cuantas);
  // Sin los pasos (un código de antes), null en cada tarea: no se sabe; lo
  // mismo con el error: su letra, "" si no se nombró ninguno, o null.
  const tareas = [...respuestas].map((letra, i) => ({
    ...tareaDeLetra(letra),
    pasos: pasos === null || pasos[i] === "-" ? null : Number(pasos[i]),
    error: errores[i] === "_" ? null : errores[i] === "-" ? "" : errores[i],
  }));
  return {
    ...ejercicios,
    respuestas,
    pasos,
    errores,
    tareas,
    aciertos: tareas.filter((t) => t.acierto).length,
    nombre,
  };
}

// Los códigos de los enlaces de resultado que hay en un texto, en orden: uno
// por línea o dentro de cualquier otro texto (un correo, una lista). Un
// punto o una coma tras el enlace son del texto: el código acaba en una
// cifra hexadecimal. Como mucho, maximo.
export function codigosEn(texto, maximo = Infinity) {
  const codigos = [];
  for (const [, codigo] of texto.matchAll(/#resultado=([^\s"'<>()[\]]+)/g)) {
    if (codigos.length === maximo) break;
    codigos.push(codigo);
  }
  return codigos.map((codigo) => {
    // Sin expresión regular al final, que en algunos motores tarda el
    // cuadrado de la puntuación que hay.
    let fin = codigo.length;
    // Stryker disable next-line ConditionalExpression,EqualityOperator: antes del primero no hay puntuación
    while (fin > 0 && ".,;:!?".includes(codigo[fin - 1])) --fin;
    const limpio = codigo.slice(0, fin);
    try {
      return decodeURIComponent(limpio);
    } catch {
      return limpio;
    }
  });
}

// En el enlace, todo lo que no es letra, cifra o punto va codificado: así
// ningún texto alrededor lo corta.
const codificar = (texto) =>
  encodeURIComponent(texto).replace(/[!'()*~_-]/g, (c) => `%${c.charCodeAt(0).toString(16).toUpperCase()}`);
export const enlaceDeResultado = (resultado) => `#resultado=${codificar(codigoDeResultado(resultado))}`;
