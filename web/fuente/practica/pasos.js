// «Paso a paso»: los pasos de una opción, hechos con lo que anotó el
// programa, para ir de lo tecleado al resultado sin que ninguno lo diga:
// el último paso lo da quien predice.
import { cuentaEnPalabras, enPalabras, menos } from "../comun/textos.js";

const Pesos = Array.from({ length: 16 }, (_, i) => 2 ** (15 - i)); // de la posición 16 a la 1

// Los pesos que suman un valor, de mayor a menor: cada uno, un paso.
function pesosQueSuman(valor) {
  const pasos = [];
  let queda = valor;
  for (const [i, peso] of Pesos.entries()) {
    if (peso > queda) continue;
    const p = 16 - i;
    pasos.push(
      `De ${queda}, el peso mayor que cabe es ${peso}, el de la posición ${p}: ese bit es 1, y quedan ${queda - peso}.`,
    );
    queda -= peso;
  }
  return pasos;
}

const Opciones = {
  1: (a) => [
    ...(a.base === 8
      ? ["Empieza por 0 y sigue con cifras: se lee en octal, donde cada cifra vale 8 veces la de su derecha."]
      : []),
    ...(a.base === 16
      ? ["Lleva 0x delante: se lee en hexadecimal, donde cada cifra vale 16 veces la de su derecha."]
      : []),
    ...(a.noCabia
      ? [
          "No cabe en 16 bits (de 0 a 65535): el programa se queda con sus 16 bits menos significativos, en complemento a dos si es negativo.",
        ]
      : []),
    "Las posiciones pesan, de la 16 a la 1: 32768, 16384, 8192, 4096, 2048, 1024, 512, 256, 128, 64, 32, 16, 8, 4, 2 y 1.",
    ...pesosQueSuman(a.valor),
    "Los bits que no han salido a 1 son 0.",
  ],
  2: (a) => {
    const cadena = a.cadena ?? "";
    const cuentan = [...cadena].slice(-16);
    return [
      ...(cadena.length > 16 ? [`Solo cuentan los 16 últimos caracteres: «${cuentan.join("")}».`] : []),
      "El último carácter pesa 1; el penúltimo, 2; el antepenúltimo, 4, y así, cada uno el doble que el de su derecha.",
      ...cuentan
        .map((c, i) => [c, 2 ** (cuentan.length - 1 - i)])
        .filter(([c]) => c !== "0")
        .map(([c, peso]) =>
          c === "1"
            ? `El «1» que pesa ${peso} suma ${peso}.`
            : `El «${c}» vale su código ASCII menos el de «0», ${c.charCodeAt(0) - 48}: por ${peso}, suma ${(c.charCodeAt(0) - 48) * peso}.`,
        ),
      "Sume lo que suma cada carácter; de la suma quedan sus 16 bits menos significativos.",
    ];
  },
  3: (a) => [
    `El campo tiene N = ${menos(a.ancho)} bits y su bit más alto está en la posición ${menos(a.Pos)}.`,
    // Sin bits tomados: con la posición por debajo de N, parte del campo
    // estaría en el valor, y se dice por qué no se toma.
    a.marcadosEnValor !== 0
      ? `La máscara toma los bits de ${enPalabras(a.marcadosEnValor)} del valor; los demás quedan a 0.`
      : a.bajada < 0 && a.diferencia === a.bajada
        ? `La posición ${menos(a.Pos)} es menor que N = ${menos(a.ancho)}: el campo empezaría por debajo de la posición 1, y el programa no toma ningún bit del valor.`
        : "Ese campo no tiene ningún bit dentro del valor.",
    a.bajada >= 0 && a.bajada < 16
      ? `Después se baja el campo ${a.bajada === 1 ? "1 posición" : `${a.bajada} posiciones`} a la derecha, hasta que empieza en la posición 1.`
      : "Sin campo, no hay nada que bajar.",
  ],
  4: (a) => {
    if (a.cuenta === 0) return ["La cuenta es 0: no se rota, y cada bit queda en su sitio."];
    // Con 16 o más, lo que queda tras las vueltas enteras, a la izquierda.
    const vueltas = Math.abs(a.cuenta) >= 16;
    const izquierda = vueltas || a.cuenta > 0;
    const veces = vueltas ? a.giroALaIzquierda : Math.abs(a.cuenta);
    return [
      ...(a.N !== a.cuenta ? [`N vale ${a.N} sin signo; la rotación lo usa con signo: ${menos(a.cuenta)}.`] : []),
      `La cuenta ${menos(a.cuenta)} es rotar ${cuentaEnPalabras(a.cuenta)}.`,
      ...(vueltas && veces === 0
        ? [
            "Cada 16 posiciones son una vuelta entera, y esta cuenta da solo vueltas enteras: cada bit queda en su sitio.",
          ]
        : []),
      ...(vueltas && veces > 0
        ? [
            `Cada 16 posiciones son una vuelta entera: equivale a rotar ${veces === 1 ? "1 posición" : `${veces} posiciones`} a la izquierda.`,
          ]
        : []),
      ...(veces === 0
        ? []
        : [
            izquierda
              ? `Una posición a la izquierda da ${a.izquierda}, como muestra su fila en el panel: el bit de la posición 16 sale y entra por la 1.`
              : `Una posición a la derecha da ${a.derecha}, como muestra su fila en el panel: el bit de la posición 1 sale y entra por la 16.`,
            `Repita ese paso hasta rotar ${veces === 1 ? "1 posición" : `${veces} posiciones`} en total.`,
          ]),
    ];
  },
  5: () => [
    "El espejo no cambia ningún bit de valor: solo los pone en orden inverso.",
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
