// Lo que la clase hizo, de un vistazo: por opción, cuántas respuestas
// fueron bien, cuántas mal, con cuántas se vio algún paso y cuántas se
// dieron por seguras y estaban mal; por cada error de siempre que nombró
// el programa, cuántos estudiantes lo hicieron y en qué tareas; y quién
// necesita más ayuda (errores dados por seguros, muchos pasos) primero.
// Sin página: la tabla de la clase (vista_de_clase.js) lo muestra.
import { Nombrados, errorDeLetra } from "../comun/errores_nombrados.js";
import { Casos, casoDe, casoDeClave, comoPropias, tareasDeCasos } from "../comun/casos.js";
import { crc32 } from "../comun/crc32.js";
import { listaDe } from "../comun/ejercicios.js";
import { enLista } from "../comun/textos.js";

// Las cifras de cada opción, con cómo se llaman en la tabla de la clase y
// en la hoja de cálculo.
export const CifrasPorOpcion = [
  ["respuestas", "Respuestas"],
  ["bien", "Bien"],
  ["mal", "Mal"],
  ["conPasos", "Con algún paso visto"],
  ["seguroYMal", "Mal, dadas por seguras"],
];

const contar = (lista, cumple) => lista.filter(cumple).length;
const seguroYMal = (t) => !t.acierto && t.seguridad === "seguro";

// filas: las de la tabla de la clase (clase.js); ejercicios: los suyos.
export function resumenDeLaClase(filas, ejercicios) {
  const lista = listaDe(ejercicios);
  const opciones = [...new Set(lista.map((t) => t.opcion))].sort();
  const porOpcion = opciones.map((opcion) => {
    const suyas = filas.flatMap((f) => f.tareas.filter((_, i) => lista[i].opcion === opcion));
    return {
      opcion,
      respuestas: suyas.length,
      bien: contar(suyas, (t) => t.acierto),
      mal: contar(suyas, (t) => !t.acierto),
      conPasos: contar(suyas, (t) => t.pasos > 0),
      seguroYMal: contar(suyas, seguroYMal),
    };
  });
  return { porOpcion, porError: porError(filas, lista), ayuda: quienNecesitaAyuda(filas) };
}

// Cada error nombrado: los estudiantes que lo hicieron y en qué tareas; los
// que más estudiantes hicieron primero, y a la par, por opción y en el
// orden de sus errores.
function porError(filas, lista) {
  const vistos = new Map();
  filas.forEach((f, k) =>
    f.tareas.forEach((t, i) => {
      if (!t.error) return;
      const opcion = lista[i].opcion;
      const clave = `${opcion}${t.error}`;
      const visto = vistos.get(clave) ?? { opcion, letra: t.error, estudiantes: new Set(), tareas: new Set() };
      visto.estudiantes.add(k);
      visto.tareas.add(i + 1);
      vistos.set(clave, visto);
    }),
  );
  const orden = (e) => Nombrados[e.opcion].findIndex((x) => x.letra === e.letra);
  return [...vistos.values()]
    .sort((a, b) => b.estudiantes.size - a.estudiantes.size || a.opcion - b.opcion || orden(a) - orden(b))
    .map(({ opcion, letra, estudiantes, tareas }) => {
      const n = estudiantes.size;
      const [uno, varios] = errorDeLetra(opcion, letra).profesor;
      const cuales = [...tareas].sort((a, b) => a - b);
      return {
        opcion,
        letra,
        estudiantes: n,
        tareas: cuales,
        texto: `${n} de ${filas.length} ${n === 1 ? uno : varios}: ${cuales.length === 1 ? "tarea" : "tareas"} ${enLista(cuales)}.`,
      };
    });
}

// Los que fallaron alguna: primero los que dieron por seguros más errores,
// luego los que vieron más pasos y los que fallaron más.
function quienNecesitaAyuda(filas) {
  return filas
    .map((f) => ({
      nombre: f.nombre,
      seguroYMal: contar(f.tareas, seguroYMal),
      pasos: f.tareas.reduce((suma, t) => suma + (t.pasos ?? 0), 0),
      fallos: contar(f.tareas, (t) => !t.acierto),
      aciertos: f.aciertos,
      de: f.tareas.length,
    }))
    .filter((e) => e.fallos > 0)
    .sort((a, b) => b.seguroYMal - a.seguroYMal || b.pasos - a.pasos || b.fallos - a.fallos);
}

const cuantas = (n, una, varias) => `${n} ${n === 1 ? una : varias}`;

// Cómo se dice un estudiante de los que necesitan ayuda.
export const enFrase = (e) =>
  [
    `${e.nombre}: ${e.aciertos} de ${e.de} aciertos`,
    ...(e.seguroYMal > 0 ? [cuantas(e.seguroYMal, "error dado por seguro", "errores dados por seguros")] : []),
    ...(e.pasos > 0 ? [cuantas(e.pasos, "paso visto", "pasos vistos")] : []),
  ].join("; ") + ".";

// Un repaso para la clase: los tipos de caso con más respuestas falladas,
// los tres primeros (a la par, en el orden de las opciones y de sus tipos),
// en 8 tareas por turno, con valores nuevos (de una semilla que sale de los
// resultados: la misma clase da el mismo repaso). null si nadie falló.
export const TiposDelRepaso = 3;
export const TareasDelRepaso = 8;
export function repasoDeLaClase(filas, ejercicios) {
  const lista = listaDe(ejercicios);
  const fallos = new Map();
  for (const f of filas)
    f.tareas.forEach((t, i) => {
      const clave = casoDe(lista[i]);
      if (!t.acierto) fallos.set(clave, (fallos.get(clave) ?? 0) + 1);
    });
  const orden = (clave) => Number(clave[0]) * 100 + Casos[clave[0]].findIndex((c) => c.letra === clave[1]);
  const tipos = [...fallos.entries()]
    .sort(([a, n], [b, m]) => m - n || orden(a) - orden(b))
    .slice(0, TiposDelRepaso)
    .map(([clave, n]) => ({ clave, fallos: n, nombre: casoDeClave(clave).nombre }));
  if (tipos.length === 0) return null;
  const semilla = parseInt(crc32(filas.map((f) => f.codigo).join(" ")), 16);
  const tareas = tareasDeCasos(
    semilla,
    tipos.map((t) => t.clave),
    TareasDelRepaso,
  );
  return { tipos, propias: comoPropias(tareas) };
}
