// Los resultados de una clase en unos ejercicios, de los enlaces que pega el
// profesor: una fila por estudiante, los aciertos de la clase en cada
// tarea, y lo que no se cuenta (dañado, de otros ejercicios, repetido), con
// su motivo. Y lo mismo en CSV, para una hoja de cálculo.
import { codigosEn, leerResultado } from "../enlaces/resultado.js";
import { cuantasDe, mismosEjercicios, queEjercicios } from "../comun/ejercicios.js";
import { enLista } from "../comun/textos.js";
import { errorDeLetra } from "../comun/errores_nombrados.js";
import { esqueleto } from "./esqueleto.js";

// Lo seguro que estaba, como lo lee el profesor (la casilla y la hoja de cálculo).
export const Seguridad = { seguro: "seguro", creo: "creo que sí", adivino: "lo adivino" };

// Lo que dice la casilla de una tarea: ✓ o ✗, el error de siempre que
// nombró el programa (con la opción de la tarea; sin ella, como en el CSV
// de antes, no), lo seguro que estaba si lo dijo, y los pasos de «Paso a
// paso» que vio, si vio alguno.
export function casilla({ acierto, seguridad, pasos = null, error = null }, opcion = null) {
  // Sin opción, sin letra o con «-»/«_», ninguno.
  const nombrado = errorDeLetra(opcion, error);
  const detalles = [
    ...(nombrado ? [nombrado.profesor[0]] : []),
    ...(seguridad ? [Seguridad[seguridad]] : []),
    ...(pasos > 0 ? [pasos === 1 ? "1 paso" : pasos === 9 ? "9 pasos o más" : `${pasos} pasos`] : []),
  ];
  return `${acierto ? "✓" : "✗"}${detalles.length > 0 ? ` (${detalles.join("; ")})` : ""}`;
}

export const SinNombre = "(sin nombre)";

// Los enlaces que se leen de lo pegado, como mucho: una clase entera cabe
// de sobra, y un texto enorme no deja la página colgada.
export const MaximoDeEnlaces = 1000;

// Cómo se ve un nombre, para compararlo con otro: su esqueleto de Unicode
// (esqueleto.js), sin tildes, sin mayúsculas y sin blancos de más. Y sin el
// esqueleto, para decir si lo que cambia son solo tildes o mayúsculas.
const desnudo = (texto) => texto.normalize("NFKD").replace(/\p{M}/gu, "");
const sinTildes = (texto) => desnudo(texto).toLowerCase().replace(/\s+/g, " ").trim();
const comoSeVe = (nombre) => sinTildes(esqueleto(desnudo(nombre)));

// Lo que el profesor debería mirar: el mismo nombre (o uno que se ve igual)
// en varias filas, y el mismo resultado sin nombre más de una vez.
function parecidosEn(filas) {
  const grupos = new Map();
  for (const f of filas) {
    const clave = f.nombre === SinNombre ? `sin nombre ${f.codigo}` : comoSeVe(f.nombre);
    grupos.set(clave, [...(grupos.get(clave) ?? []), f]);
  }
  return [...grupos.values()]
    .filter((g) => g.length > 1)
    .map((g) => {
      const numeros = enLista(g.map((f) => f.numero));
      if (g[0].nombre === SinNombre) {
        return `Los enlaces ${numeros} son el mismo resultado, sin nombre: se cuentan todos, pero puede ser el mismo enlace pegado más de una vez.`;
      }
      const nombres = [...new Set(g.map((f) => f.nombre))];
      const citados = `${enLista(nombres.map((n) => `«${n}»`))} (enlaces ${numeros})`;
      if (nombres.length === 1)
        return `«${nombres[0]}» está ${g.length} veces en la tabla (enlaces ${numeros}): puede ser el mismo estudiante más de una vez, o estudiantes con el mismo nombre.`;
      return new Set(nombres.map(sinTildes)).size === 1
        ? `${citados} solo se diferencian en tildes o mayúsculas: mire si son el mismo estudiante.`
        : `${citados} se ven casi iguales: alguna letra puede ser de otro alfabeto; mire si son el mismo estudiante.`;
    });
}

// ejercicios: los de la clase (ejercicios.js).
export function resultadosDeLaClase(texto, ejercicios) {
  const filas = [];
  const fuera = [];
  const vistos = new Set();
  const codigos = codigosEn(texto, MaximoDeEnlaces + 1);
  const deMas = codigos.length > MaximoDeEnlaces;
  codigos.slice(0, MaximoDeEnlaces).forEach((codigo, i) => {
    const numero = i + 1;
    const r = leerResultado(codigo);
    if (r.motivo) fuera.push({ numero, motivo: r.motivo });
    else if (!mismosEjercicios(r, ejercicios)) {
      fuera.push({
        numero,
        nombre: r.nombre,
        motivo: `Es de otros ejercicios (${queEjercicios(r)}): no se cuenta con estos.`,
      });
    } else if (vistos.has(codigo) && r.nombre)
      fuera.push({ numero, nombre: r.nombre, motivo: "Está repetido: se cuenta una vez." });
    else {
      // Dos sin nombre con las mismas respuestas pueden ser dos estudiantes.
      vistos.add(codigo);
      filas.push({ numero, codigo, nombre: r.nombre || SinNombre, aciertos: r.aciertos, tareas: r.tareas });
    }
  });
  const totales = Array.from(
    { length: cuantasDe(ejercicios) },
    (_, t) => filas.filter((f) => f.tareas[t].acierto).length,
  );
  return { filas, totales, fuera, deMas, parecidos: parecidosEn(filas) };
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
// queda como se escribió: «0001», «1/2», «1e5», «TRUE»; un número entre
// paréntesis, que es negativo («(5)»), o con su moneda («€5»); y un mes con
// un número, en español o en inglés («ene-24», «Mar-15»).
const Mes = "(ene|feb|mar|abr|may|jun|jul|ago|sep|oct|nov|dic|jan|apr|aug|dec)\\p{L}*\\.?";
const Convertible = new RegExp(
  `^\\s*([-+(]?\\s*\\p{Sc}?\\s*[\\d.,]|\\p{Sc}|(true|false|verdadero|falso)\\s*$|${Mes}[\\s./-]*\\d)`,
  "iu",
);
const comoTexto = (texto) => (Convertible.test(texto) ? `'${texto}` : texto);

// UTF-8 con su marca al principio y «;» entre campos: así la abre con doble
// clic una hoja de cálculo en español, con las tildes bien.
// Tras las columnas de siempre, las que se suman: de cada tarea, 1 si
// acertó y 0 si no, y los pasos que vio (vacío si no se sabe).
export function csvDeLaClase({ filas }, enunciados) {
  const de = `${enunciados.length}`;
  const cabecera = [
    "Estudiante",
    "Aciertos",
    "De",
    ...enunciados.map((e, i) => `Ejercicio ${i + 1}: ${e}`),
    ...enunciados.flatMap((_, i) => [`Ejercicio ${i + 1}: acierto (1 o 0)`, `Ejercicio ${i + 1}: pasos vistos`]),
  ];
  const lineas = [
    cabecera,
    ...filas.map((f) => [
      comoTexto(f.nombre),
      `${f.aciertos}`,
      de,
      ...f.tareas.map((t) => casilla(t)),
      ...f.tareas.flatMap((t) => [t.acierto ? "1" : "0", t.pasos === null ? "" : `${t.pasos}`]),
    ]),
  ];
  return `\uFEFF${lineas.map((l) => l.map(campo).join(";")).join("\r\n")}\r\n`;
}
