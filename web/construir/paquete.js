// El paquete SCORM de los ejercicios de siempre (semilla 1, las seis
// opciones), el que se publica con cada versión: el mismo código que usa la
// página del profesor, con la página del paquete de esta construcción.
import { writeFileSync } from "node:fs";

export const SemillaDeSiempre = 1;
export const OpcionesDeSiempre = [1, 2, 3, 4, 5, 6];

export async function escribirPaquete(destino, paginaDelPaquete, version) {
  const { paqueteScorm } = await import("../fuente/profesor/paquete_scorm.js");
  const { FormaNueva } = await import("../fuente/comun/tareas.js");
  const { ejerciciosDe } = await import("../fuente/comun/ejercicios.js");
  const ejercicios = ejerciciosDe({ semilla: SemillaDeSiempre, opciones: OpcionesDeSiempre, forma: FormaNueva });
  writeFileSync(destino, paqueteScorm(paginaDelPaquete, ejercicios, version));
}
