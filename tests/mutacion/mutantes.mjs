// Los mutantes de un fichero de C++: cada uno, un cambio pequeño en el
// código (nunca en un comentario, una cadena ni una línea del preprocesador)
// que una prueba debería notar.
//
// Sin analizar C++: los operadores binarios se reconocen por los blancos a
// sus dos lados, como los deja .clang-format, y así no se confunden con
// una plantilla (<...>), una referencia (T&) o un puntero (T*). Un mutante
// que no compila no cuenta: lo rechaza la propia construcción.

// El código con comentarios, cadenas y líneas del preprocesador en blanco,
// con el mismo largo: las posiciones valen en el original.
export function soloCodigo(texto) {
  const fuera = [...texto];
  let i = 0;
  const blanco = (desde, hasta) => {
    for (let k = desde; k < hasta; k++) if (fuera[k] !== "\n") fuera[k] = " ";
  };
  while (i < fuera.length) {
    const c = fuera[i];
    const inicioDeLinea = i === 0 || texto[i - 1] === "\n";
    if (inicioDeLinea && /^[ \t]*#/.test(texto.slice(i, texto.indexOf("\n", i)))) {
      // una directiva sigue en la línea siguiente tras una barra al final
      let fin = i;
      do fin = texto.indexOf("\n", fin + 1);
      while (fin > 0 && texto[fin - 1] === "\\");
      if (fin < 0) fin = texto.length;
      blanco(i, fin);
      i = fin;
    } else if (c === "/" && texto[i + 1] === "/") {
      const fin = texto.indexOf("\n", i);
      blanco(i, fin < 0 ? texto.length : fin);
      i = fin < 0 ? texto.length : fin;
    } else if (c === "/" && texto[i + 1] === "*") {
      const fin = texto.indexOf("*/", i + 2) + 2;
      blanco(i, fin);
      i = fin;
    } else if (c === '"' || (c === "'" && !/[0-9a-fA-F]/.test(texto[i - 1] ?? ""))) {
      let k = i + 1;
      while (texto[k] !== c) k += texto[k] === "\\" ? 2 : 1;
      blanco(i, k + 1);
      i = k + 1;
    } else {
      i++;
    }
  }
  return fuera.join("");
}

// Cada operador binario y lo que puede ser en su lugar.
const Binarios = {
  "==": ["!="],
  "!=": ["=="],
  "<": ["<=", ">="],
  "<=": ["<", ">"],
  ">": [">=", "<="],
  ">=": [">", "<"],
  "&&": ["||"],
  "||": ["&&"],
  "+": ["-"],
  "-": ["+"],
  "*": ["/"],
  "/": ["*"],
  "%": ["*"],
  "&": ["|"],
  "|": ["&"],
  "^": ["&"],
  "<<": [">>"],
  ">>": ["<<"],
  "+=": ["-="],
  "-=": ["+="],
  "|=": ["&="],
  "&=": ["|="],
  "^=": ["&="],
  "<<=": [">>="],
  ">>=": ["<<="],
};

const Operador = new RegExp(
  ` (${Object.keys(Binarios)
    .sort((a, b) => b.length - a.length)
    .map((o) => o.replace(/[|*+^]/g, "\\$&"))
    .join("|")}) `,
  "g",
);

// Los mutantes de texto: { desde, hasta, de, a, clase }.
export function mutantes(texto) {
  const codigo = soloCodigo(texto);
  const todos = [];
  const poner = (desde, de, a, clase) => todos.push({ desde, hasta: desde + de.length, de, a, clase });
  for (const m of codigo.matchAll(Operador)) {
    const op = m[1];
    for (const a of Binarios[op]) poner(m.index + 1, op, a, "operador");
  }
  // ! delante de una expresión (no !=)
  for (const m of codigo.matchAll(/!(?=[\w(])/g)) poner(m.index, "!", "", "negación");
  // ++ y -- junto a un nombre
  for (const m of codigo.matchAll(/(?<=\w)(\+\+|--)|(\+\+|--)(?=\w)/g)) {
    const op = m[0];
    poner(m.index, op, op === "++" ? "--" : "++", "incremento");
  }
  for (const m of codigo.matchAll(/\b(true|false)\b/g))
    poner(m.index, m[1], m[1] === "true" ? "false" : "true", "booleano");
  // los enteros: uno más y uno menos
  for (const m of codigo.matchAll(/(?<![\w.])(0[xX][0-9a-fA-F]+|\d+)([uU]?[lL]{0,2})(?![\w.])/g)) {
    const valor = Number(m[1]);
    const sufijo = m[2];
    poner(m.index, m[0], `${valor + 1}${sufijo}`, "constante");
    if (valor > 0) poner(m.index, m[0], `${valor - 1}${sufijo}`, "constante");
  }
  // una llamada sola en su línea, quitada
  for (const m of codigo.matchAll(/^([ \t]*)([A-Za-z_][\w:.>-]*\([^;]*\);)[ \t]*$/gm)) {
    if (/^(return|delete|throw)\b/.test(m[2])) continue;
    poner(m.index + m[1].length, m[2], "", "llamada quitada");
  }
  return todos.sort((x, y) => x.desde - y.desde);
}

function lineaDe(texto, posicion) {
  const inicio = texto.lastIndexOf("\n", posicion) + 1;
  const fin = texto.indexOf("\n", posicion);
  return texto.slice(inicio, fin < 0 ? texto.length : fin);
}

// Dónde está un mutante: su línea (desde 1), y su clave, que no cambia
// aunque el fichero gane o pierda líneas en otra parte: el texto de la
// línea, el cambio y el orden del cambio entre los iguales de esa línea.
export function dondeEsta(texto, mutante, todos) {
  const linea = texto.slice(0, mutante.desde).split("\n").length;
  const textoDeLaLinea = lineaDe(texto, mutante.desde).trim();
  const iguales = todos.filter(
    (otro) => otro.de === mutante.de && otro.a === mutante.a && lineaDe(texto, otro.desde).trim() === textoDeLaLinea,
  );
  const orden = iguales.indexOf(mutante) + 1;
  return { linea, clave: `${textoDeLaLinea}\t${mutante.de} → ${mutante.a || "(nada)"}\t${orden}` };
}

export function aplicar(texto, mutante) {
  return texto.slice(0, mutante.desde) + mutante.a + texto.slice(mutante.hasta);
}
