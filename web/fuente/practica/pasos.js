// «Paso a paso»: los pasos de una opción, hechos con lo que anotó el
// programa, para ir de lo tecleado al resultado sin que ninguno lo diga:
// el último paso lo da quien predice.
import { giroEquivalente } from "../comun/giro.js";
import { bucleDeLaMascara } from "../panel/explicacion_campo.js";
import { cuantos, cuentaEnPalabras, enPalabras, menos, unos } from "../comun/textos.js";

const Pesos = Array.from({ length: 16 }, (_, i) => 2 ** (15 - i)); // de la posición 16 a la 1

// Los primeros pesos que suman un valor, de mayor a menor, cada uno un
// paso, como mucho dos: solo mientras lo que queda tiene aún dos bits a 1 o
// más (lo que quedara con uno solo sería el último bit, dicho).
function primerosPesos(valor) {
  const pasos = [];
  let queda = valor;
  for (const [i, peso] of Pesos.entries()) {
    if (peso > queda) continue;
    if (pasos.length === 2 || unos(queda - peso) < 2) break;
    pasos.push(
      `De ${queda}, el peso mayor que cabe es ${peso}, el de la posición ${16 - i}: ese bit es 1, y quedan ${queda - peso}.`,
    );
    queda -= peso;
  }
  return pasos;
}

// Los bytes que cuentan en la opción 2 (los 16 últimos), del primero al
// último: el carácter del que es cada uno, su peso y lo que vale, como lo
// anotó el programa (valorDeCadaCaracter, el de peso 1 primero).
const codificador = new TextEncoder();
function bytesQueCuentan(a) {
  const bytes = [];
  for (const caracter of a.cadena ?? "") {
    const n = codificador.encode(caracter).length;
    for (let i = 0; i < n; ++i) bytes.push({ caracter, deVarios: n > 1 });
  }
  const cuentan = Math.min(a.caracteres, 16);
  // Una cadena que no era UTF-8 no se puede partir en sus caracteres: cada
  // byte, sin nombre.
  const deLaCadena = bytes.length === a.caracteres ? bytes.slice(-cuentan) : [];
  return Array.from({ length: cuentan }, (_, i) => {
    const k = cuentan - 1 - i;
    return { caracter: "?", deVarios: true, ...deLaCadena[i], peso: 2 ** k, valor: a.valorDeCadaCaracter[k] };
  });
}

// Lo que suma cada carácter que no es «0», uno a uno.
const sumandos = (bytes) =>
  bytes
    .filter((b) => b.valor !== 0)
    .map(({ caracter, deVarios, peso, valor }) =>
      valor === 1
        ? `Por ejemplo, el «1» que pesa ${peso} suma ${peso}.`
        : deVarios
          ? `Por ejemplo, el byte de «${caracter}» que pesa ${peso} vale su código con signo menos el de «0», ${menos(valor)}: por ${peso}, suma ${menos(valor * peso)}.`
          : `Por ejemplo, el «${caracter}» vale su código menos el de «0», ${menos(valor)}: por ${peso}, suma ${menos(valor * peso)}.`,
    );

const ejemplo = (lista) => (lista.length > 1 ? lista.slice(0, 1) : []);

// Lo que se hace con un valor en binario, sin hacerlo entero: los pesos, y
// como mucho los dos primeros pasos con el valor, nunca el último bit.
const LosPesos =
  "Las posiciones pesan, de la 16 a la 1: 32768, 16384, 8192, 4096, 2048, 1024, 512, 256, 128, 64, 32, 16, 8, 4, 2 y 1.";
const Siga =
  "Siga así con lo que queda: cada vez, el peso mayor que cabe es un bit a 1; los bits que no salen a 1 son 0.";

// Con N de 0 o menos, lo que hace el programa con Pos − N, que da la vuelta
// en 16 bits con signo: desplazar la máscara, si es de 0 a 15; si no, no la
// desplaza (sin decir qué toma entonces: eso lo piensa el estudiante).
function desplazamiento(a) {
  const resta = a.Pos - a.ancho;
  const dice =
    resta === a.bajada
      ? `Pos − N = ${menos(a.bajada)}`
      : `Pos − N da ${menos(resta)}, que en 16 bits con signo es ${menos(a.bajada)}`;
  return a.bajada >= 0 && a.bajada < 16
    ? `${dice}: la máscara se desplaza ${cuantos(a.bajada, "posición", "posiciones")} hacia arriba.`
    : `${dice}, y un desplazamiento así no cabe en los 16 bits: piense qué hace entonces el programa con la máscara.`;
}

const Opciones = {
  1: (a) => {
    // Si la pregunta no dice el valor que guarda el programa (en octal, en
    // hexadecimal o uno que no cabe), pasarlo es parte de lo que se pide:
    // los pasos dicen cómo, no cuánto da.
    const convertido = a.base === 8 || a.base === 16 || a.noCabia;
    const pasos = [
      ...(a.base === 8
        ? [
            "Empieza por 0 y sigue con cifras: se lee en octal, donde cada posición pesa 8 veces lo que la de su derecha. Páselo primero a decimal.",
          ]
        : []),
      ...(a.base === 16
        ? [
            "Lleva 0x delante: se lee en hexadecimal, donde cada posición pesa 16 veces lo que la de su derecha. Páselo primero a decimal.",
          ]
        : []),
      ...(a.noCabia
        ? [
            "No cabe en 16 bits (de 0 a 65535): el programa se queda con sus 16 bits menos significativos, en complemento a dos si es negativo.",
          ]
        : []),
      LosPesos,
    ];
    const dados = convertido ? [] : primerosPesos(a.valor);
    return [
      ...pasos,
      ...(dados.length === 0
        ? [
            "Busque el peso mayor que cabe en el número, si cabe alguno: ese bit es 1. Réstelo, y siga con lo que queda.",
          ]
        : dados),
      ...(dados.length > 0 ? [Siga] : []),
    ];
  },
  2: (a) => {
    const bytes = bytesQueCuentan(a);
    const unoPorByte = a.noAscii === 0;
    return [
      ...(a.caracteres > 16
        ? [
            unoPorByte
              ? `Solo cuentan los 16 últimos caracteres: ${cuantos(a.caracteres - 16, "el de delante no suma", "los de delante no suman")}.`
              : "Solo cuentan los 16 últimos bytes de la cadena.",
          ]
        : []),
      "El último carácter pesa 1; el penúltimo, 2; el antepenúltimo, 4, y así, cada uno el doble que el de su derecha.",
      ...(unoPorByte ? [] : ["Cada byte cuenta como un carácter: una letra con tilde o una ñ son dos bytes."]),
      "Un «0» no suma nada, y un «1» suma su peso; cualquier otro carácter vale su código menos el de «0», por su peso.",
      // Un sumando de ejemplo, el primero, si hay más: uno solo, o todos,
      // serían la suma.
      ...ejemplo(sumandos(bytes)),
      "Sume lo que suma cada carácter; de la suma quedan sus 16 bits menos significativos.",
    ];
  },
  3: (a) => [
    a.ancho >= 1
      ? `El campo tiene N = ${cuantos(a.ancho, "bit", "bits")} y su bit más alto está en la posición ${menos(a.Pos)}.`
      : `N = ${menos(a.ancho)} no es un ancho, pero el programa no lo comprueba: ${bucleDeLaMascara(a)}. ${desplazamiento(a)}`,
    // Sin bits tomados: con la posición por debajo de N, parte del campo
    // estaría en el valor, y se dice por qué no se toma.
    a.marcadosEnValor !== 0
      ? `La máscara toma ${unos(a.marcadosEnValor) === 1 ? "el bit" : "los bits"} de ${enPalabras(a.marcadosEnValor)} del valor; los demás quedan a 0.`
      : a.bajada < 0 && a.diferencia === a.bajada
        ? `La posición ${menos(a.Pos)} es menor que N = ${menos(a.ancho)}: el campo empezaría por debajo de la posición 1. Piense qué puede tomar el programa de un campo que no cabe por abajo.`
        : "Mire qué posiciones del campo caen dentro del valor, que solo tiene de la 1 a la 16: el programa solo puede tomar esas.",
    a.bajada === 0
      ? "El campo ya empieza en la posición 1: no hace falta bajarlo."
      : a.bajada > 0 && a.bajada < 16
        ? `Después se baja el campo ${a.bajada === 1 ? "1 posición" : `${a.bajada} posiciones`} a la derecha, hasta que empieza en la posición 1.`
        : "Lo que tome la máscara se baja después hasta la posición 1: piense qué queda entonces.",
  ],
  4: (a) => {
    if (a.cuenta === 0)
      return [
        "Rotar mueve cada bit tantas posiciones como dice la cuenta; el que sale por un lado entra por el otro.",
        "Aquí la cuenta es 0: piense cuántas posiciones se mueve cada bit.",
      ];
    // Con 16 o más, lo que queda tras las vueltas enteras, del lado de su signo.
    const vueltas = Math.abs(a.cuenta) >= 16;
    const { veces, izquierda } = giroEquivalente(a);
    const dice = (unPaso) =>
      veces === 1 || unPaso === a.resultado ? "" : ` da ${unPaso}, como muestra la pantalla del programa`;
    return [
      ...(a.N !== a.cuenta ? [`N vale ${a.N} sin signo; la rotación lo usa con signo: ${menos(a.cuenta)}.`] : []),
      `La cuenta ${menos(a.cuenta)} es rotar ${cuentaEnPalabras(a.cuenta)}.`,
      ...(vueltas && veces === 0
        ? [
            "Cada 16 posiciones son una vuelta entera, y esta cuenta da solo vueltas enteras: piense dónde acaba cada bit tras una vuelta entera.",
          ]
        : []),
      ...(vueltas && veces > 0
        ? [
            `Cada 16 posiciones son una vuelta entera: equivale a rotar ${cuentaEnPalabras(izquierda ? veces : -veces)}.`,
          ]
        : []),
      ...(veces === 0
        ? []
        : [
            // Con una sola posición, lo que da es la respuesta, y también con
            // un valor que se repite cada pocas posiciones: solo el cómo.
            izquierda
              ? `Una posición a la izquierda${dice(a.izquierda)}: el bit de la posición 16 sale y entra por la 1.`
              : `Una posición a la derecha${dice(a.derecha)}: el bit de la posición 1 sale y entra por la 16.`,
            ...(veces > 1 ? [`Repita ese paso hasta rotar ${veces} posiciones en total.`] : []),
          ]),
    ];
  },
  5: () => [
    "El espejo no cambia el valor de ningún bit: solo los pone en orden inverso.",
    ...Array.from(
      { length: 8 },
      (_, i) => `El bit de la posición ${16 - i} pasa a la ${i + 1}, y el de la ${i + 1}, a la ${16 - i}.`,
    ),
  ],
  6: (a) => [
    `El byte más significativo, el de las posiciones 16 a 9, vale ${a.byteAlto}.`,
    `El menos significativo, el de las posiciones 8 a 1, vale ${a.byteBajo}.`,
    `El intercambio baja el ${a.byteAlto} a las posiciones 8 a 1 y sube el ${a.byteBajo} a las 16 a 9.`,
  ],
};

// Los pasos de lo que anotó el programa, menos los últimos «menos» (en unos
// ejercicios, cada tarea de una opción ya vista da uno menos, desde el
// último hacia atrás, y al menos uno).
export function pasosDe(a, menos = 0) {
  const todos = Opciones[a.opcion](a);
  return todos.slice(0, Math.max(1, todos.length - menos));
}
