// La carpeta de la página es de la construcción solo si ella la hizo: la
// primera línea de su sw.js lo dice, y no tiene más que ficheros con los
// nombres que hace. Cada construcción escribe en una carpeta nueva, al lado,
// y solo entera ocupa el sitio de la anterior: una interrumpida deja la que
// había como estaba. Solo se borra lo que escribió una construcción, y de
// las carpetas, solo las suyas ya vacías (rmdir, que no borra nada más).
import {
  existsSync,
  lstatSync,
  mkdirSync,
  readdirSync,
  realpathSync,
  renameSync,
  rmdirSync,
  statSync,
  unlinkSync,
} from "node:fs";
import { basename, dirname, join, resolve } from "node:path";

import { leer, parar } from "./rutas.js";

export const Marca = "// Hecho por web/construir/construir.js de bits16: esta carpeta es suya.\n";
// Las construcciones de antes de la marca empezaban su sw.js así.
const MarcaAntigua = "// Guarda los ficheros de la página para que empiece con lo que tiene, haga\n";

const marcada = (carpeta) => {
  const sw = join(carpeta, "sw.js");
  if (!existsSync(sw) || !statSync(sw).isFile()) return false;
  const principio = leer(sw);
  return principio.startsWith(Marca) || principio.startsWith(MarcaAntigua);
};

// Dónde se escribe: si la carpeta es un enlace simbólico, la carpeta a la
// que apunta (el enlace sigue siendo un enlace).
export function destinoDe(carpeta) {
  const ruta = resolve(carpeta);
  if (existsSync(ruta) && lstatSync(ruta).isSymbolicLink()) return realpathSync(ruta);
  return ruta;
}

// Lo que hacían construcciones anteriores y esta ya no hace; y los trozos
// de la página, cuyo nombre cambia con su contenido (juntar.js).
const DeAntes = ["icono-512.png", "arranque.js"];
const Trozo = /^trozo-[A-Za-z0-9_]+-[A-Za-z0-9_-]+\.js$/;

// Lo que hay en una carpeta que no se puede borrar por ser de la página: un
// nombre ajeno, o una carpeta o un enlace con el nombre de un fichero suyo.
function ajenos(carpeta, suyos) {
  return readdirSync(carpeta, { withFileTypes: true }).filter(
    (f) => !(suyos.has(f.name) || DeAntes.includes(f.name) || Trozo.test(f.name)) || !f.isFile(),
  );
}

// Que la carpeta de destino sea de la página, o no exista o esté vacía.
export function comprobarQueEsSuya(destino, suyos) {
  if (!existsSync(destino)) return;
  if (!statSync(destino).isDirectory()) parar(`${destino} no es una carpeta`);
  if (readdirSync(destino).length === 0) return;
  const otros = ajenos(destino, suyos);
  if (otros.length > 0 || !marcada(destino)) {
    const que =
      otros.length > 0
        ? `tiene ${otros
            .slice(0, 3)
            .map((f) => (f.isFile() ? f.name : `${f.name}/`))
            .join(", ")}`
        : "no lleva la marca de una construcción";
    parar(`${destino} no es una carpeta de la página (${que}): no se toca`);
  }
}

// Una carpeta de la construcción se vacía de lo suyo y se quita; si tiene
// algo más, se para y se deja como está.
function quitar(carpeta, suyos) {
  const otros = ajenos(carpeta, suyos);
  if (otros.length > 0) parar(`${carpeta} tiene ${otros[0].name}, que no es de la construcción: no se toca`);
  for (const nombre of readdirSync(carpeta)) unlinkSync(join(carpeta, nombre));
  rmdirSync(carpeta);
}

const aMedias = (destino) => join(dirname(destino), `.${basename(destino)}.a-medias`);
const anterior = (destino) => join(dirname(destino), `.${basename(destino)}.anterior`);

// La carpeta nueva, vacía, junto al destino; la de una construcción
// interrumpida, si la hay, se quita antes.
export function carpetaNueva(destino, suyos) {
  for (const resto of [aMedias(destino), anterior(destino)]) if (existsSync(resto)) quitar(resto, suyos);
  mkdirSync(dirname(destino), { recursive: true });
  mkdirSync(aMedias(destino));
  return aMedias(destino);
}

// La carpeta nueva, ya entera, ocupa el sitio de la anterior, que se quita.
export function ocuparSuSitio(nueva, destino, suyos) {
  if (existsSync(destino)) {
    renameSync(destino, anterior(destino));
    renameSync(nueva, destino);
    quitar(anterior(destino), suyos);
  } else {
    renameSync(nueva, destino);
  }
}
