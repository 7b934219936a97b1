// Arma la página con lo que ha construido Emscripten y lo que junta esbuild:
// la carpeta que se publica, con solo los ficheros que la página carga y su
// service worker, y la página entera en un solo fichero HTML, que se abre
// desde el disco.
//   node construir.js <construido> <carpeta> <un-fichero.html> <versión>
// Solo escribe en la carpeta y en el fichero que se le dan, y no borra una
// carpeta que no sea suya.
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import {
  chmodSync,
  copyFileSync,
  existsSync,
  mkdirSync,
  readdirSync,
  readFileSync,
  rmSync,
  statSync,
  writeFileSync,
} from "node:fs";
import { dirname, join, resolve } from "node:path";
import { argv, exit } from "node:process";
import { fileURLToPath } from "node:url";

import { buildSync } from "esbuild";

const [construido, carpeta, unFichero, version] = argv.slice(2);
const web = resolve(dirname(fileURLToPath(import.meta.url)), "..");
const fuente = join(web, "fuente");
const icono = join(web, "../identidad/bits16.svg");
function parar(texto) {
  console.error(`construir.js: ${texto}`);
  exit(1);
}
if (!construido || !carpeta || !unFichero || !/^\d+(\.\d+)*$/.test(version ?? "")) {
  parar("uso: node construir.js <construido> <carpeta> <un-fichero.html> <versión>");
}
if (!unFichero.endsWith(".html")) parar(`${unFichero} no acaba en .html: no se escribe`);

const leer = (fichero) => readFileSync(fichero, "utf8");
const wasm = readFileSync(join(construido, "bits16.wasm"));
const programa = leer(join(construido, "bits16.js"));

// La página y sus estilos, cada uno en un fichero, con xterm.js y su
// addon-fit dentro. incrustado: el WebAssembly en base64, para la página de
// un solo fichero; null, para la que lo pide.
function juntar(entrada, incrustado = null) {
  const { outputFiles } = buildSync({
    entryPoints: [join(fuente, entrada)],
    absWorkingDir: web,
    bundle: true,
    minify: true,
    format: "esm",
    target: "es2020",
    write: false,
    define: { INCRUSTADO: JSON.stringify(incrustado) },
    logLevel: "error",
  });
  return outputFiles[0].text;
}
const pagina = juntar("pagina.js");
const estilo = juntar("estilo.css");
const plantilla = leer(join(fuente, "index.html")).replaceAll("@VERSION@", version);

// Todo lo que esta construcción deja en la carpeta.
const hechos = {
  "index.html": plantilla,
  "pagina.js": pagina,
  "estilo.css": estilo,
  "bits16.js": programa,
  "bits16.wasm": wasm,
  "icono.svg": readFileSync(icono),
  "manifest.webmanifest": `${JSON.stringify(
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
};
const iconos = [192, 512].map((lado) => [lado, `icono-${lado}.png`]);
const suyos = new Set([...Object.keys(hechos), ...iconos.map(([, nombre]) => nombre), "sw.js"]);

// La marca de una carpeta hecha aquí: la primera línea de su sw.js. Así la
// carpeta no lleva nada más que lo que pide el navegador.
const Marca = "// Hecho por web/construir/construir.js de bits16: esta carpeta es suya.\n";
// Las construcciones de antes de la marca empezaban su sw.js así.
const MarcaAntigua = "// Guarda los ficheros de la página para que empiece con lo que tiene, haga\n";
const marcada = (carpeta) => {
  const sw = join(carpeta, "sw.js");
  if (!existsSync(sw)) return false;
  const principio = leer(sw);
  return principio.startsWith(Marca) || principio.startsWith(MarcaAntigua);
};

// La carpeta se vacía solo si no existe, está vacía o es de una
// construcción anterior: lleva la marca y solo ficheros de los que hace
// esta. Unos index.html y estilo.css de otro no bastan.
if (existsSync(carpeta)) {
  if (!statSync(carpeta).isDirectory()) parar(`${carpeta} no es una carpeta`);
  const dentro = readdirSync(carpeta);
  if (dentro.length > 0) {
    const ajenos = dentro.filter((nombre) => !suyos.has(nombre));
    if (!marcada(carpeta) || ajenos.length > 0) {
      const que = ajenos.length > 0 ? `tiene ${ajenos.slice(0, 3).join(", ")}` : "no lleva la marca de una construcción";
      parar(`${carpeta} no es una carpeta de la página (${que}): no se toca`);
    }
  }
  rmSync(carpeta, { recursive: true });
}
mkdirSync(carpeta, { recursive: true });
for (const [nombre, contenido] of Object.entries(hechos)) writeFileSync(join(carpeta, nombre), contenido);
for (const [lado, nombre] of iconos) {
  execFileSync("rsvg-convert", ["-w", `${lado}`, "-h", `${lado}`, "-o", join(carpeta, nombre), icono]);
  // Los mismos píxeles en menos bytes: la primera visita los descarga.
  execFileSync("optipng", ["-quiet", "-o7", "-strip", "all", join(carpeta, nombre)]);
}

// El service worker guarda todo lo anterior, cada fichero con su resumen
// (el de "./" es el de index.html), en una caché cuyo nombre sale del
// contenido: otra construcción, otro nombre.
const guardados = [...suyos].filter((nombre) => nombre !== "sw.js").sort();
const resumen = createHash("sha256");
const integridad = (nombre) =>
  `sha256-${createHash("sha256").update(readFileSync(join(carpeta, nombre))).digest("base64")}`;
for (const nombre of guardados) resumen.update(nombre).update(readFileSync(join(carpeta, nombre)));
const ficheros = [["./", integridad("index.html")], ...guardados.map((nombre) => [nombre, integridad(nombre)])];
writeFileSync(
  join(carpeta, "sw.js"),
  Marca +
    leer(join(fuente, "sw.js"))
      .replace("@VERSION@", resumen.digest("hex").slice(0, 16))
      .replace('"@FICHEROS@"', JSON.stringify(ficheros)),
);
for (const nombre of suyos) chmodSync(join(carpeta, nombre), 0o644);

// Un solo fichero: los estilos y cada <script>, dentro, y el WebAssembly en
// base64 dentro de la página. Los <script>, permitidos por su resumen:
// ninguno más puede ejecutarse.
const seguro = (codigo) =>
  codigo.replace(/\n\/\/# sourceMappingURL=\S*\s*$/, "\n").replaceAll("</script", "<\\/script");
const resumenes = [];
const etiquetaScript = (codigo, tipo = "") => {
  const texto = seguro(codigo);
  resumenes.push(`'sha256-${createHash("sha256").update(texto).digest("base64")}'`);
  return `<script${tipo}>${texto}</script>`;
};
const cuerpo = [
  etiquetaScript(programa),
  etiquetaScript(juntar("pagina.js", wasm.toString("base64")), ' type="module"'),
  "</body>",
].join("\n");
// xterm.js pone en la página elementos <style> hechos al vuelo (colores,
// medidas de la letra): no hay resumen posible para ellos. Ninguna
// dirección de la red vale.
const politica =
  `default-src 'none'; script-src ${resumenes.join(" ")} 'wasm-unsafe-eval'; ` +
  "style-src 'unsafe-inline'; img-src data:; base-uri 'none'; form-action 'none'";
const sola = plantilla
  .replace(/ *<link rel="manifest"[^>]*>\n/, "")
  .replace(/ *<link rel="preload"[^>]*>\n/, "")
  .replace('<link rel="stylesheet" href="estilo.css">', () => `<style>${estilo}</style>`)
  // En un solo fichero no hay nada que pedir: los <script>, tras la página.
  .replace(/ *<!-- El programa y la página[\s\S]*?<script type="module" src="pagina.js"><\/script>\n/, "")
  .replace("</body>", () => cuerpo)
  .replace(/content="default-src[^"]*"/, `content="${politica}"`);
// Nada de lo que se pediría por la red queda en ella.
for (const pedido of ['src="bits16.js"', 'src="pagina.js"', 'href="estilo.css"', 'href="bits16.wasm"']) {
  if (sola.includes(pedido)) parar(`la página de un fichero aún pide ${pedido}`);
}
writeFileSync(unFichero, sola);
