// Los ejercicios propios: los que escribe el profesor (los números de su
// libro, por ejemplo), una tarea por línea o separadas por «;», cada una la
// opción y lo que se teclea, separado por espacios:
//   1 017         la opción 1 con el número 017
//   2 10101       la opción 2 con la cadena 10101
//   3 4048 4 8    la opción 3 sobre el valor 4048, con N = 4 y la posición 8
//   4 3356 -9     la opción 4 sobre 3356, con la cuenta −9
//   5 123         la opción 5 sobre 123 (y 6, igual)
// Lo que se guarda en los enlaces es su forma escrita de una sola manera:
// las tareas separadas por «;» y lo de cada una por un espacio.

import { citar } from "./textos.js";

export const MaximoDePropias = 24;
const MaximoDeLaCadena = 40;

// Lo que lleva cada opción tras su cifra, en palabras, y cuántas cosas son.
const Lleva = {
  1: ["el número que se teclea", 1],
  2: ["la cadena que se teclea", 1],
  3: ["el valor, N y la posición", 3],
  4: ["el valor y la cuenta", 2],
  5: ["el valor", 1],
  6: ["el valor", 1],
};

// Un número que el programa lee entero, sin dejar nada detrás: decimal,
// octal con un 0 delante o hexadecimal con 0x, con signo si se quiere. De
// «12a» leería 12 y la «a» haría fallar la lectura siguiente, y una lectura
// fallida deja la entrada fallada para el resto de la ejecución: las tareas
// que siguen no se podrían teclear.
const NumeroEntero = /^[+-]?(0[xX][0-9a-fA-F]+|0[0-7]*|[1-9][0-9]*)$/;
const MaximoDelNumero = 12;

const motivoDelNumero = (x) =>
  x.length > MaximoDelNumero
    ? `${citar(x, "el número")} tiene ${x.length} caracteres; un número, como mucho ${MaximoDelNumero}.`
    : NumeroEntero.test(x)
      ? null
      : `${citar(x)} no es un número que el programa lea entero: escriba un entero en decimal, en octal con un 0 delante o en hexadecimal con 0x, con signo si se quiere (lo que quedara detrás haría fallar la lectura siguiente).`;

function motivoDelValor(x) {
  if (/^(0|[1-9][0-9]{0,4})$/.test(x) && Number(x) <= 65535) return null;
  return `el valor es un número de 0 a 65535 en decimal, sin signo: ${citar(x)} no lo es.`;
}

function motivoDeLaCadena(x) {
  if (/\p{C}/u.test(x)) return "la cadena lleva un carácter que no se puede teclear.";
  const largo = [...x].length;
  if (largo > MaximoDeLaCadena) return `la cadena tiene ${largo} caracteres; como mucho, ${MaximoDeLaCadena}.`;
  return null;
}

// Lo que hay tras la opción, cuando no es lo que lleva: cuántas cosas, y lo
// que las separa si no es lo que se cree (una coma no separa tareas; una
// cadena no lleva espacios).
function porQueNo(opcion, resto) {
  const separados = Lleva[opcion][1] > 1 ? ", separados por espacios" : "";
  if (resto.length === 0) return `${separados}, y tras ella no hay nada.`;
  const hay = `${separados}, y tras ella hay ${resto.length}`;
  if (resto.some((p) => p.includes(","))) return `${hay}: una coma no separa tareas; escriba cada una en su línea.`;
  if (opcion === 2) return `${hay}: la cadena se teclea sin espacios.`;
  return `${hay}.`;
}

// Una tarea escrita, o por qué no vale.
function tareaDe(palabras) {
  const [cifra, ...resto] = palabras;
  const opcion = /^[1-6]$/.test(cifra) ? Number(cifra) : null;
  if (opcion === null) return { motivo: "empieza por la opción, una cifra del 1 al 6." };
  const [lleva, cuantas] = Lleva[opcion];
  if (resto.length !== cuantas) return { motivo: `la opción ${opcion} lleva ${lleva}${porQueNo(opcion, resto)}` };
  // El signo menos de la tipografía (el de la hoja) es el «-» que se teclea.
  const [x, ...entradas] = opcion === 2 ? resto : resto.map((p) => p.replace(/^−/, "-"));
  if (opcion <= 2) {
    const motivo = opcion === 1 ? motivoDelNumero(x) : motivoDeLaCadena(x);
    return motivo ? { motivo } : { tarea: { opcion, valor: 0, entradas: [x] } };
  }
  const motivo = motivoDelValor(x) ?? entradas.map(motivoDelNumero).find((m) => m !== null);
  return motivo ? { motivo } : { tarea: { opcion, valor: Number(x), entradas } };
}

// Las tareas de un texto escrito y su forma guardada, o lo que está mal
// (de la primera tarea que no vale).
export function leerPropias(texto) {
  const lineas = texto
    .split(/[\n;]/)
    .map((l) => l.trim())
    .filter((l) => l !== "");
  if (lineas.length === 0)
    return { motivo: "No hay ninguna tarea: escriba una por línea, la opción y lo que se teclea." };
  if (lineas.length > MaximoDePropias)
    return { motivo: `Hay ${lineas.length} tareas; como mucho, ${MaximoDePropias}.` };
  const tareas = [];
  for (const [i, linea] of lineas.entries()) {
    const palabras = linea.split(/\s+/);
    const { tarea, motivo } = tareaDe(palabras);
    const cita = citar(linea, "");
    if (motivo) return { motivo: `La tarea ${i + 1}${cita ? ` (${cita})` : ""}: ${motivo}` };
    tareas.push(tarea);
  }
  const guardado = tareas
    .map((t) => [t.opcion, ...(t.opcion >= 3 ? [t.valor] : []), ...t.entradas].join(" "))
    .join(";");
  return { tareas, guardado };
}
