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
const AParte = ["practica/prediccion.js"];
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
      {
        // Rollup junta en el principal el trozo de un import() que no hace
        // nada al cargarse (prediccion.js solo define una clase); uno que
        // «hace algo» se queda en su trozo.
        name: "aparte",
        transform: (codigo, id) =>
          AParte.some((m) => id.endsWith(m)) ? { code: codigo, moduleSideEffects: "no-treeshake" } : null,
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
  const [principal, ...trozos] = output;
  if (principal.fileName !== entrada || trozos.some((t) => t.type !== "chunk" || !t.isDynamicEntry)) {
    throw new Error(`rollup no ha dado ${entrada} y sus trozos aparte: ${output.map((t) => t.fileName).join(", ")}`);
  }
  // Un trozo que el principal importa de por sí se cargaría siempre con él;
  // uno de AParte dentro del principal no se pediría aparte.
  if (principal.imports.length > 0) throw new Error(`${entrada} importa de por sí ${principal.imports.join(", ")}`);
  for (const m of AParte) {
    if (Object.keys(principal.modules).some((id) => id.endsWith(m))) throw new Error(`${m} ha ido en ${entrada}`);
  }
  return {
    principal: reducir(principal.code, "esm"),
    trozos: Object.fromEntries(trozos.map((t) => [t.fileName, reducir(t.code, "esm")])),
  };
}

// Un fichero de código, reducido por esbuild: un módulo ("esm") o, sin
// formato, un <script> cuyos nombres de arriba (crearBits16) se quedan.
export const reducir = (codigo, formato) =>
  transformSync(codigo, { minify: true, format: formato, target: "es2020" }).code;
