// La página y sus estilos, cada uno en un fichero, con xterm.js y su
// addon-fit dentro, por esbuild. incrustado: el WebAssembly en base64, para
// la página de un solo fichero; null, para la que lo pide, que lo pide con
// su resumen (integridadWasm): el de otra construcción no se ejecuta; lo
// mismo con la página de los paquetes SCORM (integridadPaquete) y con el
// código que hace los paquetes (integridadScorm), que va aparte
// (paquete_scorm.js): solo lo pide la página del profesor. formato: "iife"
// para un <script> que no es módulo; global, el nombre que deja lo que
// exporta, si hace falta.
import { join } from "node:path";

import { buildSync } from "esbuild";

import { fuente, web } from "./rutas.js";

export function juntar(
  entrada,
  {
    incrustado = null,
    integridadWasm = null,
    integridadPaquete = null,
    integridadScorm = null,
    formato = "esm",
    global,
  } = {},
) {
  const { outputFiles } = buildSync({
    entryPoints: [join(fuente, entrada)],
    absWorkingDir: web,
    bundle: true,
    minify: true,
    format: formato,
    globalName: global,
    target: "es2020",
    write: false,
    define: {
      INCRUSTADO: JSON.stringify(incrustado),
      INTEGRIDAD_WASM: JSON.stringify(integridadWasm),
      INTEGRIDAD_PAQUETE: JSON.stringify(integridadPaquete),
      INTEGRIDAD_SCORM: JSON.stringify(integridadScorm),
    },
    logLevel: "error",
  });
  return outputFiles[0].text;
}
