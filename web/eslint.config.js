// Las reglas de ESLint para la página, su construcción, sus pruebas y sus
// medidas: las recomendadas, con los nombres que da cada entorno.
import js from "@eslint/js";
import globals from "globals";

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
  // La página, en el navegador; su service worker, en el suyo.
  { files: ["fuente/**/*.js"], languageOptions: { globals: globals.browser } },
  { files: ["fuente/sw.js"], languageOptions: { globals: globals.serviceworker } },
  // Lo demás corre en Node (lo que evalúan las pruebas en la página lleva
  // también los nombres del navegador).
  {
    files: ["construir/**/*.js", "pruebas/**/*.js", "servidor/**/*.js", "medidas/**/*.js", "eslint.config.js"],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
];
