// El programa en una ejecución que no se ve: las teclas de unas tareas, y lo
// que anota como resultado de cada una. Así salen la hoja de respuestas y lo
// que da cada error al predecir, del programa mismo.
import { Cola } from "../programa/cola.js";
import { esSuResultado } from "./tanda.js";
import { ejecutar } from "../programa/programa.js";
import { teclasDe } from "../comun/tareas.js";

const codificador = new TextEncoder();

// Una ejecución que no se ve acaba siempre (su cola, cerrada, da el fin de
// la entrada); si aun así no acaba en este tiempo, es un fallo con nombre.
const Plazo = 10_000;
export const NoAcabo = "La ejecución que no se ve no ha acabado a tiempo.";

// Una entrada vacía no se puede teclear (la lectura salta los blancos): es
// la cadena que lee el programa cuando la entrada se acaba. Tras ella no se
// teclea nada más, y su resultado es el de la opción con la entrada acabada.
const esVacia = (tarea) => tarea.entradas.includes("");
const teclasHastaVacia = (tarea) => {
  const i = tarea.entradas.indexOf("");
  return teclasDe({ ...tarea, entradas: tarea.entradas.slice(0, i) });
};

// Las teclas de la lista, hasta la primera tarea con una entrada vacía.
function teclasDeLaLista(lista) {
  const teclas = [];
  for (const tarea of lista) {
    if (esVacia(tarea)) return [...teclas, teclasHastaVacia(tarea)].join("z");
    teclas.push(teclasDe(tarea));
  }
  return `${teclas.join("z")}zq`;
}

// Los resultados que anota el programa para cada tarea, en otra ejecución
// que no se ve; undefined donde no llegó. Falla con NoAcabo si no acaba.
export async function respuestasDe(lista) {
  const cola = new Cola();
  const respuestas = [];
  let plazo;
  try {
    await new Promise((listo, mal) => {
      plazo = setTimeout(() => mal(new Error(NoAcabo)), Plazo);
      const lanzado = ejecutar(cola, {
        escribir: () => {},
        anotar: (a) => {
          const tarea = lista[respuestas.length];
          const suya =
            tarea !== undefined && esVacia(tarea) ? a.hecha && a.opcion === tarea.opcion : esSuResultado(tarea, a);
          if (suya) respuestas.push(a.resultado);
          if (respuestas.length === lista.length) listo();
        },
        alTerminar: listo,
        fallar: listo,
      });
      if (!lanzado) listo();
      cola.poner(codificador.encode(teclasDeLaLista(lista)));
      cola.cerrar();
    });
  } finally {
    clearTimeout(plazo);
  }
  return respuestas;
}
