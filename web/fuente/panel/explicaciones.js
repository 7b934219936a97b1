// La explicación de cada pantalla, hecha con lo que anota el programa: sus
// valores, los bits que marca y lo que hizo su entrada, y solo lo que es
// verdad para lo que acaba de hacer. Las opciones 3 y 4, en sus ficheros.
import { explicarCampo } from "./explicacion_campo.js";
import { explicarRotacion } from "./explicacion_rotacion.js";
import { antesDeLeer, deAntes, noEspera, pulse, queda, quedaDeAntes, teclee, tecleado, trasLeer } from "./lecturas.js";
import { binarioEnGrupos, hex, sumaDePesos, sumaEnFrase, unos } from "../comun/textos.js";

// Cómo está la entrada para esta pantalla: fallida antes de empezarla,
// fallida en ella, acabada, o bien.
function entrada(a, inicio) {
  if (a.entradaTerminada) return "acabada";
  if (!a.entradaFallida) return "bien";
  return inicio && !inicio.entradaFallida ? "falla aquí" : "fallida";
}

const nota = {
  fallida:
    "Una lectura de número falló antes en esta ejecución, y la entrada quedó bloqueada: ninguna opción espera ya " +
    "nada. Las opciones 1, 3 y 4 siguen con los valores que tenían; la opción 2 lee una cadena vacía y pone el " +
    "valor actual a 0.",
  acabada:
    "La entrada se acabó (Ctrl-D): ninguna opción espera ya nada. Las opciones 1, 3 y 4 siguen con los valores " +
    "que tenían; la opción 2 lee una cadena vacía y pone el valor actual a 0.",
};

// Los párrafos de la explicación de la pantalla que se ve. contexto: inicio,
// la anotación con la que empezó esta opción; entre, la de entre sus dos
// lecturas (opción 3); prediciendo, sin ejemplos resueltos al empezar una
// opción, que podrían ser la respuesta; tanda, en unos ejercicios:
// "tecleando", la página teclea la tarea; "siguiente", se espera a
// «Siguiente ejercicio»; null, sin ejercicios.
export function explicar(a, { inicio = null, entre = null, prediciendo = false, tanda = null } = {}) {
  const v = `${a.valor} (${binarioEnGrupos(a.valor)}, ${hex(a.valor)})`;
  const estado = entrada(a, inicio);
  const c = { v, estado, inicio, entre, prediciendo, tanda };
  const textos = explicaciones[a.opcion](a, c);
  if (estado === "fallida" || estado === "acabada") textos.push(nota[estado]);
  return textos;
}

// «…que están a 1» y la suma, en la misma frase; sin bits o con uno
// solo, en otra.
function conSuma(valor) {
  const suma = sumaDePesos(valor);
  return suma.endsWith(".") ? `. ${suma}` : `: ${suma}.`;
}

// En el menú, durante unos ejercicios: las teclas del estudiante no llegan.
const EnLaTandaTeclea = "La página teclea la tarea en el programa: en seguida podrá predecir el resultado.";
const EnLaTandaSiguiente =
  "Pulse «Siguiente ejercicio» para seguir: la página teclea cada tarea en el programa, y aquí las teclas no le llegan.";

// Lo que se dice mientras se espera una predicción: el programa ya leyó su
// entrada y tiene el resultado, que la página retiene. Sin decir cuál es.
const SeRetiene = {
  1: ["ha leído el número", "tiene sus 16 bits", "los"],
  2: ["ha leído la cadena", "tiene su valor en decimal", "lo"],
  3: ["ha leído N y la posición", "tiene el campo", "lo"],
  4: ["ha leído la cuenta", "tiene el valor rotado", "lo"],
  5: [null, "tiene los 16 bits en espejo", "los"],
  6: [null, "tiene el valor con los dos bytes intercambiados", "lo"],
};
export function mientrasSePredice(a, { enEjercicios = false } = {}) {
  const [leido, tiene, pronombre] = SeRetiene[a.opcion];
  const quien = enEjercicios ? " que tecleó la página" : "";
  return [
    `El programa ya ${leido ? `${leido}${quien} y ` : ""}${tiene}, pero la página aún no ${pronombre} deja ver. Prediga el ` +
      "resultado y pulse «Comprobar»: hasta entonces, el programa espera y las teclas no le llegan.",
    ...(a.opcion <= 2 ? ["La fila de arriba sigue con el valor de antes: el nuevo se verá al comprobar."] : []),
  ];
}

const explicaciones = {
  0: (a, { v, tanda }) => [
    `El valor actual es ${v}. Arriba, sus 16 bits: a la izquierda el más significativo, en la posición 16, que ` +
      "pesa 32768; a la derecha el menos significativo, en la posición 1, que pesa 1. El valor es la suma de los " +
      `pesos de los bits que están a 1${conSuma(a.valor)}`,
    ...(tanda === null
      ? [
          "Pulse una tecla del 1 al 6 para elegir una opción; cualquier otra tecla, también Intro o el espacio, " +
            "termina el programa.",
        ]
      : [tanda === "tecleando" ? EnLaTandaTeclea : EnLaTandaSiguiente]),
  ],
  1: (a, { v, estado, prediciendo, tanda }) => {
    if (!a.hecha) {
      return [
        `${teclee(tanda, "un número en decimal")} y ${pulse(tanda)} Intro: será el valor actual. El programa pide «0 al 65536», pero ` +
          "guarda solo los 16 bits menos significativos del número" +
          (prediciendo ? "." : ": de 0 a 65535 el número queda igual, 65536 da 0, 70000 da 4464 y −1 da 65535."),
        "Un número que empieza por 0x se lee en hexadecimal" +
          (prediciendo
            ? ", y uno que empieza por 0 y sigue con cifras, en octal, que solo tiene las cifras de 0 a 7."
            : " (0x1F vale 31), y uno que empieza por 0 y sigue con cifras, en octal, que solo tiene las cifras " +
              "de 0 a 7 (017 vale 15). En 08, el 0 es el número y el 8 se queda para la pregunta siguiente."),
        ...antesDeLeer(a, estado),
      ];
    }
    if (estado === "falla aquí") return [...trasLeer(a, estado), `El valor actual sigue siendo ${v}.`];
    // Con la entrada acabada justo tras el número (Ctrl-D tras sus cifras),
    // el número se leyó.
    const leido = estado === "bien" || (estado === "acabada" && a.numeroLeido);
    if (!leido) return [`No se leyó ningún número: el valor actual sigue siendo ${v}.`];
    return [
      ...(estado === "acabada" ? ["Se leyó el número, y después la entrada se acabó (Ctrl-D)."] : []),
      ...trasLeer(a, estado),
      `El valor actual es ahora ${v}.`,
      ...(a.base === 8
        ? ["Empezaba por 0 y seguía con cifras: se leyó en octal, donde solo valen las cifras de 0 a 7."]
        : []),
      ...(a.base === 16 ? ["Llevaba el prefijo 0x (o 0X): se leyó en hexadecimal."] : []),
      ...(a.noCabia
        ? [
            a.negativo
              ? `El número tecleado, ${tecleado(a)}, es negativo: el programa guarda sus 16 bits en complemento a dos, que sin signo valen ${a.valor}.`
              : `El número tecleado, ${tecleado(a)}, no cabe en 16 bits (de 0 a 65535): el programa se queda con sus 16 bits menos significativos, que valen ${a.valor}.`,
          ]
        : []),
      `${sumaEnFrase(a.valor)} Debajo de cada grupo de cuatro bits está su cifra hexadecimal.`,
      ...(a.quedaEnLaLinea ? [queda] : []),
    ];
  },
  2: (a, { v, estado, prediciendo, tanda }) => {
    if (!a.hecha) {
      return [
        `${teclee(tanda, "dígitos binarios")} y ${pulse(tanda)} Intro. Cada carácter vale su código menos el de «0»: ` +
          `«0» vale 0 y «1» vale 1${prediciendo ? "; cualquier otro carácter también cuenta, con su valor" : ", pero «2» vale 2 y «a» vale 49"}. ` +
          "El último carácter pesa 1; el penúltimo, 2; el antepenúltimo, 4, y así. El programa pide «maximo 16 " +
          "Digitos», pero no lo comprueba: guarda hasta los 19 últimos caracteres, y de ellos solo cuentan los 16 últimos.",
        ...(estado in noEspera
          ? [`${noEspera[estado]} Se leerá una cadena vacía y el valor actual pasará a ser 0.`]
          : []),
        ...(a.quedaEnLaLinea ? [quedaDeAntes] : []),
      ];
    }
    // Con la entrada acabada justo tras la cadena, la cadena se leyó.
    const leida = estado === "bien" || (estado === "acabada" && a.caracteres > 0);
    if (!leida) return [`No se leyó nada: la cadena está vacía y el valor actual pasa a ser ${v}.`];
    return [
      ...(estado === "acabada" ? ["Se leyó la cadena, y después la entrada se acabó (Ctrl-D)."] : []),
      ...(a.deLoDeAntes ? [deAntes] : []),
      `${leidos(a)} El valor actual es ahora ${v}.`,
      ...(a.noBinarios > 0
        ? [
            `${a.noBinarios === 1 ? "Uno de los caracteres que cuentan no es" : `${a.noBinarios} de los caracteres que cuentan no son`} ` +
              "ni 0 ni 1: cada carácter vale su código menos el de «0», multiplicado por su peso, y de la suma " +
              "quedan los 16 bits menos significativos.",
          ]
        : []),
      sumaEnFrase(a.valor),
      ...(a.quedaEnLaLinea
        ? ["Lo que tecleó después de la cadena se queda en la entrada y contestará la próxima pregunta sin esperar."]
        : []),
    ];
  },
  3: (a, c) => explicarCampo(a, c),
  4: (a, c) => explicarRotacion(a, c),
  5: (a, { v }) => {
    if (!a.hecha) return [`El valor actual es ${v}.`];
    const n = unos(a.valor);
    const igual = a.resultado === a.valor;
    let cambio = `los ${n} unos siguen siendo unos, solo cambian de sitio.`;
    if (n === 0) cambio = "no hay ningún 1, y el resultado es 0.";
    else if (n === 1) cambio = "el único 1 sigue siendo 1, en otro sitio.";
    else if (igual)
      cambio = `los ${n} unos siguen siendo unos, y este valor se lee igual en los dos sentidos: el resultado es el mismo valor.`;
    return [
      `Los 16 bits de ${a.valor} en orden inverso, como en un espejo: el de la posición 16 pasa a la 1, el de la ` +
        `15 a la 2, y así; cada celda del espejo dice de qué posición viene su bit. Da ${a.resultado} (${binarioEnGrupos(a.resultado)}).`,
      `El menú dice «Se invierten todos los bits», pero ningún bit cambia de valor (ningún 0 pasa a 1 ni 1 a 0): ${cambio} El valor actual no cambia.`,
    ];
  },
  6: (a, { v }) => {
    if (!a.hecha) return [`El valor actual es ${v}.`];
    return [
      `Los 16 bits son dos bytes: el más significativo (posiciones 16 a 9) vale ${a.byteAlto} y el menos ` +
        `significativo (posiciones 8 a 1) vale ${a.byteBajo}. La pantalla muestra cada uno como un valor de 16 bits: ` +
        "el más significativo, desplazado a las posiciones 8 a 1, y los dos con ocho ceros delante.",
      `El intercambio pone cada byte en el sitio del otro: ${a.resultado} (${binarioEnGrupos(a.resultado)}). El valor actual no cambia.`,
    ];
  },
};

// Cuántos caracteres tuvo la palabra de la opción 2 y cuántos guardó.
function leidos(a) {
  const n = a.tecleados;
  let texto = n === 1 ? "Se leyó 1 carácter." : `Se leyeron ${n} caracteres.`;
  if (n > a.caracteres) texto = `Se teclearon ${n} caracteres.`;
  if (a.noAscii > 0) {
    texto =
      `La cadena ocupa ${n} bytes, y cada byte cuenta como un carácter: ${a.noAscii} de ellos son ` +
      "de letras con tilde, ñ u otros caracteres que no son ASCII (ocupan dos bytes o más), con un código negativo.";
  }
  if (n > a.caracteres)
    return `${texto} El programa guarda los ${a.caracteres} últimos, y de ellos solo cuentan los 16 últimos.`;
  return a.caracteres > 16 ? `${texto} Solo cuentan los 16 últimos.` : texto;
}
