// Arma la página con lo que ha construido Emscripten: la carpeta que se
// publica, con solo los ficheros que la página carga y su service worker, y
// la página entera en un solo fichero HTML, que se abre desde el disco.
//   node construir.js <construido> <carpeta> <un-fichero.html> <versión>
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { chmodSync, copyFileSync, mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { argv } from "node:process";
import { fileURLToPath } from "node:url";

const [construido, carpeta, unFichero, version] = argv.slice(2);
const web = dirname(fileURLToPath(import.meta.url));
const xterm = join(web, "node_modules/@xterm");
const icono = join(web, "../paquete/bits16.svg");

// Lo que se copia tal cual: de dónde sale cada fichero de la carpeta. De
// xterm.js, sus módulos (.mjs, más pequeños), con el nombre .js que todo
// servidor da como JavaScript.
const copias = {
  "pagina.js": join(web, "pagina.js"),
  "cola.js": join(web, "cola.js"),
  "estilo.css": join(web, "estilo.css"),
  "xterm.js": join(xterm, "xterm/lib/xterm.mjs"),
  "xterm.css": join(xterm, "xterm/css/xterm.css"),
  "addon-fit.js": join(xterm, "addon-fit/lib/addon-fit.mjs"),
  "bits16.js": join(construido, "bits16.js"),
  "bits16.wasm": join(construido, "bits16.wasm"),
  "icono.svg": icono,
};

const leer = (fichero) => readFileSync(fichero, "utf8");
const plantilla = leer(join(web, "index.html")).replaceAll("@VERSION@", version);

rmSync(carpeta, { recursive: true, force: true });
mkdirSync(carpeta, { recursive: true });
for (const [nombre, origen] of Object.entries(copias)) {
  copyFileSync(origen, join(carpeta, nombre));
  chmodSync(join(carpeta, nombre), 0o644);
}
for (const lado of [192, 512]) {
  const png = join(carpeta, `icono-${lado}.png`);
  execFileSync("rsvg-convert", ["-w", `${lado}`, "-h", `${lado}`, "-o", png, icono]);
}
writeFileSync(join(carpeta, "index.html"), plantilla);
writeFileSync(
  join(carpeta, "manifest.webmanifest"),
  `${JSON.stringify(
    {
      name: "bits16: los bits y los bytes de un entero de 16 bits",
      short_name: "bits16",
      description: "Binario y decimal, campos de bits, rotaciones, inversión y bytes",
      lang: "es",
      start_url: "./",
      scope: "./",
      display: "standalone",
      theme_color: "#10212e",
      background_color: "#f4f4f0",
      icons: [
        { src: "icono-192.png", sizes: "192x192", type: "image/png" },
        { src: "icono-512.png", sizes: "512x512", type: "image/png" },
        { src: "icono.svg", sizes: "any", type: "image/svg+xml" },
      ],
    },
    null,
    2,
  )}\n`,
);

// El service worker guarda todo lo anterior en una caché cuyo nombre sale
// del contenido: otra construcción, otro nombre, y la caché vieja se borra.
const guardados = ["index.html", "manifest.webmanifest", "icono-192.png", "icono-512.png"]
  .concat(Object.keys(copias))
  .sort();
const resumen = createHash("sha256");
for (const nombre of guardados) resumen.update(nombre).update(readFileSync(join(carpeta, nombre)));
writeFileSync(
  join(carpeta, "sw.js"),
  leer(join(web, "sw.js"))
    .replace("@CACHE@", `bits16-${resumen.digest("hex").slice(0, 16)}`)
    .replace('"@FICHEROS@"', JSON.stringify(["./", ...guardados])),
);

// Un solo fichero: cada hoja de estilo y cada guion, dentro; el programa con
// su WebAssembly dentro (bits16-solo.js). Los guiones, permitidos por su
// resumen: ninguno más puede ejecutarse.
const seguro = (codigo) =>
  codigo.replace(/\n\/\/# sourceMappingURL=\S*\s*$/, "\n").replaceAll("</script", "<\\/script");
const guiones = [];
const guion = (codigo, tipo = "") => {
  const texto = seguro(codigo);
  guiones.push(`'sha256-${createHash("sha256").update(texto).digest("base64")}'`);
  return `<script${tipo}>${texto}</script>`;
};
const estilo = (fichero) => `<style>${leer(fichero)}</style>`;
// Los módulos, en uno: cada biblioteca en su propio ámbito, y lo que
// exportaba ("export{Dl as Terminal}"), como constantes; la página sin sus
// import.
function enSuAmbito(codigo) {
  let nombres = [];
  const cuerpo = codigo.replace(/export\s*\{([^}]*)\};?/, (_, lista) => {
    nombres = lista.split(",").map((par) => par.trim().split(/\s+as\s+/));
    return `return {${nombres.map(([dentro, fuera = dentro]) => `${fuera}: ${dentro}`).join(", ")}};`;
  });
  return `const {${nombres.map(([dentro, fuera = dentro]) => fuera).join(", ")}} = (() => {${cuerpo}})();\n`;
}
const modulo =
  enSuAmbito(leer(copias["xterm.js"])) +
  enSuAmbito(leer(copias["addon-fit.js"])) +
  leer(copias["cola.js"]).replace(/^export /m, "") +
  leer(copias["pagina.js"]).replace(/^import .*\n/gm, "");
let sola = plantilla
  .replace(/ *<link rel="manifest"[^>]*>\n/, "")
  .replace(/ *<link rel="(pre|modulepre)load"[^>]*>\n/g, "")
  .replace('<link rel="stylesheet" href="xterm.css">', () => estilo(copias["xterm.css"]))
  .replace('<link rel="stylesheet" href="estilo.css">', () => estilo(copias["estilo.css"]))
  // En un solo fichero no hay nada que pedir: los guiones, tras la página.
  .replace(/ *<!-- Todo se pide[\s\S]*?<script type="module" src="pagina.js"><\/script>\n/, "")
  .replace("</body>", () =>
    [
      guion(leer(join(construido, "bits16-solo.js"))),
      guion(modulo, ' type="module"'),
      "</body>",
    ].join("\n"),
  )
;
// xterm.js pone en la página elementos <style> hechos al vuelo (colores,
// medidas de la letra): no hay resumen posible para ellos. El programa lee
// su WebAssembly de un data: con fetch; ninguna dirección de la red vale.
const politica =
  `default-src 'none'; script-src ${guiones.join(" ")} 'wasm-unsafe-eval'; ` +
  "style-src 'unsafe-inline'; img-src data:; connect-src data:; base-uri 'none'; " +
  "form-action 'none'";
sola = sola.replace(/content="default-src[^"]*"/, `content="${politica}"`);
writeFileSync(unFichero, sola);
