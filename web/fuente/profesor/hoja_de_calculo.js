// La tabla de la clase en una hoja de cálculo de verdad (.xlsx), con cada
// celda de su tipo: los nombres, texto tal como se escribieron (nada se
// convierte en un número ni en una fecha, y sin apóstrofo); acertada o no,
// 1 o 0, y los pasos, números que se suman; lo seguro que estaba y el error
// de siempre que nombró el programa, texto. Otra hoja, con el resumen. La
// escribe write-excel-file; aquí solo se dice qué va en cada celda.
import { errorDeLetra } from "../comun/errores_nombrados.js";
import { listaDe } from "../comun/ejercicios.js";
import { CifrasPorOpcion, enFrase, resumenDeLaClase } from "./resumen.js";
import { Seguridad } from "./clase.js";

const texto = (value) => ({ type: String, value });
const numero = (value) => (value === null ? null : { type: Number, value });
const negrita = (celda) => ({ ...celda, fontWeight: "bold" });

// clase: la de resultadosDeLaClase (clase.js); enunciados: los de sus tareas.
export function hojasDeLaClase({ filas }, ejercicios, enunciados) {
  const lista = listaDe(ejercicios);
  const cabecera = [
    "Estudiante",
    "Aciertos",
    "De",
    ...enunciados.flatMap((e, i) => [
      `Ejercicio ${i + 1}: ${e} (1 si acertó, 0 si no)`,
      `Ejercicio ${i + 1}: pasos vistos`,
      `Ejercicio ${i + 1}: lo seguro que estaba`,
      `Ejercicio ${i + 1}: error de siempre`,
    ]),
  ].map((c) => negrita(texto(c)));
  const clase = [
    cabecera,
    ...filas.map((f) => [
      texto(f.nombre),
      numero(f.aciertos),
      numero(f.tareas.length),
      ...f.tareas.flatMap((t, i) => [
        numero(t.acierto ? 1 : 0),
        numero(t.pasos),
        texto(Seguridad[t.seguridad] ?? ""),
        texto(t.error ? errorDeLetra(lista[i].opcion, t.error).profesor[0] : ""),
      ]),
    ]),
  ];
  const { porOpcion, porError, ayuda } = resumenDeLaClase(filas, ejercicios);
  const resumen = [
    ["Opción", ...CifrasPorOpcion.map(([, nombre]) => nombre)].map((c) => negrita(texto(c))),
    ...porOpcion.map((o) => [texto(`Opción ${o.opcion}`), ...CifrasPorOpcion.map(([cifra]) => numero(o[cifra]))]),
    [],
    [negrita(texto("Error de siempre")), negrita(texto("Estudiantes")), negrita(texto("Tareas"))],
    ...porError.map((e) => [texto(e.texto), numero(e.estudiantes), texto(e.tareas.join(", "))]),
    [],
    [negrita(texto("Quién necesita más ayuda, primero"))],
    ...ayuda.map((e) => [texto(enFrase(e))]),
  ];
  return [
    { sheet: "Clase", data: clase },
    { sheet: "Resumen", data: resumen },
  ];
}

// El libro entero, como un Blob, con la biblioteca que lo escribe.
export async function libroDeLaClase(clase, ejercicios, enunciados) {
  const { default: escribir } = await import("write-excel-file/universal");
  return escribir(hojasDeLaClase(clase, ejercicios, enunciados)).toBlob();
}
