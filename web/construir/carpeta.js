// La carpeta de la página es de la construcción solo si ella la hizo: la
// primera línea de su sw.js lo dice. Así la carpeta no lleva nada más que lo
// que pide el navegador.
import { existsSync, mkdirSync, readdirSync, rmSync, statSync } from "node:fs";
import { join } from "node:path";

import { leer, parar } from "./rutas.js";

export const Marca = "// Hecho por web/construir/construir.js de bits16: esta carpeta es suya.\n";
// Las construcciones de antes de la marca empezaban su sw.js así.
const MarcaAntigua = "// Guarda los ficheros de la página para que empiece con lo que tiene, haga\n";

const marcada = (carpeta) => {
  const sw = join(carpeta, "sw.js");
  if (!existsSync(sw)) return false;
  const principio = leer(sw);
  return principio.startsWith(Marca) || principio.startsWith(MarcaAntigua);
};

// La carpeta se vacía solo si no existe, está vacía o es de una
// construcción anterior: lleva la marca y solo ficheros de los que hace
// esta (suyos). Unos index.html y estilo.css de otro no bastan.
export function prepararCarpeta(carpeta, suyos) {
  if (existsSync(carpeta)) {
    if (!statSync(carpeta).isDirectory()) parar(`${carpeta} no es una carpeta`);
    const dentro = readdirSync(carpeta);
    if (dentro.length > 0) {
      const ajenos = dentro.filter((nombre) => !suyos.has(nombre));
      if (!marcada(carpeta) || ajenos.length > 0) {
        const que = ajenos.length > 0 ? `tiene ${ajenos.slice(0, 3).join(", ")}` : "no lleva la marca de una construcción";
        parar(`${carpeta} no es una carpeta de la página (${que}): no se toca`);
      }
    }
    rmSync(carpeta, { recursive: true });
  }
  mkdirSync(carpeta, { recursive: true });
}
