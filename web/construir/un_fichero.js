// Un solo fichero: los estilos y cada <script>, dentro, y el WebAssembly en
// base64 dentro de la página. Los <script>, permitidos por su resumen:
// ninguno más puede ejecutarse.
import { createHash } from "node:crypto";

import { parar, sustituir } from "./rutas.js";

const seguro = (codigo) =>
  codigo.replace(/\n\/\/# sourceMappingURL=\S*\s*$/, "\n").replaceAll("</script", "<\\/script");

// plantilla: el index.html de la carpeta; programa: bits16.js; pagina: la
// página juntada con el WebAssembly dentro; antes: otros <script>, que se
// ejecutan antes que ella (el de la plataforma de cursos, en un paquete);
// enLinea: los resúmenes de los <script> que la plantilla ya lleva en línea.
export function unSoloFichero({ plantilla, estilo, programa, pagina, antes = [], enLinea = [] }) {
  const resumenes = enLinea.map((r) => `'${r}'`);
  const etiquetaScript = (codigo, tipo = "") => {
    const texto = seguro(codigo);
    resumenes.push(`'sha256-${createHash("sha256").update(texto).digest("base64")}'`);
    return `<script${tipo}>${texto}</script>`;
  };
  const cuerpo = [
    etiquetaScript(programa),
    ...antes.map((codigo) => etiquetaScript(codigo)),
    etiquetaScript(pagina, ' type="module"'),
    "</body>",
  ].join("\n");
  // xterm.js pone en la página elementos <style> hechos al vuelo (colores,
  // medidas de la letra): no hay resumen posible para ellos. Ninguna
  // dirección de la red vale.
  const politica =
    `default-src 'none'; script-src ${resumenes.join(" ")} 'wasm-unsafe-eval'; ` +
    "style-src 'unsafe-inline'; img-src data:; base-uri 'none'; form-action 'none'";
  // Cada cambio, en su sitio, una vez: si la plantilla ya no lo lleva, para.
  const sola = [
    [/ *<link rel="manifest"[^>]*>\n/, ""],
    [/ *<link rel="preload"[^>]*>\n/, ""],
    ['<link rel="stylesheet" href="estilo.css">', () => `<style>${estilo}</style>`],
    // En un solo fichero no hay nada que pedir: los <script>, tras la página.
    [/ *<!-- El programa y la página[\s\S]*?<script type="module" src="pagina.js"><\/script>\n/, ""],
    ["</body>", () => cuerpo],
    [/content="default-src[^"]*"/, `content="${politica}"`],
  ].reduce((texto, [marca, valor]) => sustituir(texto, marca, valor), plantilla);
  // Nada de lo que se pediría por la red queda en ella.
  for (const pedido of [
    'src="bits16.js"',
    'src="primera.js"',
    'src="pagina.js"',
    'href="estilo.css"',
    'href="bits16.wasm"',
  ]) {
    if (sola.includes(pedido)) parar(`la página de un fichero aún pide ${pedido}`);
  }
  return sola;
}
