// El repaso de lo fallado al acabar unos ejercicios, sin página: su enlace,
// como el de otros ejercicios, y lo que se dice de él. Va con lo que usa un
// enlace (con_enlace.js): solo hace falta al acabar unos.
import { casoDeClave, repasoDeLoFallado } from "../comun/casos.js";
import { crc32 } from "../comun/crc32.js";
import { cuantasDe, listaDe, parametrosDe } from "../comun/ejercicios.js";
import { enLista } from "../comun/textos.js";

// { enlace, texto } del repaso de unos ejercicios con su avance (enlace: el
// suyo, con el avance), o null si no se falló nada o no se sabe qué. Sus
// valores salen del avance: el mismo resultado da el mismo repaso.
export function repasoDe(ejercicios, avance, enlace) {
  if (avance.respuestas === null) return null;
  const repaso = repasoDeLoFallado(listaDe(ejercicios), avance.respuestas, parseInt(crc32(enlace), 16));
  if (repaso === null) return null;
  const tipos = enLista(repaso.tipos.map((clave) => casoDeClave(clave).nombre));
  return {
    enlace: `#${parametrosDe({ propias: repaso.propias, repaso: true })}`,
    texto: `Para repasar lo que falló (${tipos}), ${cuantasDe({ propias: repaso.propias })} tareas con otros valores:`,
  };
}
