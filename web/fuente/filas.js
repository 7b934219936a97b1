// Las filas de bits del panel, hechas con lo que anota el programa.
import { cuentaEnPalabras } from "./textos.js";

// Las filas de bits del panel: nombre (para las pruebas), título, valor, los
// bits marcados y, donde un bit cambia de sitio, de qué posición viene el
// de cada celda (origen(p)). En las opciones 1 y 2, los pesos y las cifras
// hexadecimales a la vista.
export function filasDe(a) {
  const valor = { nombre: "valor", titulo: "Valor actual", valor: a.valor, marcados: 0 };
  const conPesos = { ...valor, pesos: true };
  if (!a.hecha) return a.opcion === 1 || a.opcion === 2 || a.opcion === 0 ? [conPesos] : [valor];
  const giro = (k) => (p) => ((p - 1 - k + 16) % 16) + 1;
  switch (a.opcion) {
    case 1:
    case 2:
      return [conPesos];
    case 3:
      return [
        { ...valor, marcados: a.marcadosEnValor },
        { nombre: "resultado", titulo: "El campo, desplazado a la derecha", valor: a.resultado, marcados: a.marcadosEnResultado },
      ];
    case 4:
      return [
        { ...valor, marcados: a.marcadosEnValor },
        { nombre: "izquierda", titulo: "Rotado 1 posición a la izquierda", valor: a.izquierda, marcados: 0, origen: giro(1) },
        { nombre: "derecha", titulo: "Rotado 1 posición a la derecha", valor: a.derecha, marcados: 0, origen: giro(15) },
        {
          nombre: "resultado",
          titulo: `Rotado ${cuentaEnPalabras(a.cuenta)}`,
          valor: a.resultado,
          marcados: a.marcadosEnResultado,
          origen: giro(a.giroALaIzquierda),
        },
      ];
    case 5:
      return [valor, { nombre: "resultado", titulo: "En espejo", valor: a.resultado, marcados: 0, origen: (p) => 17 - p }];
    case 6:
      return [
        valor,
        { nombre: "alto", titulo: "Byte más significativo, desplazado a las posiciones 8 a 1", valor: a.byteAlto, marcados: 0,
          origen: (p) => (p <= 8 ? p + 8 : null) },
        { nombre: "bajo", titulo: "Byte menos significativo", valor: a.byteBajo, marcados: 0,
          origen: (p) => (p <= 8 ? p : null) },
        { nombre: "resultado", titulo: "Los bytes intercambiados", valor: a.resultado, marcados: 0,
          origen: (p) => (p > 8 ? p - 8 : p + 8) },
      ];
    default:
      return [conPesos];
  }
}
