// La página y sus estilos, cada uno en un fichero, con xterm.js y su
// addon-fit dentro, por esbuild. incrustado: el WebAssembly en base64, para
// la página de un solo fichero; null, para la que lo pide, que lo pide con
// su resumen (integridadWasm): el de otra construcción no se ejecuta; lo
// mismo con la página de los paquetes SCORM (integridadPaquete) y con el
// código que hace los paquetes (integridadScorm), que va aparte
// (paquete_scorm.js): solo lo pide la página del profesor. formato: "iife"
// para un <script> que no es módulo; global, el nombre que deja lo que
// exporta, si hace falta. Lo que la página pide con import() va dentro:
// así el fichero solo y el paquete lo llevan todo.
import { join } from "node:path";

import { nodeResolve } from "@rollup/plugin-node-resolve";
import { buildSync, transformSync } from "esbuild";
import { rollup } from "rollup";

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
    define: definiciones({ incrustado, integridadWasm, integridadPaquete, integridadScorm }),
    logLevel: "error",
  });
  return outputFiles[0].text;
}

const definiciones = ({
  incrustado = null,
  integridadWasm = null,
  integridadPaquete = null,
  integridadScorm = null,
}) => ({
  INCRUSTADO: JSON.stringify(incrustado),
  INTEGRIDAD_WASM: JSON.stringify(integridadWasm),
  INTEGRIDAD_PAQUETE: JSON.stringify(integridadPaquete),
  INTEGRIDAD_SCORM: JSON.stringify(integridadScorm),
});

// La página de la carpeta, en trozos: lo que pide con import() va aparte
// (trozo-<nombre>-<resumen>.js) y se pide al usarse; todo lo que usa ya al
// empezar, también lo que comparte con los trozos, en el fichero principal,
// que los trozos importan (Rollup junta ahí los trozos compartidos que, de
// todos modos, se cargan con él). esbuild los reduce después, uno a uno.
// Da { principal, trozos: { nombre: texto } }.
export async function juntarEnTrozos(entrada, opciones = {}) {
  const definidas = definiciones(opciones);
  const paquete = await rollup({
    input: join(fuente, entrada),
    plugins: [
      nodeResolve({ rootDir: web }),
      {
        name: "definiciones",
        transform: (codigo) =>
          Object.keys(definidas).some((nombre) => codigo.includes(nombre))
            ? transformSync(codigo, { define: definidas, format: "esm", target: "es2020" }).code
            : null,
      },
    ],
    onwarn: (aviso) => {
      throw new Error(`rollup: ${aviso.message}`);
    },
  });
  const { output } = await paquete.generate({
    format: "es",
    entryFileNames: "[name].js",
    chunkFileNames: "trozo-[name]-[hash].js",
    experimentalMinChunkSize: Infinity,
  });
  await paquete.close();
  const reducir = (codigo) => transformSync(codigo, { minify: true, format: "esm", target: "es2020" }).code;
  const [principal, ...trozos] = output;
  if (principal.fileName !== entrada || trozos.some((t) => t.type !== "chunk" || !t.isDynamicEntry)) {
    throw new Error(`rollup no ha dado ${entrada} y sus trozos aparte: ${output.map((t) => t.fileName).join(", ")}`);
  }
  return {
    principal: reducir(principal.code),
    trozos: Object.fromEntries(trozos.map((t) => [t.fileName, reducir(t.code)])),
  };
}
