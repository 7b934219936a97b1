// Lo que el panel dibuja y explica de cada pantalla, hecho con lo que anota
// el programa (src/console/anotacion.h): sus valores y los bits que marca.
// Aquí no se calcula ninguna opción; solo se dicen esos números en palabras.

export const hex = (valor) => `0x${valor.toString(16).toUpperCase().padStart(4, "0")}`;
export const binario = (valor) => valor.toString(2).padStart(16, "0");
const conSigno = (valor) => (valor > 32767 ? valor - 65536 : valor);
const unos = (valor) => [...binario(valor)].filter((b) => b === "1").length;

// Las posiciones (16 a 1) de los bits puestos, de la más alta a la más baja.
function posiciones(marcados) {
  const lista = [];
  for (let p = 16; p >= 1; --p) if ((marcados >> (p - 1)) & 1) lista.push(p);
  return lista;
}

// "las posiciones 8 a 5", "la posición 3", o las sueltas una tras otra.
export function enPalabras(marcados) {
  const lista = posiciones(marcados);
  if (lista.length === 0) return "ninguna posición";
  if (lista.length === 1) return `la posición ${lista[0]}`;
  const seguidas = lista.every((p, i) => i === 0 || p === lista[i - 1] - 1);
  if (seguidas) return `las posiciones ${lista[0]} a ${lista.at(-1)}`;
  return `las posiciones ${lista.slice(0, -1).join(", ")} y ${lista.at(-1)}`;
}

const lugares = (n) => (n === 1 ? "1 lugar" : `${n} lugares`);

// La cuenta de la opción 4 en palabras: "3 lugares a la derecha".
export function cuentaEnPalabras(N) {
  const c = conSigno(N);
  if (c === 0) return "0 lugares: sin rotar";
  return c > 0 ? `${lugares(c)} a la izquierda` : `${lugares(-c)} a la derecha`;
}

// Las filas de bits del panel: nombre (para las pruebas), título, valor y
// los bits marcados.
export function filasDe(a) {
  const valor = { nombre: "valor", titulo: "Valor actual", valor: a.valor, marcados: 0 };
  if (!a.hecha) return [valor];
  switch (a.opcion) {
    case 3:
      return [
        { ...valor, marcados: a.marcadosEnValor },
        { nombre: "resultado", titulo: "El campo, bajado a la derecha", valor: a.resultado,
          marcados: a.marcadosEnResultado },
      ];
    case 4:
      return [
        { ...valor, marcados: a.marcadosEnValor },
        { nombre: "resultado", titulo: `Rotado ${cuentaEnPalabras(a.N)}`, valor: a.resultado,
          marcados: a.marcadosEnResultado },
      ];
    case 5:
      return [valor, { nombre: "resultado", titulo: "En espejo", valor: a.resultado, marcados: 0 }];
    case 6:
      return [valor, { nombre: "resultado", titulo: "Los bytes intercambiados", valor: a.resultado,
        marcados: 0 }];
    default:
      return [valor];
  }
}

const yaFallida =
  "La lectura de un número falló antes en esta ejecución: la entrada queda fallida hasta el " +
  "final, así que ninguna opción espera ya un número y cada una sigue con lo que tenía.";

// Los párrafos de la explicación de la pantalla que se ve.
export function explicar(a) {
  const v = `${a.valor} (${binario(a.valor)}, ${hex(a.valor)})`;
  const textos = explicaciones[a.opcion]?.(a, v) ?? [];
  if (a.entradaFallida && a.opcion !== 0) textos.push(yaFallida);
  return textos;
}

const explicaciones = {
  0: (a, v) => [
    `El valor actual es ${v}. Arriba, sus 16 bits: a la izquierda el más significativo, ` +
      "en la posición 16, que pesa 32768; a la derecha el menos significativo, en la posición 1, " +
      "que pesa 1. El valor es la suma de los pesos de los bits que están a 1.",
    "Pulse una tecla del 1 al 6 para elegir una opción; cualquier otra tecla termina.",
  ],
  1: (a, v) =>
    a.hecha
      ? [`El valor actual es ahora ${v}.`, "Un número fuera de 0 a 65535 se queda con sus 16 bits de abajo."]
      : [
          "Teclee un número en decimal y pulse Intro: será el valor actual. Se guardan sus 16 " +
            "bits de abajo: 65536 da 0, 70000 da 4464 y -1 da 65535. También valen 0x1F " +
            "(hexadecimal) y 017 (octal).",
          "Un número que no empieza por una cifra deja el valor como estaba y la entrada " +
            "fallida para el resto de la ejecución.",
        ],
  2: (a, v) =>
    a.hecha
      ? [`El valor actual es ahora ${v}.`]
      : [
          "Teclee dígitos binarios y pulse Intro. Cada carácter vale su código menos el código " +
            "de «0»: «0» vale 0 y «1» vale 1, pero «2» vale 2 y «a» vale 49. El último carácter " +
            "pesa 1, el anterior 2, el anterior 4, y así: solo cuentan los 16 últimos.",
        ],
  3: (a, v) =>
    a.hecha
      ? [
          `Con N = ${a.N} y la posición ${a.Pos}, el campo son ${enPalabras(a.marcadosEnValor)} ` +
            `del valor ${a.valor} (marcadas arriba). Bajan a la derecha hasta la posición 1 ` +
            `(${enPalabras(a.marcadosEnResultado)} del resultado): el campo vale ${a.resultado} ` +
            `(${binario(a.resultado)}).`,
          a.marcadosEnValor === 0
            ? "El campo queda fuera de los 16 bits, y el resultado es 0."
            : unos(a.marcadosEnValor) === a.N
              ? `El campo acaba en la posición ${a.Pos} y sigue hacia la derecha ${a.N} posiciones.`
              : `El programa no comprueba N: con N = ${a.N}, su máscara tiene ` +
                `${unos(a.marcadosEnValor)} bits.`,
          "El valor actual no cambia.",
        ]
      : [
          `El valor actual, ${v}, está arriba. Se extraerá un campo de N bits: teclee N, el ` +
            "ancho, y luego la posición de su bit más alto. Las posiciones cuentan desde 1, el " +
            "bit menos significativo, hasta 16, el más significativo.",
          `Las opciones 3 y 4 comparten N: ahora vale ${a.N}, lo que dejó la última de las dos.`,
        ],
  4: (a, v) =>
    a.hecha
      ? [
          `El valor ${a.valor} rotado ${cuentaEnPalabras(a.N)} da ${a.resultado} ` +
            `(${binario(a.resultado)}). Los bits marcados dieron la vuelta: salieron por un ` +
            "extremo y entraron por el otro.",
          "Un número positivo rota a la izquierda y uno negativo a la derecha, un lugar cada " +
            "vez; 16 lugares son una vuelta entera y dejan el valor igual.",
          `La cuenta queda en N (${a.N}), el mismo N que el ancho de la opción 3. El valor ` +
            "actual no cambia.",
        ]
      : [
          `El valor actual, ${v}, rotado un lugar a la izquierda y un lugar a la derecha: el bit ` +
            "que sale por un extremo entra por el otro.",
          "Teclee cuántos lugares rotar: positivo, a la izquierda; negativo, a la derecha. La " +
            `cuenta se guarda en N, el mismo que el ancho de la opción 3, que ahora vale ${a.N}.`,
        ],
  5: (a, v) =>
    a.hecha
      ? [
          `Los 16 bits de ${a.valor} en orden inverso, como en un espejo: el de la posición 16 ` +
            `pasa a la 1, el de la 15 a la 2, y así. Da ${a.resultado} (${binario(a.resultado)}).`,
          `Ningún bit se complementa: los ${unos(a.valor)} unos siguen siendo unos, solo cambian ` +
            "de sitio. El valor actual no cambia.",
        ]
      : [`El valor actual es ${v}.`],
  6: (a, v) =>
    a.hecha
      ? [
          `Los 16 bits son dos bytes: el más significativo (posiciones 16 a 9) vale ${a.byteAlto} ` +
            `y el menos significativo (posiciones 8 a 1) vale ${a.byteBajo}. La pantalla los ` +
            "muestra con ocho ceros delante.",
          `El intercambio pone cada byte en el sitio del otro: ${a.resultado} ` +
            `(${binario(a.resultado)}). El valor actual no cambia.`,
        ]
      : [`El valor actual es ${v}.`],
};
