// La explicación de la opción 3, extraer N bits desde una posición: antes
// de leer, entre sus dos lecturas y con el campo extraído.
import {
  antesDeLeer,
  deAntes,
  enLaLineaDeN,
  fallo,
  motivoDelFallo,
  posicionEnLaLineaDeN,
  queda,
  tecleado,
} from "./lecturas.js";
import { binarioEnGrupos, cuantos, enPalabras, menos, unos } from "../comun/textos.js";

// Lo que se teclea en la opción, y quién lo teclea.
const posicionDelCampo =
  "la posición del bit más alto del campo: las posiciones cuentan desde 1, el bit menos significativo, hasta " +
  "16, el más significativo.";

const sinSigno = (a) =>
  a.N !== a.ancho ? [`N se guarda sin signo, ${a.N}; como ancho, con signo, vale ${menos(a.ancho)}.`] : [];

// Entre las dos lecturas: lo tecleado como N y lo que guarda, si no cabe.
const comoSeGuardaN = (a) =>
  a.noCabia
    ? [
        `${tecleado(a)} no cabe en 16 bits sin signo (de 0 a 65535): N guarda sus 16 bits menos significativos, ${a.N}` +
          (a.N !== a.ancho ? `, y como ancho, con signo, vale ${menos(a.ancho)}.` : "."),
      ]
    : sinSigno(a);

// Antes de la primera lectura, y entre las dos: N ya se tecleó.
function alEmpezar(a, { v, estado, tanda }) {
  if (a.numeroLeido) {
    // Si N vino de una línea anterior no se tecleó aquí, y si queda algo
    // en la línea, eso contesta la posición: no hay que teclearla. En unos
    // ejercicios lo teclea todo la página.
    const n = a.deLoDeAntes
      ? `N = ${menos(a.ancho)}: aquí usted no tecleó nada; contestó lo que quedaba de una línea anterior.`
      : `${tanda ? "La página ha tecleado" : "Ha tecleado"} N = ${tecleado(a)}.`;
    const posicion = a.quedaEnLaLinea
      ? `Lo que ${a.deLoDeAntes ? "quedaba" : "tecleó"} después de N se queda en la entrada y contestará la posición sin esperar.`
      : tanda
        ? `Ahora la página teclea ${posicionDelCampo}`
        : `Ahora teclee ${posicionDelCampo}`;
    return [`${n} ${posicion}`, ...(a.deLoDeAntes ? sinSigno(a) : comoSeGuardaN(a))];
  }
  if (fallo(a)) return [motivoDelFallo(a), `La opción sigue con el N que ya tenía, ${a.N}, y no esperará la posición.`];
  return [
    `El valor actual, ${v}, está arriba. Se extraerá un campo de N bits: ${tanda ? "la página teclea" : "teclee"} N, el ancho, y luego la ` +
      "posición de su bit más alto. Las posiciones cuentan desde 1, el bit menos significativo, hasta 16, el " +
      "más significativo.",
    `Las opciones 3 y 4 comparten N: ahora vale ${a.N}, lo que dejó la última de las dos (0 si ninguna lo cambió).`,
    ...antesDeLeer(a, estado),
  ];
}

// Las vueltas del bucle que hace la máscara, con N de 0 o menos: ninguna,
// salvo con −32768, cuyo N − 1 da la vuelta en 16 bits.
export function bucleDeLaMascara(a) {
  const bucle = "su máscara tiene un bit, y otro más por cada vuelta de un bucle que da N − 1 vueltas";
  if (a.ancho === -32768)
    return `${bucle}; con N = −32768, N − 1 da la vuelta en 16 bits y vale 32767, y la máscara se llena con los 16 bits`;
  return `${bucle}; con N = ${menos(a.ancho)} no da ninguna, y la máscara tiene un solo bit`;
}

// Por qué el campo no tiene los N bits que se pidieron.
function menosBits(a, bits) {
  if (a.ancho < 1) {
    return (
      `El programa no comprueba N: ${bucleDeLaMascara(a)}. Se desplaza Pos − N = ${menos(a.bajada)} ` +
      `${a.bajada === 1 ? "posición" : "posiciones"} hacia arriba, y toma ${bits === 1 ? "el bit" : "los bits"} de ` +
      `${enPalabras(a.marcadosEnValor)}.`
    );
  }
  const dentro = `${bits === 1 ? `el de ${enPalabras(a.marcadosEnValor)}, está` : `los de ${enPalabras(a.marcadosEnValor)}, están`} en el valor`;
  if (a.Pos > 16) {
    return (
      `El programa no comprueba la posición: el campo acabaría en la posición ${a.Pos}, por encima de la 16, y solo ` +
      `${bits} de sus ${cuantos(a.ancho, "bit", "bits")}, ${dentro}.`
    );
  }
  return (
    `El programa no comprueba N: un campo de ${cuantos(a.ancho, "bit", "bits")} no cabe en los 16 del valor; ` +
    `la máscara tiene como mucho 16 bits, y solo ${bits} de ellos, ${dentro}.`
  );
}

export function explicarCampo(a, c) {
  if (!a.hecha) return alEmpezar(a, c);
  const { estado, entre } = c;
  const textos = [];
  if (estado === "falla aquí") {
    // Falló N (y la posición ya no se leyó) o, con N recién leído, la posición.
    if (entre && fallo(entre)) {
      textos.push(
        `${motivoDelFallo(entre)} La opción sigue con lo que ya tenía: N = ${a.N} y la posición ${menos(a.Pos)}.`,
      );
    } else if (fallo(a)) {
      textos.push(
        `${motivoDelFallo(a)} N = ${menos(a.ancho)} se acaba de teclear; la posición sigue con la que ya tenía, ${menos(a.Pos)}.`,
      );
    }
  } else if (a.numeroLeido && a.deLoDeAntes) {
    textos.push(posicionEnLaLineaDeN(a, entre) ? enLaLineaDeN(a) : deAntes);
  }
  textos.push(...sinSigno(a));
  // La posición recién tecleada, si el programa no la guarda tal cual.
  if (estado !== "falla aquí" && a.numeroLeido && (a.numeroEnorme || a.numeroTecleado !== a.Pos)) {
    textos.push(
      `Ha tecleado la posición ${tecleado(a)}; el programa la guarda en 16 bits con signo (de −32768 a 32767): ${menos(a.Pos)}.`,
    );
  }
  const bits = unos(a.marcadosEnValor);
  if (a.diferencia !== a.bajada) {
    textos.push(
      `Pos − N = ${menos(a.Pos)} − (${menos(a.ancho)}) = ${menos(a.diferencia)}, que no cabe en 16 bits con signo ` +
        `(de −32768 a 32767): da la vuelta y queda en ${menos(a.bajada)}.`,
    );
  }
  if (bits === 0) {
    if (a.diferencia !== a.bajada) textos.push("Con ese desplazamiento no hay campo, y el resultado es 0.");
    else if (a.bajada < 0) {
      textos.push(
        `La posición ${menos(a.Pos)} es menor que N = ${menos(a.ancho)}: el campo empezaría por debajo de la posición 1, y no hay campo. El resultado es 0.`,
      );
    } else {
      textos.push(
        `Con N = ${menos(a.ancho)} y la posición ${menos(a.Pos)}, el campo quedaría por encima de la posición 16, y no hay campo. El resultado es 0.`,
      );
    }
  } else {
    const donde = bits === 1 ? `está en ${enPalabras(a.marcadosEnValor)}` : `ocupa ${enPalabras(a.marcadosEnValor)}`;
    textos.push(
      `El campo ${donde} del valor, ${bits === 1 ? "marcada" : "marcadas"} arriba. ` +
        (a.bajada === 0
          ? "Ya empieza en la posición 1"
          : `Se desplaza ${cuantos(a.bajada, "posición", "posiciones")} a la derecha, hasta empezar en la posición 1`) +
        `: el campo vale ${a.resultado} (${binarioEnGrupos(a.resultado)}).`,
    );
    if (bits !== a.ancho) textos.push(menosBits(a, bits));
  }
  textos.push("El valor actual no cambia.");
  if (a.quedaEnLaLinea) textos.push(queda);
  return textos;
}
