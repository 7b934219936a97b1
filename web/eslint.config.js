// Las reglas de ESLint para la página, su construcción, sus pruebas y sus
// medidas: las recomendadas, con los nombres que da cada entorno.
import { readFileSync, readdirSync } from "node:fs";
import { dirname, join, relative, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";

import js from "@eslint/js";
import globals from "globals";

// Las capas de fuente/, de la que más usa a la que menos.
const Capas = ["profesor", "practica", "panel", "enlaces", "programa", "comun"];

// Lo que importan las pruebas sin navegador (pruebas/*.test.js), y lo que
// importa eso, sacado de sus import: lo que se prueba sin navegador no usa
// el documento ni la ventana, y uno nuevo cuenta sin apuntarlo aquí.
const Importado = /(?:from\s*|import\s*\(?\s*)"(\.{1,2}\/[^"]+\.js)"/g;
function importadosDesde(ficheros) {
  const vistos = new Set();
  const pendientes = [...ficheros];
  while (pendientes.length > 0) {
    const fichero = pendientes.pop();
    for (const [, ruta] of readFileSync(fichero, "utf8").matchAll(Importado)) {
      const importado = resolve(dirname(fichero), ruta);
      if (!importado.startsWith(Fuente) || vistos.has(importado)) continue;
      vistos.add(importado);
      pendientes.push(importado);
    }
  }
  return [...vistos].map((f) => relative(Web, f)).sort();
}
const Web = dirname(fileURLToPath(import.meta.url));
const Fuente = join(Web, "fuente") + sep;
const Pruebas = join(Web, "pruebas");
const SinPagina = importadosDesde(
  readdirSync(Pruebas)
    .filter((f) => f.endsWith(".test.js"))
    .map((f) => join(Pruebas, f)),
);

export default [
  { ignores: ["node_modules/"] },
  js.configs.recommended,
  {
    languageOptions: { ecmaVersion: 2025, sourceType: "module" },
    linterOptions: { reportUnusedDisableDirectives: "error" },
    rules: {
      "no-unused-vars": ["error", { args: "after-used", argsIgnorePattern: "^_", caughtErrors: "none" }],
      // Buscar controles en lo que escribe el programa es buscarlos a propósito.
      "no-control-regex": "off",
    },
  },
  // La página, en el navegador; su service worker, en el suyo. Sus reglas,
  // sin página: lo que importan las pruebas sin navegador no usa el
  // documento ni la ventana, solo lo que tienen también Node y el navegador.
  { files: ["fuente/**/*.js"], ignores: SinPagina, languageOptions: { globals: globals.browser } },
  { files: SinPagina, languageOptions: { globals: globals["shared-node-browser"] } },
  // Cada carpeta usa solo las de debajo (doc/desarrollo.md): de arriba
  // abajo, las entradas (entradas/, lo que da forma a la primera visita),
  // lo que junta la página (los ficheros de fuente/), profesor/,
  // practica/, panel/, enlaces/, programa/ y comun/.
  ...Capas.map((carpeta, i) => ({
    files: [`fuente/${carpeta}/**/*.js`],
    rules: {
      "no-restricted-imports": [
        "error",
        {
          patterns: [
            {
              group: ["../*.js", "../entradas/*", ...Capas.slice(0, i).map((arriba) => `../${arriba}/*`)],
              message: `${carpeta}/ no usa nada de más arriba.`,
            },
          ],
        },
      ],
    },
  })),
  {
    files: ["fuente/*.js"],
    rules: {
      "no-restricted-imports": [
        "error",
        { patterns: [{ group: ["./entradas/*"], message: "Solo las entradas usan las entradas." }] },
      ],
    },
  },
  { files: ["fuente/sw.js"], languageOptions: { globals: globals.serviceworker } },
  // Lo demás corre en Node (lo que evalúan las pruebas en la página lleva
  // también los nombres del navegador).
  {
    files: ["construir/**/*.js", "pruebas/**/*.js", "servidor/**/*.js", "medidas/**/*.js", "eslint.config.js"],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
];
