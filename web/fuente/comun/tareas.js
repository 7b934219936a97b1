// Los ejercicios: tareas hechas de una semilla, cada una un valor, una
// opción y lo que se teclea en ella. La misma semilla da las mismas tareas
// en cualquier página, para que una clase entera tenga las mismas. Aquí
// solo se eligen las teclas: el resultado lo da el programa.

import { conSignoMenos } from "./textos.js";

// Un generador pequeño y repetible (mulberry32): de la semilla, números en [0, 1).
export function generador(semilla) {
  let s = semilla >>> 0;
  return () => {
    s = (s + 0x6d2b79f5) >>> 0;
    let t = s;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

export const Cuantas = 8;
export const Todas = [1, 2, 3, 4, 5, 6];

// Cómo se hacen las tareas de una semilla. 1, la primera forma (cada tercera
// tarea, un caso que sorprende): la de los enlaces que no dicen «forma».
// 2, la de ahora: cada opción tiene al menos una tarea de su caso de
// siempre, y los casos que sorprenden van en las que se repiten, repartidos
// entre las semillas.
export const FormaPrimera = 1;
export const FormaNueva = 2;

// Las tareas de la semilla, por las opciones dadas, de esa forma; en la de
// ahora, sin casos que sorprenden si no se quieren.
export function tareas(semilla, opciones = Todas, cuantas = Cuantas, forma = FormaPrimera, sorpresas = true) {
  return forma === FormaNueva
    ? tareasNuevas(semilla, opciones, cuantas, sorpresas)
    : tareasPrimeras(semilla, opciones, cuantas);
}

// La primera forma, tal cual: las opciones una tras otra en orden; cada
// tercera, un caso que sorprende: una cuenta de más de 16 o negativa, N
// mayor que la posición, un 0 delante, una cadena de más de 16 dígitos.
function tareasPrimeras(semilla, opciones, cuantas) {
  const azar = generador(semilla);
  const entre = (a, b) => a + Math.floor(azar() * (b - a + 1));
  const lista = [];
  for (let i = 0; i < cuantas; ++i) {
    const opcion = opciones[i % opciones.length];
    const rara = i % 3 === 2;
    const valor = entre(0, 65535);
    let entradas = [];
    switch (opcion) {
      case 1:
        entradas = [rara ? `0${entre(1, 7)}${entre(0, 7)}` : `${valor}`];
        break;
      case 2: {
        const largo = rara ? entre(17, 19) : entre(4, 16);
        // Stryker disable next-line EqualityOperator: azar() da justo 0.5 una vez en 2^32
        entradas = [Array.from({ length: largo }, () => (azar() < 0.5 ? "0" : "1")).join("")];
        break;
      }
      case 3: {
        const N = entre(1, 8);
        const Pos = rara ? entre(1, N - 1 || 1) : entre(N, 16);
        entradas = [`${N}`, `${rara && N === 1 ? 0 : Pos}`];
        break;
      }
      case 4: {
        // Stryker disable next-line EqualityOperator,ArithmeticOperator: azar() da justo 0.5 una vez en 2^32; por 1 o −1 es entre 1 o −1
        const cuenta = rara ? (azar() < 0.5 ? entre(17, 40) : -entre(1, 20)) : entre(1, 15) * (azar() < 0.5 ? -1 : 1);
        entradas = [`${cuenta}`];
        break;
      }
    }
    lista.push({ opcion, valor, entradas });
  }
  return lista;
}

// Lo que se teclea en una tarea de cada opción: su caso de siempre, o uno
// de los que sorprenden, elegido al azar.
const Entradas = {
  1: (entre, rara, valor) =>
    !rara
      ? [`${valor}`]
      : [
          [`0${entre(1, 7)}${entre(0, 7)}`],
          [`0x${entre(16, 4095).toString(16).toUpperCase()}`],
          [`${entre(65536, 99999)}`],
          [`-${entre(1, 32767)}`],
        ][entre(0, 3)],
  2: (entre, rara, _valor, azar) => {
    // Stryker disable next-line EqualityOperator: azar() da justo 0.5 una vez en 2^32
    const bits = (largo) => Array.from({ length: largo }, () => (azar() < 0.5 ? "0" : "1")).join("");
    if (!rara) return [bits(entre(4, 16))];
    // Stryker disable next-line EqualityOperator: azar() da justo 0.5 una vez en 2^32
    if (azar() < 0.5) return [bits(entre(17, 19))];
    const cadena = [...bits(entre(4, 12))];
    cadena[entre(0, cadena.length - 1)] = "2a"[entre(0, 1)];
    return [cadena.join("")];
  },
  3: (entre, rara) => {
    if (!rara) {
      const N = entre(1, 8);
      return [`${N}`, `${entre(N, 16)}`];
    }
    return [
      () => {
        const N = entre(2, 8);
        return [`${N}`, `${entre(1, N - 1)}`];
      },
      () => [`${entre(1, 4)}`, `${entre(17, 20)}`],
      () => [`${entre(17, 20)}`, "16"],
    ][entre(0, 2)]();
  },
  4: (entre, rara, _valor, azar) => {
    // Stryker disable next-line EqualityOperator: azar() da justo 0.5 una vez en 2^32
    const signo = azar() < 0.5 ? -1 : 1;
    // Stryker disable next-line ArithmeticOperator: por 1 o −1 es entre 1 o −1
    if (!rara) return [`${entre(1, 15) * signo}`];
    return [["0"], [`${entre(16, 40)}`], [`${-entre(16, 40)}`]][entre(0, 2)];
  },
};

// La forma de ahora: las opciones en su orden, tantas vueltas enteras como
// quepan, y en lo que queda, otras de las mismas elegidas al azar, sin
// repetir. La primera tarea de cada opción es su caso de siempre; las que se
// repiten, casi siempre un caso que sorprende (si se quieren).
function tareasNuevas(semilla, opciones, cuantas, sorpresas) {
  const azar = generador(semilla);
  const entre = (a, b) => a + Math.floor(azar() * (b - a + 1));
  const orden = [];
  for (let i = 0; i + opciones.length <= cuantas; i += opciones.length) orden.push(...opciones);
  const quedan = [...opciones];
  while (orden.length < cuantas) orden.push(...quedan.splice(entre(0, quedan.length - 1), 1));
  const vistas = new Set();
  return orden.map((opcion) => {
    // Stryker disable next-line EqualityOperator: azar() da justo 0.75 una vez en 2^32
    const rara = sorpresas && vistas.has(opcion) && azar() < 0.75;
    vistas.add(opcion);
    const valor = entre(0, 65535);
    return { opcion, valor, entradas: Entradas[opcion]?.(entre, rara, valor, azar) ?? [] };
  });
}

// Las teclas de una tarea, como las daría un guion: el valor por la opción 1
// (salvo en las opciones 1 y 2, que lo ponen ellas) y su pausa, la opción y
// cada entrada con su Intro.
export function teclasDe(tarea) {
  const previas = tarea.opcion === 1 || tarea.opcion === 2 ? "" : `1${tarea.valor}\rz`;
  return `${previas}${tarea.opcion}${tarea.entradas.map((e) => `${e}\r`).join("")}`;
}

// Lo que pide una tarea, en palabras.
export function enunciado(tarea) {
  // Con el signo menos de la tipografía, como todo lo que se lee; la cadena
  // de la opción 2, tal como se teclea: en ella cuenta cada carácter, y
  // «-1» y «−1» son otras.
  const [a, b] = tarea.opcion === 2 ? tarea.entradas : tarea.entradas.map(conSignoMenos);
  return {
    1: `Opción 1 con el número ${a}.`,
    2: `Opción 2 con la cadena ${a}.`,
    3: `Opción 3 sobre ${tarea.valor}, con N = ${a} y la posición ${b}.`,
    4: `Opción 4 sobre ${tarea.valor}, con la cuenta ${a}.`,
    5: `Opción 5 sobre ${tarea.valor}.`,
    6: `Opción 6 sobre ${tarea.valor}.`,
  }[tarea.opcion];
}
