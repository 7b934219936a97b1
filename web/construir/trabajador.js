// El service worker guarda cada fichero de la carpeta con su resumen (el de
// "./" es el de index.html) y su tipo, en una caché cuyo nombre sale del contenido:
// otra construcción, otro nombre. Su primera línea es la marca de la carpeta.
import { createHash } from "node:crypto";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

import { Marca } from "./carpeta.js";
import { resumen } from "./integridad.js";
import { fuente, leer, sustituir } from "./rutas.js";
import { tipoDe } from "./tipos.js";

// delProfesor: los que se guardan al abrir el material del profesor.
export function escribirTrabajador(carpeta, guardados, delProfesor) {
  const deTodo = createHash("sha256");
  const integridad = (nombre) => resumen(readFileSync(join(carpeta, nombre)));
  for (const nombre of guardados) deTodo.update(nombre).update(readFileSync(join(carpeta, nombre)));
  for (const nombre of delProfesor) deTodo.update(nombre).update(readFileSync(join(carpeta, nombre)));
  const lista = (pares) => pares.map(([direccion, nombre]) => [direccion, integridad(nombre), tipoDe(direccion)]);
  const ficheros = lista([["./", "index.html"], ...guardados.map((nombre) => [nombre, nombre])]);
  let codigo = leer(join(fuente, "sw.js"));
  codigo = sustituir(codigo, "@VERSION@", deTodo.digest("hex").slice(0, 16));
  codigo = sustituir(codigo, '"@FICHEROS@"', JSON.stringify(ficheros));
  codigo = sustituir(codigo, '"@DEL_PROFESOR@"', JSON.stringify(lista(delProfesor.map((nombre) => [nombre, nombre]))));
  writeFileSync(join(carpeta, "sw.js"), Marca + codigo);
}
