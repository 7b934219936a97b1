// Unos ejercicios, como los nombran los enlaces, los resultados, la clase y
// el paquete: de una semilla (semilla, opciones, forma, cuántas tareas y si
// llevan casos que sorprenden) o propios, los que escribió el profesor
// (propias: su forma guardada). Un enlace sin «cuantas» ni «sorpresas» es
// de 8 tareas con sorpresas, como eran todos.
import { Cuantas, FormaNueva, FormaPrimera, tareas } from "./tareas.js";
import { crc32 } from "./crc32.js";
import { leerPropias } from "./propias.js";

export const MinimoDeTareas = 6;
export const MaximoDeTareas = 24;

export const sonPropios = (e) => typeof e.propias === "string";

// Los de un repaso de lo fallado son unos propios que no escribió el profesor.
export const esRepaso = (e) => sonPropios(e) && e.repaso === true;

// Solo lo que dice qué ejercicios son, de un enlace o un resultado.
export const ejerciciosDe = (e) =>
  sonPropios(e)
    ? { propias: e.propias, ...(esRepaso(e) ? { repaso: true } : {}) }
    : {
        semilla: e.semilla,
        opciones: e.opciones,
        forma: e.forma ?? FormaPrimera,
        cuantas: e.cuantas ?? Cuantas,
        sorpresas: e.sorpresas ?? true,
      };

// Las tareas; de unos propios mal escritos (no salen de un enlace leído), ninguna.
export function listaDe(e) {
  if (sonPropios(e)) return leerPropias(e.propias).tareas ?? [];
  const { semilla, opciones, forma, cuantas, sorpresas } = ejerciciosDe(e);
  return tareas(semilla, opciones, cuantas, forma, sorpresas);
}

export const cuantasDe = (e) => (sonPropios(e) ? listaDe(e).length : (e.cuantas ?? Cuantas));

export function mismosEjercicios(a, b) {
  const [x, y] = [ejerciciosDe(a), ejerciciosDe(b)];
  // Stryker disable next-line LogicalOperator: unos propios no tienen semilla, y no son los de ninguna
  if (sonPropios(x) || sonPropios(y)) return x.propias === y.propias && esRepaso(x) === esRepaso(y);
  return (
    x.semilla === y.semilla &&
    x.opciones.join("") === y.opciones.join("") &&
    x.forma === y.forma &&
    x.cuantas === y.cuantas &&
    x.sorpresas === y.sorpresas
  );
}

// Lo que distingue unos propios de otros en un texto o un nombre de fichero.
export const claveDe = (e) => crc32(e.propias);

// Unas opciones seguidas, como «1 a 6»; si no, una tras otra: «5, 2».
const enRango = (o) =>
  o.length >= 3 && o.every((x, i) => i === 0 || x === o[i - 1] + 1) ? `${o[0]} a ${o.at(-1)}` : o.join(", ");

// Unos ejercicios, como se nombran en un texto: «semilla 42, opciones 1 a 6»,
// con la forma si es la de ahora (la misma semilla da otras tareas), y lo
// que no es como siempre tras un «;», que no se lea como otra opción:
// «semilla 7, opciones 1 a 6, de la forma de ahora; 12 tareas».
export function queEjercicios(e) {
  if (esRepaso(e)) return `un repaso de lo fallado, ${cuantasDe(e)} tareas, clave ${claveDe(e)}`;
  if (sonPropios(e)) return `propios del profesor, ${cuantasDe(e)} tareas, clave ${claveDe(e)}`;
  const { semilla, opciones, forma, cuantas, sorpresas } = ejerciciosDe(e);
  const extras = [
    ...(cuantas !== Cuantas ? [`${cuantas} tareas`] : []),
    ...(sorpresas ? [] : ["sin casos que sorprendan"]),
  ];
  const deAhora = forma === FormaNueva ? ", de la forma de ahora" : "";
  return `semilla ${semilla}, opciones ${enRango(opciones)}${deAhora}${extras.length > 0 ? `; ${extras.join(", ")}` : ""}`;
}

// Lo que no es como siempre en unos de una semilla, para un nombre.
const extras = ({ cuantas, sorpresas }) =>
  `${cuantas !== Cuantas ? `-${cuantas}-tareas` : ""}${sorpresas ? "" : "-sin-sorpresas"}`;

// De unos propios, en un nombre: «propios-1a2b3c4d» o «repaso-1a2b3c4d».
const propiosEnUnNombre = (e) => `${esRepaso(e) ? "repaso" : "propios"}-${claveDe(e)}`;

// Para un nombre de fichero: «semilla-42-opciones-12» o «propios-1a2b3c4d».
export const enUnNombre = (e) =>
  sonPropios(e)
    ? propiosEnUnNombre(e)
    : `semilla-${e.semilla}-opciones-${e.opciones.join("")}${extras(ejerciciosDe(e))}`;

// Para un identificador: «42-123456», como lo fue siempre, o «propios-1a2b3c4d».
export const enUnIdentificador = (e) =>
  sonPropios(e) ? propiosEnUnNombre(e) : `${e.semilla}-${e.opciones.join("")}${extras(ejerciciosDe(e))}`;

// Lo que dice qué ejercicios son en un enlace, tras «#»: solo lo que no es
// como era siempre, para que los enlaces de antes sigan siendo los mismos.
export function parametrosDe(e) {
  if (sonPropios(e)) return `propias=${encodeURIComponent(e.propias)}${esRepaso(e) ? "&repaso" : ""}`;
  const { semilla, opciones, forma, cuantas, sorpresas } = ejerciciosDe(e);
  const conForma = forma === FormaNueva ? `&forma=${FormaNueva}` : "";
  const conCuantas = cuantas !== Cuantas ? `&cuantas=${cuantas}` : "";
  return `ejercicios=${semilla}&opciones=${opciones.join("")}${conForma}${conCuantas}${sorpresas ? "" : "&sorpresas=no"}`;
}
