// La explicación de cada pantalla, hecha con lo que anota el programa: sus
// valores, los bits que marca y lo que hizo su entrada, y solo lo que es
// verdad para lo que acaba de hacer.
import { binarioEnGrupos, cuantos, cuentaEnPalabras, enPalabras, hex, menos, sumaDePesos, unos } from "./textos.js";

const queda =
  "Lo que tecleó después del número se queda en la entrada y contestará la próxima pregunta sin esperar a que teclee.";
const quedaDeAntes = "Aún queda algo de una línea anterior: contestará esta pregunta sin esperar a que teclee.";

// Cómo está la entrada para esta pantalla: fallida antes de empezarla,
// fallida en ella, acabada, o bien.
function entrada(a, inicio) {
  if (a.entradaTerminada) return "acabada";
  if (!a.entradaFallida) return "bien";
  return inicio && !inicio.entradaFallida ? "falla aquí" : "fallida";
}

const nota = {
  fallida:
    "La lectura de un número falló antes en esta ejecución, y la entrada queda fallida hasta el final: " +
    "ninguna opción espera ya nada. Las opciones 1, 3 y 4 siguen con los valores que tenían; la opción 2 lee " +
    "una cadena vacía y pone el valor actual a 0.",
  acabada:
    "La entrada se acabó (Ctrl-D): ninguna opción espera ya nada. Las opciones 1, 3 y 4 siguen con los valores " +
    "que tenían; la opción 2 lee una cadena vacía y pone el valor actual a 0.",
};

// Los párrafos de la explicación de la pantalla que se ve. inicio: la
// anotación con la que empezó esta opción; prediciendo: sin ejemplos
// resueltos al empezar una opción, que podrían ser la respuesta.
export function explicar(a, inicio = null, { prediciendo = false } = {}) {
  const v = `${a.valor} (${binarioEnGrupos(a.valor)}, ${hex(a.valor)})`;
  const estado = entrada(a, inicio);
  const textos = (explicaciones[a.opcion] ?? (() => []))(a, v, estado, prediciendo);
  if (estado === "fallida" || estado === "acabada") textos.push(nota[estado]);
  return textos;
}

const noEspera = {
  fallida: "La entrada ya está fallida: esta opción no espera nada.",
  acabada: "La entrada ya se acabó: esta opción no espera nada.",
};
const antesDeLeer = (a, estado) => [
  ...(estado in noEspera ? [noEspera[estado]] : []),
  ...(a.quedaEnLaLinea ? [quedaDeAntes] : []),
];
const noEmpiezaPorNumero = "Lo tecleado no empieza por un número: la entrada queda fallida hasta el final de la ejecución.";

const explicaciones = {
  0: (a, v) => [
    `El valor actual es ${v}. Arriba, sus 16 bits: a la izquierda el más significativo, en la posición 16, que ` +
      "pesa 32768; a la derecha el menos significativo, en la posición 1, que pesa 1. El valor es la suma de los " +
      `pesos de los bits que están a 1: ${sumaDePesos(a.valor)}.`,
    "Pulse una tecla del 1 al 6 para elegir una opción; cualquier otra tecla, también Intro o el espacio, termina " +
      "el programa.",
  ],
  1: (a, v, estado, prediciendo) => {
    if (!a.hecha && prediciendo) {
      return [
        "Teclee un número en decimal y pulse Intro: será el valor actual. El programa pide «0 al 65536», pero " +
          "guarda solo los 16 bits menos significativos del número.",
        "Un número que empieza por 0x se lee en hexadecimal, y uno que empieza por 0 y sigue con cifras, en octal.",
        ...antesDeLeer(a, estado),
      ];
    }
    if (!a.hecha) {
      return [
        "Teclee un número en decimal y pulse Intro: será el valor actual. El programa pide «0 al 65536», pero " +
          "guarda los 16 bits de abajo: de 0 a 65535 el número queda igual, 65536 da 0, 70000 da 4464 y −1 da 65535.",
        "Un número que empieza por 0x se lee en hexadecimal (0x1F vale 31) y uno que empieza por 0 y sigue con " +
          "cifras, en octal (017 vale 15). En 08, el 0 es el número y el 8 se queda para la pregunta siguiente.",
        ...antesDeLeer(a, estado),
      ];
    }
    if (estado === "falla aquí") return [`${noEmpiezaPorNumero} El valor actual sigue siendo ${v}.`];
    if (estado !== "bien") return [`No se leyó ningún número: el valor actual sigue siendo ${v}.`];
    return [
      `El valor actual es ahora ${v}.`,
      ...(a.base === 8 ? ["Empezaba por 0 y seguía con cifras: se leyó en octal."] : []),
      ...(a.base === 16 ? ["Empezaba por 0x: se leyó en hexadecimal."] : []),
      `Como suma de los pesos de sus bits a 1: ${sumaDePesos(a.valor)}. Debajo de cada grupo de cuatro bits, su cifra hexadecimal.`,
      ...(a.quedaEnLaLinea ? [queda] : []),
    ];
  },
  2: (a, v, estado, prediciendo) => {
    if (!a.hecha) {
      return [
        "Teclee dígitos binarios y pulse Intro. Cada carácter vale su código menos el código de «0»: «0» vale 0 y " +
          `«1» vale 1${prediciendo ? "; cualquier otro carácter también cuenta, con su valor" : ", pero «2» vale 2 y «a» vale 49"}. ` +
          "El último carácter pesa 1, el anterior 2, el anterior 4, y " +
          "así. El programa pide «máximo 16 dígitos», pero no lo comprueba: guarda hasta los 19 últimos caracteres, " +
          "y de ellos solo cuentan los 16 últimos.",
        ...(estado in noEspera ? ["La entrada ya no da nada: se leerá una cadena vacía y el valor actual pasará a ser 0."] : []),
        ...(a.quedaEnLaLinea ? [quedaDeAntes] : []),
      ];
    }
    if (estado !== "bien") return [`No se leyó nada: la cadena está vacía y el valor actual pasa a ser ${v}.`];
    return [
      `Se ${a.caracteres === 1 ? "leyó 1 carácter" : `leyeron ${a.caracteres} caracteres`}` +
        (a.caracteres > 16 ? ": solo cuentan los 16 últimos" : "") +
        `. El valor actual es ahora ${v}.`,
      `Como suma de los pesos de sus bits a 1: ${sumaDePesos(a.valor)}.`,
      ...(a.quedaEnLaLinea ? ["Lo que tecleó después de la cadena se queda en la entrada y contestará la próxima pregunta sin esperar."] : []),
    ];
  },
  3: (a, v, estado) => {
    if (!a.hecha) {
      return [
        `El valor actual, ${v}, está arriba. Se extraerá un campo de N bits: teclee N, el ancho, y luego la ` +
          "posición de su bit más alto. Las posiciones cuentan desde 1, el bit menos significativo, hasta 16, el " +
          "más significativo.",
        `Las opciones 3 y 4 comparten N: ahora vale ${a.N}, lo que dejó la última de las dos (0 si ninguna lo cambió).`,
        ...antesDeLeer(a, estado),
      ];
    }
    const textos = [];
    if (estado === "falla aquí") {
      textos.push(`${noEmpiezaPorNumero} La opción sigue con lo que ya tenía: N = ${a.N} y la posición ${a.Pos}.`);
    }
    if (a.N !== a.ancho) textos.push(`N se guarda sin signo, ${a.N}; como ancho, con signo, vale ${menos(a.ancho)}.`);
    const bits = unos(a.marcadosEnValor);
    if (bits === 0) {
      textos.push(
        a.bajada < 0
          ? `La posición ${a.Pos} es menor que N = ${menos(a.ancho)}: el campo empezaría por debajo de la posición 1, y no hay campo. El resultado es 0.`
          : `Con N = ${menos(a.ancho)} y la posición ${a.Pos}, el campo quedaría por encima de la posición 16, y no hay campo. El resultado es 0.`,
      );
    } else {
      const donde = bits === 1 ? `está en ${enPalabras(a.marcadosEnValor)}` : `ocupa ${enPalabras(a.marcadosEnValor)}`;
      textos.push(
        `El campo ${donde} del valor, ${bits === 1 ? "marcada" : "marcadas"} arriba. ` +
          (a.bajada === 0
            ? "Ya empieza en la posición 1"
            : `Baja ${cuantos(a.bajada, "posición", "posiciones")} a la derecha, hasta empezar en la posición 1`) +
          `: el campo vale ${a.resultado} (${binarioEnGrupos(a.resultado)}).`,
      );
      if (bits !== a.ancho) {
        textos.push(
          a.ancho < 1
            ? `El programa no comprueba N: su máscara empieza con un bit y añade N − 1 más, así que con N = ${menos(a.ancho)} toma un solo bit, el de ${enPalabras(a.marcadosEnValor)}.`
            : `El programa no comprueba N: de una máscara de ${cuantos(a.ancho, "bit", "bits")}, dentro de los 16 del valor quedan ${cuantos(bits, "bit", "bits")}.`,
        );
      }
    }
    textos.push("El valor actual no cambia.");
    if (a.quedaEnLaLinea) textos.push(queda);
    return textos;
  },
  4: (a, v, estado) => {
    if (!a.hecha) {
      return [
        `El valor actual, ${v}, y debajo, en la pantalla, rotado un lugar a la izquierda y un lugar a la derecha: ` +
          "el bit que sale por un extremo entra por el otro. La pantalla dice «Se rota un bit», pero se mueven los " +
          "16, cada uno un lugar.",
        "Teclee cuántos lugares rotar: positivo, a la izquierda; negativo, a la derecha. La cuenta se guarda en N, " +
          `el mismo que el ancho de la opción 3 (ahora vale ${a.N}), y la rotación la toma con signo: de 32768 a ` +
          "65535 son cuentas negativas (40000 es −25536).",
        ...antesDeLeer(a, estado),
      ];
    }
    const textos = [];
    if (estado === "falla aquí") {
      textos.push(`${noEmpiezaPorNumero} La rotación sigue con la cuenta que ya tenía N, ${a.N}.`);
    }
    if (a.N !== a.cuenta) {
      textos.push(`N vale ${a.N} sin signo; con signo es ${menos(a.cuenta)}, y así lo usa la rotación: ${cuentaEnPalabras(a.cuenta)}.`);
    }
    if (a.cuenta === 0) {
      textos.push(`La cuenta es 0: el valor queda sin rotar, ${a.resultado} (${binarioEnGrupos(a.resultado)}).`);
    } else {
      textos.push(`El valor ${a.valor} rotado ${cuentaEnPalabras(a.cuenta)} da ${a.resultado} (${binarioEnGrupos(a.resultado)}).`);
      if (Math.abs(a.cuenta) >= 16) {
        textos.push(
          a.giroALaIzquierda === 0
            ? "Cada 16 lugares son una vuelta entera: esta cuenta da vueltas enteras y deja cada bit en su sitio."
            : `Cada 16 lugares son una vuelta entera: esta cuenta equivale a rotar ${cuantos(a.giroALaIzquierda, "lugar", "lugares")} a la izquierda.`,
        );
      }
      if (a.marcadosEnValor !== 0) {
        textos.push(
          `Todos los bits se mueven. Los marcados (${enPalabras(a.marcadosEnValor)}) salen por un extremo y entran ` +
            "por el otro; cada celda de una fila rotada dice de qué posición viene su bit.",
        );
      }
    }
    textos.push(`La cuenta queda en N (${a.N}), el mismo N que el ancho de la opción 3. El valor actual no cambia.`);
    if (a.quedaEnLaLinea) textos.push(queda);
    return textos;
  },
  5: (a, v) => {
    if (!a.hecha) return [`El valor actual es ${v}.`];
    const n = unos(a.valor);
    return [
      `Los 16 bits de ${a.valor} en orden inverso, como en un espejo: el de la posición 16 pasa a la 1, el de la ` +
        `15 a la 2, y así; cada celda del espejo dice de qué posición viene su bit. Da ${a.resultado} (${binarioEnGrupos(a.resultado)}).`,
      "El menú dice «se invierten», pero ningún bit se complementa: " +
        (n === 0 ? "no hay ningún uno, y el resultado es 0." : n === 1 ? "el único uno sigue siendo uno, en otro sitio." : `los ${n} unos siguen siendo unos, solo cambian de sitio.`) +
        " El valor actual no cambia.",
    ];
  },
  6: (a, v) => {
    if (!a.hecha) return [`El valor actual es ${v}.`];
    return [
      `Los 16 bits son dos bytes: el más significativo (posiciones 16 a 9) vale ${a.byteAlto} y el menos ` +
        `significativo (posiciones 8 a 1) vale ${a.byteBajo}. La pantalla muestra cada uno como un valor de 16 bits: ` +
        "el más significativo, bajado a las posiciones 8 a 1, y los dos con ocho ceros delante.",
      `El intercambio pone cada byte en el sitio del otro: ${a.resultado} (${binarioEnGrupos(a.resultado)}). El valor actual no cambia.`,
    ];
  },
};
