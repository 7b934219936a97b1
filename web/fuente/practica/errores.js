// Qué error es una predicción equivocada: lo que da cada error de siempre lo
// calcula el programa, con otra entrada en una ejecución que no se ve, o con
// sus operaciones (src/web/errores.cpp); aquí solo se compara. Cada error
// (errores_de_siempre.js) dice, en una frase, cuál es y la regla que vale.
import { lasOperaciones } from "../programa/programa.js";
import { respuestasDe } from "./sin_ver.js";
import { Errores } from "./errores_de_siempre.js";

// El error que da lo predicho (un número), { letra, frase }, o null si no
// es ninguno. a: lo que anotó el programa; tarea: la de los ejercicios, si
// la hay.
export async function queError(a, predicho, tarea = null) {
  const ops = await lasOperaciones();
  if (ops === null) return null;
  // La cadena de la opción 2: la que guardó el programa, si la guardó
  // entera; si no, la que tecleó la página.
  const x =
    a.opcion !== 2 ? null : a.tecleados === a.caracteres ? a.cadena : tarea?.opcion === 2 ? tarea.entradas[0] : null;
  const errores = Errores[a.opcion];
  const dan = errores.map((e) => e.da(a, x, ops));
  // Los que son otra entrada, cada uno en su ejecución: una que falle no
  // mueve los resultados de las demás.
  const resultados = await Promise.all(
    dan.map((d) =>
      Array.isArray(d) ? respuestasDe([{ opcion: a.opcion, valor: a.valor, entradas: d }]).then(([r]) => r ?? null) : d,
    ),
  );
  const i = resultados.findIndex((r) => r !== null && BigInt(r) === predicho);
  return i < 0 ? null : { letra: errores[i].letra, frase: errores[i].frase(a) };
}
