// Los tipos de caso de cada opción: el de siempre y los que sorprenden. De
// cada uno, la letra que lo nombra, cómo se dice, si una tarea es de él (por
// lo que se teclea, como lo lee el programa) y cómo se hace una con valores
// nuevos. Unos ejercicios hechos de tipos de caso (un repaso) son unos
// propios: sus tareas se escriben como las del profesor, y van como ellas.
import { generador } from "./tareas.js";
import { MaximoDePropias } from "./propias.js";

// Un número como lo lee el programa: con signo, 0x hexadecimal, 0 octal.
function comoLoLee(texto) {
  const [, signo, cifras] = /^([+-]?)(.*)$/.exec(texto);
  const n = /^0[xX]/.test(cifras)
    ? parseInt(cifras.slice(2), 16)
    : /^0/.test(cifras)
      ? parseInt(cifras, 8)
      : Number(cifras);
  return signo === "-" ? -n : n;
}

const espejo8 = (b) => [...b.toString(2).padStart(8, "0")].reverse().join("");
const bits = (azar, largo) => Array.from({ length: largo }, () => (azar() < 0.5 ? "0" : "1")).join("");
// El valor 0 o el 65535: todos los bits iguales, en las opciones 5 y 6.
const ceroOTodoUnos = (opcion) => ({
  letra: "e",
  nombre: `la opción ${opcion} con 0 o 65535`,
  es: (t) => t.valor === 0 || t.valor === 65535,
  hacer: (entre) => ({ valor: entre(0, 1) * 65535, entradas: [] }),
});

// Por opción, en orden: letra, cómo se dice, es(tarea) y hacer(entre, azar),
// que da { valor, entradas }. El primero de cada opción es el de siempre, y
// es el que queda si la tarea no es de ninguno de los otros.
export const Casos = {
  1: [
    { letra: "s", nombre: "la opción 1 con un número de siempre", hacer: (entre) => uno(`${entre(0, 65535)}`) },
    {
      letra: "o",
      nombre: "la opción 1 con un 0 delante (en octal)",
      es: (t) => /^\+?0[0-7]/.test(t.entradas[0]),
      hacer: (entre) => uno(`0${entre(1, 7)}${entre(0, 7)}`),
    },
    {
      letra: "x",
      nombre: "la opción 1 en hexadecimal (con 0x)",
      es: (t) => /^[+-]?0[xX]/.test(t.entradas[0]),
      hacer: (entre) => uno(`0x${entre(16, 4095).toString(16).toUpperCase()}`),
    },
    {
      letra: "g",
      nombre: "la opción 1 con un número que no cabe en 16 bits",
      es: (t) => comoLoLee(t.entradas[0]) > 65535,
      hacer: (entre) => uno(`${entre(65536, 99999)}`),
    },
    {
      letra: "n",
      nombre: "la opción 1 con un número negativo",
      es: (t) => /^-/.test(t.entradas[0]),
      hacer: (entre) => uno(`-${entre(1, 32767)}`),
    },
  ],
  2: [
    {
      letra: "s",
      nombre: "la opción 2 con una cadena de siempre",
      hacer: (entre, azar) => uno(bits(azar, entre(4, 16))),
    },
    {
      letra: "l",
      nombre: "la opción 2 con más de 16 caracteres",
      es: (t) => [...t.entradas[0]].length > 16 && /^[01]*$/.test(t.entradas[0]),
      hacer: (entre, azar) => uno(bits(azar, entre(17, 19))),
    },
    {
      letra: "c",
      nombre: "la opción 2 con caracteres que no son 0 ni 1",
      es: (t) => /[^01]/.test(t.entradas[0]),
      hacer: (entre, azar) => {
        const cadena = [...bits(azar, entre(4, 12))];
        cadena[entre(0, cadena.length - 1)] = "2a"[entre(0, 1)];
        return uno(cadena.join(""));
      },
    },
  ],
  3: [
    {
      letra: "s",
      nombre: "la opción 3 de siempre",
      hacer: (entre) => {
        const N = entre(1, 8);
        return sobre(entre, `${N}`, `${entre(N, 16)}`);
      },
    },
    {
      letra: "b",
      nombre: "la opción 3 con la posición por debajo de N",
      es: (t) => comoLoLee(t.entradas[1]) < comoLoLee(t.entradas[0]) && comoLoLee(t.entradas[0]) <= 16,
      hacer: (entre) => {
        const N = entre(2, 8);
        return sobre(entre, `${N}`, `${entre(1, N - 1)}`);
      },
    },
    {
      letra: "a",
      nombre: "la opción 3 con la posición por encima de 16",
      es: (t) => comoLoLee(t.entradas[1]) > 16 && comoLoLee(t.entradas[0]) <= 16,
      hacer: (entre) => sobre(entre, `${entre(1, 4)}`, `${entre(17, 20)}`),
    },
    {
      letra: "n",
      nombre: "la opción 3 con N por encima de 16",
      es: (t) => comoLoLee(t.entradas[0]) > 16,
      hacer: (entre) => sobre(entre, `${entre(17, 20)}`, "16"),
    },
  ],
  4: [
    {
      letra: "s",
      nombre: "la opción 4 con una cuenta de siempre",
      hacer: (entre, azar) => sobre(entre, `${entre(1, 15) * (azar() < 0.5 ? -1 : 1)}`),
    },
    {
      letra: "c",
      nombre: "la opción 4 con la cuenta 0",
      es: (t) => comoLoLee(t.entradas[0]) === 0,
      hacer: (entre) => sobre(entre, "0"),
    },
    {
      letra: "m",
      nombre: "la opción 4 con una cuenta de 16 o más",
      es: (t) => comoLoLee(t.entradas[0]) >= 16,
      hacer: (entre) => sobre(entre, `${entre(16, 40)}`),
    },
    {
      letra: "e",
      nombre: "la opción 4 con una cuenta de −16 o menos",
      es: (t) => comoLoLee(t.entradas[0]) <= -16,
      hacer: (entre) => sobre(entre, `${-entre(16, 40)}`),
    },
  ],
  5: [
    { letra: "s", nombre: "la opción 5 de siempre", hacer: (entre) => deSiempre(entre, 5) },
    ceroOTodoUnos(5),
    {
      letra: "p",
      nombre: "la opción 5 con un valor que es su propio espejo",
      es: (t) =>
        t.valor.toString(2).padStart(16, "0") === [...t.valor.toString(2).padStart(16, "0")].reverse().join(""),
      hacer: (entre) => {
        const alto = entre(1, 254);
        return { valor: (alto << 8) | parseInt(espejo8(alto), 2), entradas: [] };
      },
    },
  ],
  6: [
    { letra: "s", nombre: "la opción 6 de siempre", hacer: (entre) => deSiempre(entre, 6) },
    ceroOTodoUnos(6),
    {
      letra: "i",
      nombre: "la opción 6 con los dos bytes iguales",
      es: (t) => t.valor >> 8 === (t.valor & 0xff),
      hacer: (entre) => ({ valor: entre(1, 254) * 257, entradas: [] }),
    },
  ],
};

// Un valor de siempre de las opciones 5 y 6: uno que no es de los que
// sorprenden en ellas (casi todos lo son: se vuelve a tirar).
function deSiempre(entre, opcion) {
  for (;;) {
    const tarea = { opcion, valor: entre(0, 65535), entradas: [] };
    if (!Casos[opcion].slice(1).some((c) => c.es(tarea))) return tarea;
  }
}

// Las opciones 1 y 2 no tienen valor de antes; las demás, uno cualquiera.
function uno(entrada) {
  return { valor: 0, entradas: [entrada] };
}
function sobre(entre, ...entradas) {
  return { valor: entre(0, 65535), entradas };
}

// El tipo de caso de una tarea: «4c», la opción y su letra.
export function casoDe(tarea) {
  const casos = Casos[tarea.opcion];
  const suyo = casos.slice(1).find((c) => c.es(tarea)) ?? casos[0];
  return `${tarea.opcion}${suyo.letra}`;
}

export const casoDeClave = (clave) => Casos[clave[0]]?.find((c) => c.letra === clave.slice(1)) ?? null;

// Tareas de esos tipos de caso, por turno, con valores nuevos de la semilla.
export function tareasDeCasos(semilla, claves, cuantas) {
  const azar = generador(semilla);
  const entre = (a, b) => a + Math.floor(azar() * (b - a + 1));
  return Array.from({ length: cuantas }, (_, i) => {
    const clave = claves[i % claves.length];
    return { opcion: Number(clave[0]), ...casoDeClave(clave).hacer(entre, azar) };
  });
}

// Unas tareas escritas como las del profesor (propias.js): su forma guardada.
export const comoPropias = (tareas) =>
  tareas.map((t) => [t.opcion, ...(t.opcion >= 3 ? [t.valor] : []), ...t.entradas].join(" ")).join(";");

// El repaso de lo fallado de unos ejercicios: de cada tipo de caso de las
// tareas falladas, en su orden, dos tareas por turno (hasta 24), con valores
// nuevos de la semilla. Acabado, lo que quede fallado tiene su repaso: se
// repasa hasta acertar cada tipo. null si no se falló ninguna.
// respuestas: una letra por tarea, en mayúscula si se acertó.
export const TareasPorTipo = 2;
export function repasoDeLoFallado(lista, respuestas, semilla) {
  const falladas = lista.filter((_, i) => respuestas[i] !== undefined && respuestas[i] !== respuestas[i].toUpperCase());
  const tipos = [...new Set(falladas.map(casoDe))];
  if (tipos.length === 0) return null;
  const tareas = tareasDeCasos(semilla, tipos, Math.min(MaximoDePropias, tipos.length * TareasPorTipo));
  return { tipos, propias: comoPropias(tareas) };
}
