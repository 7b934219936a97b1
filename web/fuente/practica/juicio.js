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

export function veredictoDecimal(leido, resultado) {
  const acierto = leido === BigInt(resultado);
  const predicho = leido < 0n ? `−${-leido}` : `${leido}`;
  return {
    acierto,
    texto: acierto ? `Bien: el programa da ${resultado}.` : `Ha predicho ${predicho}; el programa da ${resultado}.`,
  };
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
