// Las filas de bits del panel, hechas con lo que anota el programa.
import { cuentaEnPalabras } from "../comun/textos.js";

// Las filas de bits del panel: nombre (para las pruebas), título, valor, los
// bits marcados y, donde un bit cambia de sitio, de qué posición viene el
// de cada celda (origen(p)), que sale del programa: aquí no se calcula. En
// las opciones 1 y 2, los pesos y las cifras hexadecimales a la vista.

// De qué posición viene el bit de cada celda, como lo anotó el programa
// (de[p - 1]; 0, entra un 0): null si no viene de ninguna.
const desde = (de) => (p) => de[p - 1] || null;

// Las filas de cada opción hecha; el menú y las opciones 1 y 2 (y cualquier
// opción antes de acabar) tienen solo el valor.
const filasDeLaOpcion = {
  3: (a, valor) => [
    { ...valor, marcados: a.marcadosEnValor },
    {
      nombre: "resultado",
      titulo: "El campo, desplazado a la derecha",
      valor: a.resultado,
      marcados: a.marcadosEnResultado,
    },
  ],
  4: (a, valor) => [
    { ...valor, marcados: a.marcadosEnValor },
    {
      nombre: "izquierda",
      titulo: "Rotado 1 posición a la izquierda",
      valor: a.izquierda,
      marcados: 0,
      origen: desde(a.origenIzquierda),
    },
    {
      nombre: "derecha",
      titulo: "Rotado 1 posición a la derecha",
      valor: a.derecha,
      marcados: 0,
      origen: desde(a.origenDerecha),
    },
    {
      nombre: "resultado",
      titulo: `Rotado ${cuentaEnPalabras(a.cuenta)}`,
      valor: a.resultado,
      marcados: a.marcadosEnResultado,
      origen: desde(a.origenDelResultado),
    },
  ],
  5: (a, valor) => [
    valor,
    { nombre: "resultado", titulo: "En espejo", valor: a.resultado, marcados: 0, origen: desde(a.origenDelResultado) },
  ],
  6: (a, valor) => [
    valor,
    {
      nombre: "alto",
      titulo: "Byte más significativo, desplazado a las posiciones 8 a 1",
      valor: a.byteAlto,
      marcados: 0,
      origen: desde(a.origenAlto),
    },
    { nombre: "bajo", titulo: "Byte menos significativo", valor: a.byteBajo, marcados: 0, origen: desde(a.origenBajo) },
    {
      nombre: "resultado",
      titulo: "Los bytes intercambiados",
      valor: a.resultado,
      marcados: 0,
      origen: desde(a.origenDelResultado),
    },
  ],
};

export function filasDe(a) {
  const valor = { nombre: "valor", titulo: "Valor actual", valor: a.valor, marcados: 0 };
  // En el menú y en las opciones 1 y 2, con los pesos y las cifras hexadecimales.
  if (a.opcion <= 2) return [{ ...valor, pesos: true }];
  return a.hecha ? filasDeLaOpcion[a.opcion](a, valor) : [valor];
}
