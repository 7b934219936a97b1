// Cómo se lee una predicción y qué se dice de ella, frente al resultado que
// anotó el programa. Aquí no se calcula ninguna opción: solo se compara.
import { binario, enLista } from "../comun/textos.js";

// Un número entero tal como lo escribe alguien: blancos alrededor, ceros
// delante, un signo; null si no lo es. Como BigInt, para que ninguna
// cantidad de cifras lo redondee.
export function leerDecimal(texto) {
  // Stryker disable next-line Regex: un «−» que no va delante no da un número con ningún «-»
  const limpio = texto.trim().replace(/^−/, "-");
  return /^[+-]?\d+$/.test(limpio) ? BigInt(limpio) : null;
}

// 16 cifras 0 o 1, con blancos donde se quiera; null si no lo son.
export function leerBits(texto) {
  // Stryker disable next-line Regex: quitar los blancos juntos o uno a uno es lo mismo
  const limpio = texto.replace(/\s+/g, "");
  return /^[01]{16}$/.test(limpio) ? limpio : null;
}

// Lo que el estudiante ha dado como predicción: lo que hay en su campo (los
// botones de los bits escriben en él los 16 que muestran). Solo eso se
// juzga: un campo vacío no es una respuesta (16 ceros se dan tecleándolos,
// o tocando los botones), ni lo que no se lee; entonces, qué decirle, y no
// se anota nada. { falta } o { predicho } (BigInt) y, con bits, { bits }.
export function loDado(enDecimal, texto) {
  const vacio = texto.trim() === "";
  if (enDecimal) {
    const predicho = leerDecimal(texto);
    if (predicho !== null) return { predicho };
    return { falta: vacio ? FaltaElDecimal : NoEsUnDecimal };
  }
  const bits = leerBits(texto);
  if (bits !== null) return { bits, predicho: BigInt(`0b${bits}`) };
  return { falta: vacio ? FaltanLosBits : NoSonBits };
}
export const FaltaElDecimal = "Aún no ha dado su predicción: escriba el valor en decimal y pulse «Comprobar».";
export const NoEsUnDecimal =
  "Escriba un número entero en decimal, con sus cifras y, si quiere, un signo delante (por ejemplo, 422), y pulse «Comprobar».";
export const FaltanLosBits =
  "Aún no ha dado su predicción: pulse cada bit que deba ser 1, o teclee los 16 bits, y pulse «Comprobar». Si cree que los 16 son 0, tecléelos.";
export const NoSonBits =
  "Lo tecleado no son 16 bits: escriba 16 cifras 0 o 1 (puede separarlas con espacios), o use los botones.";

// escrito: lo que se tecleó. Unos y ceros que, leídos en binario, dan el
// resultado son bits escritos donde va el decimal: se dice.
export function veredictoDecimal(leido, resultado, escrito) {
  const acierto = leido === BigInt(resultado);
  const predicho = leido < 0n ? `−${-leido}` : `${leido}`;
  if (acierto) return { acierto, texto: `Bien: el programa da ${resultado}.` };
  const cifras = escrito.trim();
  const enBinario =
    /^[01]+$/.test(cifras) && BigInt(`0b${cifras}`) === BigInt(resultado)
      ? ` Leído en binario, ${cifras} vale ${resultado}: aquí se pide el valor en decimal.`
      : "";
  return { acierto, texto: `Ha predicho ${predicho}; el programa da ${resultado}.${enBinario}` };
}

// bits: los 16 predichos, de la posición 16 a la 1.
export function veredictoDeBits(bits, resultado) {
  const delPrograma = binario(resultado);
  const distintas = [];
  // Stryker disable next-line EqualityOperator: tras el bit 16 los dos son undefined
  for (let i = 0; i < 16; ++i) if (bits[i] !== delPrograma[i]) distintas.push(16 - i);
  const n = distintas.length;
  const lista = enLista(distintas);
  let texto = "Los 16 bits están bien.";
  if (n === 1) texto = `1 de los 16 bits es distinto: el de la posición ${lista}.`;
  if (n > 1) texto = `${n} de los 16 bits son distintos: los de las posiciones ${lista}.`;
  return { acierto: n === 0, distintas, texto };
}
