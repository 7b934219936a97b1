// La página y sus estilos, cada uno en un fichero, con xterm.js y su
// addon-fit dentro, por esbuild. incrustado: el WebAssembly en base64, para
// la página de un solo fichero; null, para la que lo pide, que lo pide con
// su resumen (integridadWasm): el de otra construcción no se ejecuta.
import { join } from "node:path";

import { buildSync } from "esbuild";

import { fuente, web } from "./rutas.js";

export function juntar(entrada, { incrustado = null, integridadWasm = null } = {}) {
  const { outputFiles } = buildSync({
    entryPoints: [join(fuente, entrada)],
    absWorkingDir: web,
    bundle: true,
    minify: true,
    format: "esm",
    target: "es2020",
    write: false,
    define: { INCRUSTADO: JSON.stringify(incrustado), INTEGRIDAD_WASM: JSON.stringify(integridadWasm) },
    logLevel: "error",
  });
  return outputFiles[0].text;
}
