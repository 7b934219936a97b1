// El resultado de un estudiante en unos ejercicios, como un código que cabe
// en un enlace (#resultado=<código>): la semilla, las opciones, una letra
// por tarea (acertada o no, y lo seguro que estaba), el nombre si lo dio, y
// una comprobación al final. Un código mal copiado no se lee mal: no se lee.
// No es una prueba contra trampas: quien sepa el formato puede escribirlo.
import { Cuantas, FormaNueva, FormaPrimera } from "../comun/tareas.js";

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
// de unos ejercicios de la primera forma. "2", el de ahora: lleva además la
// forma, tras las opciones, y tras las respuestas una cifra por tarea, los
// pasos de «Paso a paso» que vio (9, nueve o más; «-», no se sabe: un
// avance de antes no los llevaba). Uno de antes se lee como era.
const Version = "2";
export const CifrasDePasos = /^[0-9-]*$/;

// CRC-32 (el de zip y PNG): cambia con cualquier carácter cambiado, quitado
// o de más, y con dos cambiados de sitio.
const Tabla = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(texto) {
  let c = 0xffffffff;
  for (const byte of new TextEncoder().encode(texto)) c = Tabla[(c ^ byte) & 0xff] ^ (c >>> 8);
  return ((c ^ 0xffffffff) >>> 0).toString(16).padStart(8, "0");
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

export function codigoDeResultado({ semilla, opciones, respuestas, pasos = null, nombre = "", forma = FormaPrimera }) {
  const cifras = pasos ?? "-".repeat(respuestas.length);
  const texto = [Version, semilla, opciones.join(""), forma, respuestas, cifras, limpiarNombre(nombre)].join(".");
  return `${texto}.${crc32(texto)}`;
}

// El resultado del código, o por qué no se lee.
export function leerResultado(codigo) {
  const roto = {
    motivo:
      "Este resultado no se puede leer: está incompleto o tiene algún carácter cambiado. Pida que se copie otra vez el enlace entero.",
  };
  const ultimo = codigo.lastIndexOf(".");
  if (ultimo < 0) return roto;
  const texto = codigo.slice(0, ultimo);
  if (codigo.slice(ultimo + 1) !== crc32(texto)) return roto;
  const campos = texto.split(".");
  const version = campos[0];
  if (version !== "1" && version !== Version)
    return { motivo: "Este resultado es de otra versión de la página: no se puede leer aquí." };
  const [, semilla, opciones, forma, respuestas, pasos, ...resto] =
    version === "1" ? [version, campos[1], campos[2], `${FormaPrimera}`, campos[3], null, ...campos.slice(4)] : campos;
  const nombre = resto.join(".");
  const valido =
    /^\d{1,9}$/.test(semilla ?? "") &&
    /^[1-6]{1,6}$/.test(opciones ?? "") &&
    new Set(opciones).size === opciones.length &&
    (forma === `${FormaPrimera}` || forma === `${FormaNueva}`) &&
    LetrasDeTareas.test(respuestas ?? "") &&
    respuestas.length === Cuantas &&
    (pasos === null || (CifrasDePasos.test(pasos) && pasos.length === Cuantas)) &&
    resto.length > 0 && // el campo del nombre está siempre, aunque vacío
    nombre === limpiarNombre(nombre);
  if (!valido) return roto;
  // Sin los pasos (un código de antes), null en cada tarea: no se sabe.
  const tareas = [...respuestas].map((letra, i) => ({
    ...tareaDeLetra(letra),
    pasos: pasos === null || pasos[i] === "-" ? null : Number(pasos[i]),
  }));
  return {
    semilla: Number(semilla),
    opciones: [...opciones].map(Number),
    forma: Number(forma),
    respuestas,
    pasos,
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
