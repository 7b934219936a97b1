// La explicación de la opción 4, rotar: antes de leer la cuenta y con el
// valor rotado.
import { giroEquivalente } from "../comun/giro.js";
import { antesDeLeer, queda, teclee, tecleado, trasLeer } from "./lecturas.js";
import { binarioEnGrupos, cuentaEnPalabras, enPalabras, menos } from "../comun/textos.js";

function alEmpezar(a, { v, estado, prediciendo, tanda }) {
  return [
    `Arriba está el valor actual, ${v}. Debajo, en la pantalla, el programa lo muestra rotado una posición a la ` +
      "izquierda y una posición a la derecha: el bit que sale por un extremo entra por el otro. La pantalla dice " +
      "«Se rota un bit», pero se mueven los 16, cada uno una posición.",
    `${teclee(tanda, "cuántas posiciones rotar")}: positivo, a la izquierda; negativo, a la derecha. La cuenta se guarda en N, ` +
      `el mismo que el ancho de la opción 3 (ahora vale ${a.N}), y la rotación la toma con signo: de 32768 a ` +
      `65535 son cuentas negativas${prediciendo ? "." : " (40000 es −25536)."}`,
    ...antesDeLeer(a, estado),
  ];
}

// Lo que hace una cuenta de 16 o más: vueltas enteras y lo que queda.
function vueltas(a) {
  if (a.giroALaIzquierda === 0) {
    return "Cada 16 posiciones son una vuelta entera: esta cuenta da vueltas enteras y deja cada bit en su sitio.";
  }
  const { veces, izquierda } = giroEquivalente(a);
  return `Cada 16 posiciones son una vuelta entera: esta cuenta equivale a rotar ${cuentaEnPalabras(izquierda ? veces : -veces)}.`;
}

export function explicarRotacion(a, c) {
  if (!a.hecha) return alEmpezar(a, c);
  const { estado } = c;
  const textos = [...trasLeer(a, estado)];
  if (estado === "falla aquí") textos.push(`La rotación sigue con la cuenta que ya tenía N, ${a.N}.`);
  if (a.numeroLeido && a.noCabia && !a.negativo) {
    textos.push(
      `La cuenta tecleada, ${tecleado(a)}, no cabe en 16 bits (de 0 a 65535): N guarda sus 16 bits menos significativos, ${a.N}.`,
    );
  }
  if (a.N !== a.cuenta) {
    textos.push(
      `N vale ${a.N} sin signo; con signo es ${menos(a.cuenta)}, y así lo usa la rotación: ${cuentaEnPalabras(a.cuenta)}.`,
    );
  }
  if (a.cuenta === 0) {
    textos.push(`La cuenta es 0: el valor queda sin rotar, ${a.resultado} (${binarioEnGrupos(a.resultado)}).`);
  } else {
    textos.push(
      `El valor ${a.valor} rotado ${cuentaEnPalabras(a.cuenta)} da ${a.resultado} (${binarioEnGrupos(a.resultado)}).`,
    );
    if (Math.abs(a.cuenta) >= 16) textos.push(vueltas(a));
    const marcados = enPalabras(a.marcadosEnValor);
    if (a.marcadosEnValor !== 0) {
      const uno = !marcados.startsWith("las");
      textos.push(
        `Todos los bits se mueven. ${uno ? "El bit marcado" : "Los bits marcados"} (${marcados}) ${uno ? "sale" : "salen"} ` +
          `por un extremo y ${uno ? "entra" : "entran"} por el otro; cada celda de una fila rotada dice de qué posición viene su bit.`,
      );
    }
  }
  textos.push(`La cuenta queda en N (${a.N}), el mismo N que el ancho de la opción 3. El valor actual no cambia.`);
  if (a.quedaEnLaLinea) textos.push(queda);
  return textos;
}
