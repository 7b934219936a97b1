// Cómo se dicen los números que anota el programa (src/opciones/anotacion.h):
// en binario, en hexadecimal, sus posiciones en palabras, la suma de sus
// pesos, con el singular o el plural que les toca. Aquí no se calcula
// ninguna opción.

export const hex = (valor) => `0x${valor.toString(16).toUpperCase().padStart(4, "0")}`;
export const binario = (valor) => valor.toString(2).padStart(16, "0");
// En grupos de cuatro, para que un lector de pantalla no lea un número enorme.
export const binarioEnGrupos = (valor) => binario(valor).match(/.{4}/g).join(" ");
export const unos = (valor) => [...binario(valor)].filter((b) => b === "1").length;
export const menos = (n) => (n < 0 ? `−${-n}` : `${n}`);
// Lo tecleado tal cual, con el signo menos de la tipografía: "-9" es "−9".
export const conSignoMenos = (tecleado) => tecleado.replace(/^-/, "−");

// Los dos bytes de un valor, como se llaman en el panel y en la predicción,
// con la posición de su bit más alto.
export const LosDosBytes = [
  ["Byte más significativo", 16],
  ["Byte menos significativo", 8],
];

// Una lista en español: "a", "a y b", "a, b y c".
export const enLista = (elementos) =>
  elementos.length <= 1 ? `${elementos[0] ?? ""}` : `${elementos.slice(0, -1).join(", ")} y ${elementos.at(-1)}`;

// "1 lugar", "3 lugares": el número y la palabra que le toca.
export const cuantos = (n, uno, varios) => `${menos(n)} ${Math.abs(n) === 1 ? uno : varios}`;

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
  if (seguidas && lista.length > 2) return `las posiciones ${lista[0]} a ${lista.at(-1)}`;
  return `las posiciones ${enLista(lista)}`;
}

// "4660 = 4096 + 512 + 32 + 16 + 4": el valor como la suma de los pesos de
// sus bits a 1; con ninguno o con uno solo, una frase entera.
export function sumaDePesos(valor) {
  const pesos = posiciones(valor).map((p) => 2 ** (p - 1));
  if (pesos.length === 0) return "Ningún bit está a 1: el valor es 0.";
  if (pesos.length === 1) return `Solo está a 1 el bit de peso ${valor}.`;
  return `${valor} = ${pesos.join(" + ")}`;
}

// La suma de los pesos, dicha en una frase.
export function sumaEnFrase(valor) {
  const suma = sumaDePesos(valor);
  return suma.endsWith(".") ? suma : `Como suma de los pesos de sus bits a 1: ${suma}.`;
}

// La cuenta de la opción 4, tal como la usó la rotación: "3 posiciones a
// la derecha".
export function cuentaEnPalabras(cuenta) {
  if (cuenta === 0) return "0 posiciones: sin rotar";
  const n = Math.abs(cuenta);
  // Stryker disable next-line EqualityOperator: la cuenta 0 ya se dijo arriba
  return `${cuantos(n, "posición", "posiciones")} a la ${cuenta > 0 ? "izquierda" : "derecha"}`;
}

// Lo que trae un enlace o una plataforma, repetido por la página: entre «»,
// como mucho 40 caracteres (y «…» si sigue); lo que lleva una dirección no
// se repite, que no parezca que la da la página: se dice «otra».
const MaximoCitado = 40;
export function citar(texto, otra = "lo escrito") {
  const letras = [...`${texto}`];
  const trozo = letras.slice(0, MaximoCitado).join("");
  if (/:\/\/|www\./i.test(`${texto}`)) return otra;
  return `«${trozo}${letras.length > MaximoCitado ? "…" : ""}»`;
}
