// Lo que pide el index.html de la carpeta, pinchado por su resumen: un
// index.html de una versión no ejecuta los ficheros de otra (una carpeta a
// medio publicar). Si uno no carga, el propio HTML lo dice, con un
// manejador en línea que la política permite solo por su resumen.
import { createHash } from "node:crypto";

import { parar } from "./rutas.js";

export const resumen = (contenido) => `sha256-${createHash("sha256").update(contenido).digest("base64")}`;

// Y sin la primera pantalla del programa, que no respondería.
const Aviso = "document.getElementById('a-medias').hidden=false;document.getElementById('primera-pantalla')?.remove()";

// ficheros: el contenido de cada fichero que pide la página, por su nombre;
// enLinea: los resúmenes de los <script> en línea que puede ejecutar.
export function conIntegridad(plantilla, ficheros, enLinea = []) {
  let html = plantilla;
  const pinchar = (etiqueta, nombre, conAviso = true) => {
    const nueva = etiqueta.replace(
      />$/,
      ` integrity="${resumen(ficheros[nombre])}"${conAviso ? ` onerror="${Aviso}"` : ""}>`,
    );
    if (!html.includes(etiqueta)) parar(`index.html no pide ${nombre} con ${etiqueta}`);
    html = html.replace(etiqueta, nueva);
  };
  pinchar('<link rel="stylesheet" href="estilo.css">', "estilo.css");
  pinchar('<script defer src="bits16.js">', "bits16.js");
  pinchar('<script type="module" src="primera.js">', "primera.js");
  pinchar('<script type="module" src="pagina.js">', "pagina.js");
  // La precarga lleva el mismo resumen que pide la página, para servirle.
  pinchar(
    '<link rel="preload" href="bits16.wasm" as="fetch" type="application/wasm" crossorigin>',
    "bits16.wasm",
    false,
  );
  const politica = "script-src 'self' 'wasm-unsafe-eval'";
  if (!html.includes(politica)) parar("la política de index.html no es la que se esperaba");
  const permitidos = enLinea.map((r) => ` '${r}'`).join("");
  return html.replace(politica, `${politica}${permitidos} 'unsafe-hashes' '${resumen(Aviso)}'`);
}
