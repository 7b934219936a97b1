// Los errores de siempre de cada opción, sin página ni programa: lo que da
// cada uno (con las operaciones del programa que se le pasan) y cómo se le
// dice al estudiante. errores.js busca cuál es. Cada uno, por la letra que
// lo nombra en comun/errores_nombrados.js, en su mismo orden.
import { cuentaEnPalabras } from "../comun/textos.js";

// Cada error de cada opción: letra, la que lo nombra; da(a, x, ops), lo que
// da, o una lista de entradas para la misma opción, o null si no se da
// aquí; x, la cadena de la opción 2; frase(a), cómo se le dice al
// estudiante.
export const Errores = {
  1: [
    {
      letra: "o",
      da: (a) => (a.base === 8 && !a.noCabia ? [a.valor.toString(8)] : null),
      frase: (a) =>
        `Eso da leer el número en decimal: uno que empieza por 0 y sigue con cifras se lee en octal, y este vale ${a.valor}.`,
    },
    {
      letra: "x",
      da: (a) => (a.base === 16 ? 0 : null),
      frase: (a) =>
        `Eso es quedarse con el 0 del principio: con 0x (o 0X) delante, el número se lee en hexadecimal, y este vale ${a.valor}.`,
    },
    {
      letra: "s",
      // Solo si la magnitud cabe en los 15 bits de abajo: si no, no hay signo
      // y magnitud que confundir.
      da: (a, x, ops) =>
        a.negativo && !a.numeroEnorme && a.numeroTecleado < 0 && a.numeroTecleado >= -32767
          ? ops.conSignoYMagnitud(a.valor)
          : null,
      frase: (a) =>
        "Eso es el signo en el bit de la posición 16 y la magnitud en los demás: el programa guarda un número negativo en " +
        `complemento a dos, que sin signo vale ${a.valor}.`,
    },
    {
      letra: "t",
      da: (a) => (a.noCabia && !a.negativo ? 65535 : null),
      frase: (a) =>
        "Eso es 65535, el mayor valor de 16 bits: un número que no cabe no se queda en el mayor, sino en sus 16 bits " +
        `menos significativos, que valen ${a.valor}.`,
    },
    {
      letra: "e",
      da: (a, x, ops) => ops.espejo(a.valor),
      frase: () =>
        "Eso son los bits en orden inverso: a la izquierda va el más significativo, el de la posición 16, y a la derecha el de peso 1.",
    },
    {
      letra: "d",
      // Las posiciones contadas desde 1 como potencias (la posición p pesaría
      // 2 elevado a p): cada peso, el doble, y los bits, los de la mitad.
      da: (a, x, ops) => (a.valor % 2 === 0 && a.valor > 0 ? ops.desplazar(a.valor, -1) : null),
      frase: () =>
        "Eso da contar cada peso el doble: la posición 1 pesa 1 (2 elevado a 0), no 2; la posición p pesa 2 elevado a p − 1.",
    },
  ],
  2: [
    {
      letra: "p",
      da: (a, x) => (x && x.length > 16 ? [x.slice(0, 16)] : null),
      frase: () => "Eso da contar los 16 primeros caracteres: el programa cuenta los 16 últimos.",
    },
    {
      letra: "u",
      da: (a, x) => (x && /[^01]/.test(x) ? [x.replace(/[^01]/g, "1")] : null),
      frase: () => "Eso da contar como 1 cada carácter que no es 0 ni 1: cada uno vale su código menos el de «0».",
    },
    {
      letra: "s",
      da: (a, x) => (x && /[^01]/.test(x) ? [x.replace(/[^01]/g, "")] : null),
      frase: () =>
        "Eso da saltarse los caracteres que no son 0 ni 1: también cuentan, cada uno con su código menos el de «0».",
    },
    {
      letra: "d",
      // Cada peso el doble: lo mismo que leer la cadena con un 0 más detrás.
      da: (a, x) => (x && x.length < 16 ? [`${x}0`] : null),
      frase: () => "Eso da contar cada peso el doble: el último carácter pesa 1, no 2; el penúltimo, 2, y así.",
    },
    {
      letra: "r",
      da: (a, x) => (x && x.length > 1 ? [[...x].reverse().join("")] : null),
      frase: () => "Eso da leer la cadena al revés: el último carácter es el de peso 1.",
    },
  ],
  3: [
    {
      letra: "f",
      // Con la posición por debajo de N, tomar los bits que sí están en el
      // valor: lo que da un campo de Pos bits que acaba en la posición Pos.
      da: (a) => (a.bajada < 0 && a.diferencia === a.bajada && a.Pos >= 1 ? [`${a.Pos}`, `${a.Pos}`] : null),
      frase: (a) =>
        `Eso da tomar los bits que sí están en el valor, de la posición ${a.Pos} a la 1: con la posición por debajo de N, el campo empezaría por debajo de la posición 1, y el programa no toma ninguno.`,
    },
    {
      letra: "c",
      da: (a) => [`${a.Pos}`, `${a.ancho}`],
      frase: () => "Eso da cambiar N y la posición: primero se teclea N, el ancho del campo, y después la posición.",
    },
    {
      letra: "b",
      da: (a, x, ops) => ops.campoSinBajar(a.valor, a.ancho, a.Pos),
      frase: () => "Eso es el campo en su sitio: el resultado lo baja hasta que empieza en la posición 1.",
    },
    {
      letra: "i",
      da: (a) => [`${a.ancho}`, `${17 - a.Pos}`],
      frase: () =>
        "Eso da contar las posiciones desde la izquierda: la posición 1 es la de la derecha, la del bit menos significativo.",
    },
    {
      letra: "z",
      da: (a) => [`${a.ancho}`, `${a.Pos + 1}`],
      frase: () => "Eso da contar las posiciones desde 0: la de la derecha es la posición 1.",
    },
    {
      letra: "e",
      da: (a) => (a.ancho > 1 ? [`${a.ancho}`, `${a.Pos + a.ancho - 1}`] : null),
      frase: () =>
        "Eso da un campo que empieza en la posición: la posición es la de su bit más alto, y el campo sigue hacia la derecha.",
    },
  ],
  4: [
    {
      letra: "g",
      da: (a) => (a.cuenta !== 0 ? [`${-a.cuenta}`] : null),
      frase: (a) =>
        `Eso da rotar ${cuentaEnPalabras(-a.cuenta)}: una cuenta positiva rota a la izquierda, y una negativa, a la derecha.`,
    },
    {
      letra: "d",
      da: (a, x, ops) => (a.cuenta !== 0 ? ops.desplazar(a.valor, a.cuenta) : null),
      frase: () =>
        "Eso es desplazar, con ceros que entran: en una rotación, lo que sale por un extremo entra por el otro.",
    },
  ],
  5: [
    {
      letra: "b",
      da: (a, x, ops) => ops.intercambiarBytes(a.valor),
      frase: () =>
        "Eso es intercambiar los bytes, lo de la opción 6: el espejo da la vuelta a los 16 bits, y el de la posición 16 pasa a la 1.",
    },
    {
      letra: "c",
      da: (a, x, ops) => ops.complementar(a.valor),
      frase: () =>
        "Eso es complementar cada bit: el espejo no cambia el valor de ningún bit, solo los pone en orden inverso.",
    },
    {
      letra: "y",
      da: (a, x, ops) => ops.espejoDeCadaByte(a.valor),
      frase: () =>
        "Eso es el espejo de cada byte por separado: el espejo es de los 16 bits a la vez, y el de la posición 16 pasa a la 1.",
    },
  ],
  6: [
    {
      letra: "e",
      da: (a, x, ops) => ops.espejo(a.valor),
      frase: () =>
        "Eso es el espejo de los 16 bits, lo de la opción 5: el intercambio mueve cada byte entero, sin cambiar el orden de sus bits.",
    },
    {
      letra: "i",
      da: (a) => a.valor,
      frase: () => "Eso es el valor sin cambiar: el intercambio pone cada byte en el sitio del otro.",
    },
    {
      letra: "a",
      da: (a) => a.byteAlto,
      frase: () =>
        "Eso es solo el byte más significativo, bajado a las posiciones 8 a 1: el intercambio sube además el otro.",
    },
    {
      letra: "b",
      da: (a) => a.byteBajo,
      frase: () =>
        "Eso es solo el byte menos significativo, en su sitio: el intercambio lo sube a las posiciones 16 a 9.",
    },
    {
      letra: "n",
      da: (a, x, ops) => ops.intercambiarNibbles(a.valor),
      frase: () =>
        "Eso es intercambiar las dos mitades de cada byte: se intercambian los bytes enteros, de 8 bits cada uno.",
    },
  ],
};
