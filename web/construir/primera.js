// Lo que la página lleva desde su HTML, antes de que cargue nada: la primera
// pantalla del programa (el menú, como lo escribe) y el guardián de las
// teclas pulsadas mientras tanto (fuente/entradas/en_el_html.js), en línea; su
// resumen va en la política, que no deja ejecutar ningún otro en línea.
import { juntar } from "./juntar.js";
import { primeraPantalla } from "./primera_pantalla.js";
import { resumen } from "./integridad.js";

const html = (texto) => texto.replaceAll("&", "&amp;").replaceAll("<", "&lt;").replaceAll(">", "&gt;");

// La plantilla con las dos cosas dentro, y el resumen del <script> en línea.
export async function conLaPrimeraPantalla(plantilla, programa, wasm) {
  const tempranas = (await juntar("entradas/en_el_html.js", { formato: "iife" })).trim();
  const pantalla = await primeraPantalla(programa, wasm);
  for (const marca of ["@PRIMERA_PANTALLA@", "@TEMPRANAS@"]) {
    if (plantilla.split(marca).length !== 2) throw new Error(`index.html no lleva ${marca} una vez`);
  }
  return {
    plantilla: plantilla.replace("@PRIMERA_PANTALLA@", () => html(pantalla)).replace("@TEMPRANAS@", () => tempranas),
    resumenEnLinea: resumen(tempranas),
    pantalla,
  };
}
