// Las reglas de ESLint para la página, su construcción, sus pruebas y sus
// medidas: las recomendadas, con los nombres que da cada entorno.
import js from "@eslint/js";
import globals from "globals";

// Las capas de fuente/, de la que más usa a la que menos.
const Capas = ["profesor", "practica", "panel", "enlaces", "programa", "comun"];

// Lo que importan las pruebas sin navegador (pruebas/*.test.js).
const SinPagina = [
  "fuente/comun/{a_demanda,crc32,ejercicios,errores_nombrados,giro,propias,tareas,textos}.js",
  "fuente/enlaces/*.js",
  "fuente/panel/{anuncio,contexto,explicacion_campo,explicacion_rotacion,explicaciones,filas,lecturas}.js",
  "fuente/practica/{comprobacion,errores_de_siempre,juicio,leccion,pasos,pregunta,tanda,vida}.js",
  "fuente/profesor/{clase,esqueleto,hoja_de_calculo,resumen}.js",
  "fuente/programa/{cola,solo_del_programa}.js",
];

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
  // abajo, lo que junta la página, profesor/, practica/, panel/, enlaces/,
  // programa/ y comun/.
  ...Capas.map((carpeta, i) => ({
    files: [`fuente/${carpeta}/**/*.js`],
    rules: {
      "no-restricted-imports": [
        "error",
        {
          patterns: [
            {
              group: ["../*.js", ...Capas.slice(0, i).map((arriba) => `../${arriba}/*`)],
              message: `${carpeta}/ no usa nada de más arriba.`,
            },
          ],
        },
      ],
    },
  })),
  { files: ["fuente/sw.js"], languageOptions: { globals: globals.serviceworker } },
  // Lo demás corre en Node (lo que evalúan las pruebas en la página lleva
  // también los nombres del navegador).
  {
    files: ["construir/**/*.js", "pruebas/**/*.js", "servidor/**/*.js", "medidas/**/*.js", "eslint.config.js"],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
];
