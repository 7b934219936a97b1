// El programa en una ejecución que no se ve: las teclas de unas tareas, y lo
// que anota como resultado de cada una. Así salen la hoja de respuestas y lo
// que da cada error al predecir, del programa mismo.
import { Cola } from "./cola.js";
import { esSuResultado } from "./ejercicios.js";
import { ejecutar } from "./programa.js";
import { teclasDe } from "./tareas.js";

const codificador = new TextEncoder();

// Los resultados que anota el programa para cada tarea, en otra ejecución
// que no se ve; undefined donde no llegó.
export async function respuestasDe(lista) {
  const cola = new Cola();
  const respuestas = [];
  await new Promise((listo) => {
    const lanzado = ejecutar(cola, {
      escribir: () => {},
      anotar: (a) => {
        if (esSuResultado(lista[respuestas.length], a)) respuestas.push(a.resultado);
        if (respuestas.length === lista.length) listo();
      },
      alTerminar: listo,
      fallar: listo,
    });
    if (!lanzado) listo();
    cola.poner(codificador.encode(`${lista.map(teclasDe).join("z")}zq`));
  });
  return respuestas;
}

