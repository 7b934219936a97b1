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

export function resultadosDeLaClase(texto, semilla, opciones) {
  const filas = [];
  const fuera = [];
  const vistos = new Set();
  codigosEn(texto).forEach((codigo, i) => {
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
  return { filas, totales, fuera };
}

// Un campo de CSV: entre comillas si lleva el separador, comillas o un
// salto de línea; y con un apóstrofo delante si empieza como una fórmula,
// para que la hoja de cálculo no ejecute un nombre.
function campo(texto) {
  const seguro = /^[=+\-@\t\r]/.test(texto) ? `'${texto}` : texto;
  return /[;"\r\n]/.test(seguro) ? `"${seguro.replaceAll('"', '""')}"` : seguro;
}

// UTF-8 con su marca al principio y «;» entre campos: así la abre con doble
// clic una hoja de cálculo en español, con las tildes bien.
export function csvDeLaClase({ filas }, enunciados) {
  const cabecera = ["Estudiante", "Aciertos", "De", ...enunciados.map((e, i) => `Ejercicio ${i + 1}: ${e}`)];
  const lineas = [cabecera, ...filas.map((f) => [f.nombre, `${f.aciertos}`, `${Cuantas}`, ...f.tareas.map(casilla)])];
  return `\uFEFF${lineas.map((l) => l.map(campo).join(";")).join("\r\n")}\r\n`;
}
