// Qué se pregunta al predecir, sin página: si lo que anota el programa pide
// una predicción, la pregunta y cómo se contesta.
import { enunciado } from "../comun/tareas.js";
import { binarioEnGrupos, conSignoMenos } from "../comun/textos.js";

// Si lo que anota el programa pide una predicción: el resultado de una opción
// que leyó bien lo que pedía (una lectura fallida, o una entrada ya
// bloqueada o acabada, no la pide), o el de las opciones 5 y 6, que no leen.
export const pidePrediccion = (a) =>
  a.hecha && a.opcion >= 1 && (a.opcion >= 5 || (!a.entradaFallida && !a.entradaTerminada));

// Hacia dónde rota una cuenta tecleada, si se ve en su signo: de −32767 a
// 32767 (más allá, la rotación la toma con otro signo, y no se dice).
function haciaDonde(cuenta) {
  const n = Number(cuenta);
  if (!Number.isInteger(n) || n === 0 || Math.abs(n) > 32767) return "";
  // Stryker disable next-line EqualityOperator: la cuenta 0 ya se dijo arriba
  return n > 0 ? ", que rota a la izquierda" : ", que rota a la derecha";
}

// La pregunta, con lo tecleado tal como se tecleó (tarea.entradas) si lo
// tecleó la página; si no, sin repetirlo: lo que guardó el programa (N sin
// signo, la cuenta con signo) ya diría parte de la respuesta.
export function pregunta(a, tarea = null) {
  const v = `${a.valor} (${binarioEnGrupos(a.valor)})`;
  // Stryker disable next-line ArrayDeclaration: sin tarea, x e y no se usan
  const [x, y] = (tarea?.entradas ?? []).map(conSignoMenos);
  switch (a.opcion) {
    case 1:
      return `¿Qué 16 bits mostrará el programa para el número ${tarea ? x : "que tecleó"}?`;
    case 2:
      return `¿Qué valor en decimal dará la cadena ${tarea ? x : "que tecleó"}?`;
    case 3:
      return tarea
        ? `¿Qué 16 bits da extraer N = ${x} ${x === "1" ? "bit" : "bits"} desde la posición ${y} de ${v}?`
        : `¿Qué 16 bits da extraer de ${v} el campo que pidió, con el N y la posición que tecleó?`;
    case 4:
      return `¿Qué 16 bits da rotar ${v} con la cuenta ${tarea ? `${x}${haciaDonde(tarea.entradas[0])}` : "que tecleó"}?`;
    case 5:
      return `¿Qué 16 bits da ${v} en espejo?`;
    default:
      return `¿Qué 16 bits da intercambiar los dos bytes de ${v}?`;
  }
}

// Cómo se contesta, dicho una vez para quien no ve los botones.
export const comoSeContesta = (enDecimal) =>
  enDecimal
    ? "Teclee el valor en decimal y pulse Intro o «Comprobar»."
    : "Pulse cada bit que deba ser 1, o teclee los 16 bits, y pulse «Comprobar».";

// Lo que pide la hoja del estudiante de cada tarea: la misma pregunta que
// la pantalla, con el valor que tendrá el programa (el que teclea antes la
// tarea).
export const enLaHoja = (tarea) =>
  `${enunciado(tarea)} ${pregunta({ opcion: tarea.opcion, valor: tarea.valor }, tarea)}`;
