// La rotación a la que equivale la cuenta de la opción 4, tal como la anota
// el programa (giroALaIzquierda, giroALaDerecha): del lado de su signo, de
// 0 a 15 posiciones.
export const giroEquivalente = (a) =>
  // Stryker disable next-line EqualityOperator: con la cuenta 0, los dos giros son 0 y no hay lado que decir
  a.cuenta >= 0 ? { veces: a.giroALaIzquierda, izquierda: true } : { veces: a.giroALaDerecha, izquierda: false };
