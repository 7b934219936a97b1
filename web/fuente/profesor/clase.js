// Los resultados de una clase en unos ejercicios, de los enlaces que pega el
// profesor: una fila por estudiante, los aciertos de la clase en cada
// tarea, y lo que no se cuenta (dañado, de otros ejercicios, repetido), con
// su motivo. Y lo mismo en CSV, para una hoja de cálculo.
import { codigosEn, leerResultado } from "../enlaces/resultado.js";
import { Cuantas, mismosEjercicios, queEjercicios } from "../comun/tareas.js";

const Seguridad = { seguro: "seguro", creo: "creo que sí", adivino: "lo adivino" };

// Lo que dice la casilla de una tarea: ✓ o ✗, y lo seguro que estaba si lo dijo.
export const casilla = ({ acierto, seguridad }) =>
  `${acierto ? "✓" : "✗"}${seguridad ? ` (${Seguridad[seguridad]})` : ""}`;

export const SinNombre = "(sin nombre)";

// Los enlaces que se leen de lo pegado, como mucho: una clase entera cabe
// de sobra, y un texto enorme no deja la página colgada.
export const MaximoDeEnlaces = 1000;

export function resultadosDeLaClase(texto, semilla, opciones) {
  const filas = [];
  const fuera = [];
  const vistos = new Set();
  const codigos = codigosEn(texto, MaximoDeEnlaces + 1);
  const deMas = codigos.length > MaximoDeEnlaces;
  codigos.slice(0, MaximoDeEnlaces).forEach((codigo, i) => {
    const numero = i + 1;
    const r = leerResultado(codigo);
    if (r.motivo) fuera.push({ numero, motivo: r.motivo });
    else if (!mismosEjercicios(r, { semilla, opciones })) {
      fuera.push({
        numero,
        nombre: r.nombre,
        motivo: `Es de otros ejercicios (${queEjercicios(r)}): no se cuenta con estos.`,
      });
    } else if (vistos.has(codigo))
      fuera.push({ numero, nombre: r.nombre, motivo: "Está repetido: se cuenta una vez." });
    else {
      vistos.add(codigo);
      filas.push({ nombre: r.nombre || SinNombre, aciertos: r.aciertos, tareas: r.tareas });
    }
  });
  const totales = Array.from({ length: Cuantas }, (_, t) => filas.filter((f) => f.tareas[t].acierto).length);
  return { filas, totales, fuera, deMas };
}

// Un campo de CSV: entre comillas si lleva el separador, comillas o un
// salto de línea; y con un apóstrofo delante si empieza como una fórmula,
// para que la hoja de cálculo no ejecute un nombre.
function campo(texto) {
  const seguro = /^[=+\-@\t\r]/.test(texto) ? `'${texto}` : texto;
  return /[;"\r\n]/.test(seguro) ? `"${seguro.replaceAll('"', '""')}"` : seguro;
}

// Un texto que una hoja de cálculo tomaría por otra cosa (un número, una
// fecha, un porcentaje, verdadero o falso) lleva también el apóstrofo, y se
// queda como se escribió: «0001», «1/2», «1e5», «TRUE».
const Convertible = /^\s*([-+]?[\d.,]|\d|(true|false|verdadero|falso)\s*$)/i;
const comoTexto = (texto) => (Convertible.test(texto) ? `'${texto}` : texto);

// UTF-8 con su marca al principio y «;» entre campos: así la abre con doble
// clic una hoja de cálculo en español, con las tildes bien.
export function csvDeLaClase({ filas }, enunciados) {
  const cabecera = ["Estudiante", "Aciertos", "De", ...enunciados.map((e, i) => `Ejercicio ${i + 1}: ${e}`)];
  const lineas = [
    cabecera,
    ...filas.map((f) => [comoTexto(f.nombre), `${f.aciertos}`, `${Cuantas}`, ...f.tareas.map(casilla)]),
  ];
  return `\uFEFF${lineas.map((l) => l.map(campo).join(";")).join("\r\n")}\r\n`;
}
