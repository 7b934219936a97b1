// La regla del tamaño del terminal, una sola para la primera pantalla del
// HTML (entradas/en_el_html.js la aplica antes de que se vea) y para el terminal
// (terminal.js): la letra y el alto de fila salen de la letra monoespaciada
// que tiene cada equipo, medida como la mide xterm.js, y no de una fórmula
// para una letra. Así nada se mueve al pasar de una al otro.
export const Columnas = 80;
export const Filas = 24;
// Como poco se ven las 12 filas de la pantalla más larga a 80 columnas.
export const FilasAlMenos = 12;
export const Familia = "monospace";
// La letra, entre estas dos; con letra grande (para proyectar), más grande.
const Letras = { normal: [15, 12], grande: [22, 16] };

let lienzo = null;
// Una «W» en un lienzo, como la mide xterm.js: su ancho y el alto de la letra.
function medirLetra(letra) {
  lienzo ??= new OffscreenCanvas(1, 1).getContext("2d");
  lienzo.font = `${letra}px ${Familia}`;
  const m = lienzo.measureText("W");
  return { ancho: m.width, alto: m.fontBoundingBoxAscent + m.fontBoundingBoxDescent };
}

// Lo que hace xterm.js con esa medida: cada fila, un número entero de
// píxeles del dispositivo, y la pantalla de 24 filas redondeada a px CSS;
// cada columna, el ancho de 80 redondeado igual.
function celda(letra, ppp) {
  const { ancho, alto } = medirLetra(letra);
  return {
    ancho: Math.round(ancho * Columnas) / Columnas,
    alto: Math.round((Math.ceil(alto * ppp) * Filas) / ppp) / Filas,
  };
}

// El ancho por dentro de la caja del terminal, en px enteros.
export function anchoPorDentro(caja) {
  const estilo = getComputedStyle(caja);
  return Math.floor(caja.clientWidth - parseFloat(estilo.paddingLeft) - parseFloat(estilo.paddingRight));
}

// La letra mayor con la que caben las 80 columnas en ese ancho o, si no
// caben con ninguna, la menor y las columnas que entren con ella; y el alto
// de una fila con esa letra.
export function medidas(ancho, { grande = false, ppp = 1 } = {}) {
  const [mayor, menor] = grande ? Letras.grande : Letras.normal;
  let letra = mayor;
  let c = celda(letra, ppp);
  while (letra > menor && Math.floor(ancho / c.ancho) < Columnas) c = celda(--letra, ppp);
  return { letra, fila: c.alto, columnas: Math.max(1, Math.min(Columnas, Math.floor(ancho / c.ancho))) };
}
