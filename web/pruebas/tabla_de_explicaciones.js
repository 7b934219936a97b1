// La tabla de las explicaciones: cada fila lleva al programa a una pantalla
// con sus teclas y da lo que su explicación tiene que decir (los números que
// usó el programa, las posiciones, el singular o el plural) y lo que no puede
// decir; y lo que oye un lector de pantalla en algunas. La pasan la página de
// verdad (prueba_explicaciones.js), que además anota lo que el programa le
// dio en cada fila, y, sin navegador, los módulos de la página sobre esas
// anotaciones (explicaciones.test.js). soloEnLaPagina: lo dice la página al
// acabar el programa, no una anotación.
// Con el valor 4660 (0001 0010 0011 0100) delante, salvo donde se dice.
export const con4660 = "14660\rz";
export const casos = [
  // El menú.
  {
    que: "el menú con 0",
    teclas: "",
    dice: ["Ningún bit está a 1: el valor es 0.", "cualquier otra tecla, también Intro"],
    noDice: [": 0:"],
  },
  { que: "el menú con 32768", teclas: "132768\rz", dice: ["Solo está a 1 el bit de peso 32768."] },
  // La suma, dicha una vez.
  {
    que: "el menú con 4660",
    teclas: `${con4660}`,
    dice: ["El valor es la suma de los pesos de los bits que están a 1: 4660 = 4096 + 512 + 32 + 16 + 4."],
    noDice: ["Como suma de los pesos"],
  },
  // La entrada acabada justo tras lo tecleado: eso se leyó.
  {
    que: "opción 1, 12 y Ctrl-D dos veces",
    teclas: "112\x04\x04",
    dice: ["Se leyó el número, y después la entrada se acabó (Ctrl-D).", "El valor actual es ahora 12"],
    noDice: ["No se leyó ningún número"],
  },
  {
    que: "opción 2, 101 y Ctrl-D dos veces",
    teclas: "2101\x04\x04",
    dice: ["Se leyó la cadena, y después la entrada se acabó (Ctrl-D).", "El valor actual es ahora 5"],
    noDice: ["No se leyó nada"],
  },
  // La opción 1.
  {
    que: "opción 1",
    teclas: "14660\r",
    dice: [
      "El valor actual es ahora 4660",
      "4660 = 4096 + 512 + 32 + 16 + 4",
      "Debajo de cada grupo de cuatro bits está su cifra hexadecimal",
    ],
    noDice: ["octal", "se queda en la entrada", "no tecleó"],
  },
  {
    que: "opción 1, al empezar",
    teclas: "1",
    dice: ["guarda solo los 16 bits menos significativos del número: de 0 a 65535"],
    noDice: ["de abajo"],
  },
  {
    que: "opción 1, 017 en octal",
    teclas: "1017\r",
    dice: ["es ahora 15", "se leyó en octal, donde solo valen las cifras de 0 a 7"],
    noDice: ["se leyó en hexadecimal"],
  },
  {
    que: "opción 1, 019: se lee 01",
    teclas: "1019\r",
    dice: ["es ahora 1 ", "se leyó en octal, donde solo valen las cifras de 0 a 7", "se queda en la entrada"],
  },
  {
    que: "opción 1, 0x1F en hexadecimal",
    teclas: "10x1F\r",
    dice: ["es ahora 31", "Llevaba el prefijo 0x (o 0X): se leyó en hexadecimal"],
  },
  { que: "opción 1, 0X1f", teclas: "10X1f\r", dice: ["es ahora 31", "prefijo 0x (o 0X)"] },
  {
    que: "opción 1, −0x1f",
    teclas: "1-0x1f\r",
    dice: ["prefijo 0x (o 0X)", "El número tecleado, −31, es negativo", "complemento a dos", "valen 65505"],
  },
  {
    que: "opción 1, 08: 0 y el 8 se queda",
    teclas: "108\r",
    dice: ["es ahora 0 ", "se queda en la entrada y contestará la próxima pregunta"],
  },
  { que: "opción 1, 12abc", teclas: "112abc\r", dice: ["es ahora 12", "se queda en la entrada"] },
  {
    que: "opción 1, 70000 no cabe",
    teclas: "170000\r",
    dice: ["es ahora 4464", "El número tecleado, 70000, no cabe en 16 bits (de 0 a 65535)", "que valen 4464"],
    noDice: ["negativo"],
  },
  {
    que: "opción 1, −1",
    teclas: "1-1\r",
    dice: ["es ahora 65535", "El número tecleado, −1, es negativo", "complemento a dos"],
  },
  { que: "opción 1, 99999999999", teclas: "199999999999\r", dice: ["no cabe en 16 bits"] },
  // 4294967295 cabe en 32 bits sin signo: lo que no cabe es un entero con signo.
  {
    que: "opción 1, 4294967295",
    teclas: "14294967295\r",
    dice: ["El número tecleado, un número mayor que 2147483647, no cabe en 16 bits"],
    noDice: ["ni en 32 bits"],
  },
  {
    que: "opción 1, −3000000000",
    teclas: "1-3000000000\r",
    dice: ["El número tecleado, un número menor que −2147483647, es negativo"],
  },
  {
    que: "opción 1 que falla",
    teclas: `${con4660}1abc\r`,
    dice: ["Lo tecleado no empieza por una cifra", "la entrada queda bloqueada", "sigue siendo 4660"],
    noDice: ["es ahora", "antes en esta ejecución", "por un número", "fallida"],
  },
  {
    que: "opción 1, 0x y nada más",
    teclas: `${con4660}10x\r`,
    dice: ["Tras «0x» no venía ninguna cifra hexadecimal", "sigue siendo 4660"],
    noDice: ["no empieza por"],
  },
  {
    que: "opción 1, 0xg",
    teclas: `${con4660}10xg\r`,
    dice: ["Tras «0x» no venía ninguna cifra hexadecimal"],
    noDice: ["no empieza por"],
  },
  {
    que: "opción 1, Ctrl-D",
    teclas: `${con4660}1\x04`,
    dice: ["La entrada se acabó (Ctrl-D) antes de que llegara un número", "sigue siendo 4660"],
    noDice: ["no empieza por"],
  },
  {
    que: "opción 1, lo que quedó no empieza por una cifra",
    teclas: "112abc\rz1",
    dice: [
      "Aquí usted no tecleó nada: contestó lo que quedaba de una línea anterior, que no empieza por una cifra",
      "sigue siendo 12",
    ],
    noDice: ["Lo tecleado no empieza"],
  },
  {
    que: "opción 1, contesta lo que quedó",
    teclas: "109\rz1",
    dice: ["Aquí usted no tecleó nada: contestó lo que quedaba de una línea anterior.", "es ahora 9"],
  },
  { que: "opción 1, contesta el resto de 5 7", teclas: "15 7\rz1", dice: ["Aquí usted no tecleó nada", "es ahora 7"] },
  {
    que: "tras el fallo, otra opción 1",
    teclas: `${con4660}1abc\rz1`,
    dice: [
      "No se leyó ningún número: el valor actual sigue siendo 4660",
      "falló antes en esta ejecución",
      "quedó bloqueada",
      "la opción 2 lee una cadena vacía y pone el valor actual a 0",
    ],
    noDice: ["no empieza por"],
  },
  {
    que: "tras Ctrl-D en la opción 2, la opción 1",
    teclas: "2\x04z1",
    dice: ["No se leyó ningún número", "La entrada se acabó (Ctrl-D): ninguna opción espera ya nada"],
    noDice: ["bloqueada"],
  },
  // La opción 2.
  {
    que: "opción 2, al empezar",
    teclas: "2",
    dice: ["su código menos el de «0»", "el penúltimo, 2; el antepenúltimo, 4", "«maximo 16 Digitos»"],
    noDice: ["el anterior", "máximo"],
  },
  {
    que: "opción 2",
    teclas: "2101\r",
    dice: ["Se leyeron 3 caracteres", "es ahora 5", "5 = 4 + 1"],
    noDice: ["solo cuentan", "no es ni 0 ni 1"],
  },
  {
    que: "opción 2, un carácter",
    teclas: "21\r",
    dice: ["Se leyó 1 carácter", "Solo está a 1 el bit de peso 1."],
    noDice: ["1 caracteres"],
  },
  {
    que: "opción 2, 18 caracteres",
    teclas: `2${"1".repeat(18)}\r`,
    dice: ["Se leyeron 18 caracteres. Solo cuentan los 16 últimos", "65535"],
  },
  {
    que: "opción 2, 16 caracteres",
    teclas: `2${"10".repeat(8)}\r`,
    dice: ["Se leyeron 16 caracteres.", "es ahora 43690"],
    noDice: ["Solo cuentan"],
  },
  {
    que: "opción 2, con algo detrás",
    teclas: "2101 11\r",
    dice: ["Lo que tecleó después de la cadena se queda en la entrada y contestará la próxima pregunta sin esperar."],
  },
  {
    que: "opción 2, 20 caracteres",
    teclas: `2${"1".repeat(20)}\r`,
    dice: ["Se teclearon 20 caracteres. El programa guarda los 19 últimos, y de ellos solo cuentan los 16 últimos"],
    noDice: ["Se leyeron 19"],
  },
  {
    que: "opción 2, 40 caracteres",
    teclas: `2${"1".repeat(40)}\r`,
    dice: ["Se teclearon 40 caracteres. El programa guarda los 19 últimos"],
  },
  {
    que: "opción 2, á",
    teclas: "2á\r",
    dice: ["La cadena ocupa 2 bytes, y cada byte cuenta como un carácter: 2 de ellos son de letras con tilde"],
    noDice: ["Se leyeron 2 caracteres"],
  },
  {
    que: "opción 2, 0b101",
    teclas: "20b101\r",
    dice: ["Uno de los caracteres que cuentan no es ni 0 ni 1", "su código menos el de «0»"],
    // Un carácter que no es ASCII tiene también su código: no se dice «ASCII».
    noDice: ["ASCII"],
  },
  { que: "opción 2, −1", teclas: "2-1\r", dice: ["Uno de los caracteres que cuentan no es ni 0 ni 1"] },
  {
    que: "opción 2, lo que quedó",
    teclas: "11010 1010\rz2",
    dice: ["Aquí usted no tecleó nada: contestó lo que quedaba", "es ahora 10"],
  },
  {
    que: "opción 2 tras un fallo: 0",
    teclas: `${con4660}1abc\rz2`,
    dice: ["la cadena está vacía y el valor actual pasa a ser 0"],
    noDice: ["Se leyeron"],
  },
  // La opción 3.
  {
    que: "opción 3, esperando la posición",
    teclas: `${con4660}34\r`,
    dice: ["Ha tecleado N = 4. Ahora teclee la posición"],
    noDice: ["ahora vale 0", "comparten N"],
  },
  {
    que: "opción 3, esperando la posición tras −3 en la 4",
    teclas: `${con4660}4-3\rz34\r`,
    dice: ["Ha tecleado N = 4."],
    noDice: ["65533"],
  },
  {
    que: "opción 3, N = −1 esperando la posición",
    teclas: `${con4660}3-1\r`,
    dice: [
      "Ha tecleado N = −1.",
      "−1 no cabe en 16 bits sin signo (de 0 a 65535): N guarda sus 16 bits menos significativos, 65535, y como ancho, con signo, vale −1.",
    ],
  },
  // Lo que se tecleó y lo que guarda el programa, los dos.
  {
    que: "opción 3, N = 65535 esperando la posición",
    teclas: `${con4660}365535\r`,
    dice: ["Ha tecleado N = 65535.", "N se guarda sin signo, 65535; como ancho, con signo, vale −1."],
    noDice: ["Ha tecleado N = −1"],
  },
  {
    que: "opción 3, N = 99999 esperando la posición",
    teclas: `${con4660}399999\r`,
    dice: [
      "Ha tecleado N = 99999.",
      "99999 no cabe en 16 bits sin signo (de 0 a 65535): N guarda sus 16 bits menos significativos, 34463, y como ancho, con signo, vale −31073.",
    ],
    noDice: ["Ha tecleado N = −31073"],
  },
  {
    que: "opción 3, N = 32768 esperando la posición",
    teclas: `${con4660}332768\r`,
    dice: ["Ha tecleado N = 32768.", "como ancho, con signo, vale −32768"],
    noDice: ["Ha tecleado N = −32768"],
  },
  {
    que: "opción 3, la posición 40000",
    teclas: `${con4660}34\r40000\r`,
    dice: ["Ha tecleado la posición 40000; el programa la guarda en 16 bits con signo (de −32768 a 32767): −25536."],
  },
  {
    que: "opción 3",
    teclas: `${con4660}34\r8\r`,
    dice: [
      "ocupa las posiciones 8 a 5 del valor, marcadas arriba",
      "Se desplaza 4 posiciones a la derecha",
      "el campo vale 3",
    ],
    noDice: ["Baja", "no comprueba"],
  },
  {
    que: "opción 3, un bit",
    teclas: `${con4660}31\r2\r`,
    dice: ["está en la posición 2 del valor, marcada arriba", "Se desplaza 1 posición a la derecha"],
    noDice: ["1 posiciones", "marcadas arriba"],
  },
  {
    que: "opción 3, N = 0",
    teclas: `${con4660}30\r5\r`,
    dice: [
      "un bucle que da N − 1 vueltas; con N = 0 no da ninguna, y la máscara tiene un solo bit",
      "Se desplaza Pos − N = 5 posiciones hacia arriba, y toma el bit de la posición 6",
    ],
    noDice: ["siempre al menos un bit"],
  },
  // Con N = −32768, N − 1 da la vuelta: la máscara tiene los 16 bits.
  {
    que: "opción 3, N = 32768 y la posición 32768",
    teclas: `${con4660}332768\r32768\r`,
    dice: [
      "N − 1 da la vuelta en 16 bits y vale 32767, y la máscara se llena con los 16 bits",
      "toma los bits de las posiciones 16 a 1",
      "el campo vale 4660",
    ],
    noDice: ["un solo bit"],
  },
  {
    que: "opción 3, N = 32768 y la posición −32765",
    teclas: `${con4660}332768\r-32765\r`,
    dice: [
      "la máscara se llena con los 16 bits",
      "Se desplaza Pos − N = 3 posiciones hacia arriba",
      "las posiciones 16 a 4",
    ],
  },
  {
    que: "opción 3, N = −1 y la posición 3",
    teclas: `${con4660}3-1\r3\r`,
    dice: [
      "con N = −1 no da ninguna",
      "Se desplaza Pos − N = 4 posiciones hacia arriba, y toma el bit de la posición 5",
    ],
  },
  {
    que: "opción 3, N = −1",
    teclas: `${con4660}3-1\r5\r`,
    dice: ["N se guarda sin signo, 65535; como ancho, con signo, vale −1", "y toma el bit de la posición 7"],
  },
  {
    que: "opción 3, la posición 17",
    teclas: `${con4660}31\r17\r`,
    dice: ["quedaría por encima de la posición 16", "El resultado es 0"],
    noDice: ["menor que N"],
  },
  {
    que: "opción 3, la posición 18 con N = 4",
    teclas: `${con4660}34\r18\r`,
    dice: [
      "El programa no comprueba la posición: el campo acabaría en la posición 18",
      "solo 2 de sus 4 bits, los de las posiciones 16 y 15, están en el valor",
    ],
    noDice: ["no comprueba N", "máscara de"],
  },
  {
    que: "opción 3, la posición 17 con N = 2",
    teclas: `${con4660}32\r17\r`,
    dice: ["solo 1 de sus 2 bits, el de la posición 16, está en el valor"],
    noDice: ["quedan 1 bit", "no comprueba N"],
  },
  {
    que: "opción 3, N mayor que la posición",
    teclas: `${con4660}35\r3\r`,
    dice: ["La posición 3 es menor que N = 5", "no hay campo"],
    noDice: ["ninguna posición", "marcadas arriba"],
  },
  {
    que: "opción 3, N = 20",
    teclas: `${con4660}320\r20\r`,
    dice: [
      "el campo acabaría en la posición 20, por encima de la 16, y solo 16 de sus 20 bits, los de las posiciones 16 a 1, están en el valor",
    ],
    noDice: ["máscara de 20"],
  },
  {
    que: "opción 3, 5 − (−32768)",
    teclas: `${con4660}332768\r5\r`,
    dice: ["Pos − N = 5 − (−32768) = 32773, que no cabe en 16 bits con signo", "queda en −32763", "no hay campo"],
    noDice: ["es menor que N", "por encima de la posición 16"],
  },
  {
    que: "opción 3, 32767 − (−5)",
    teclas: `${con4660}3-5\r32767\r`,
    dice: ["= 32772, que no cabe", "queda en −32764"],
    noDice: ["es menor que N"],
  },
  {
    que: "opción 3, −32768 − 5",
    teclas: `${con4660}35\r-32768\r`,
    dice: ["Pos − N = −32768 − (5) = −32773", "queda en 32763"],
    noDice: ["por encima de la posición 16"],
  },
  {
    que: "opción 3 con un N que falla",
    teclas: "11\rz3abc\r",
    dice: ["no empieza por una cifra", "sigue con lo que ya tenía: N = 0 y la posición 0", "la posición 1"],
  },
  {
    que: "opción 3 con una posición que falla",
    teclas: `${con4660}34\rabc\r`,
    dice: ["no empieza por una cifra", "N = 4 se acaba de teclear; la posición sigue con la que ya tenía, 0"],
    noDice: ["sigue con lo que ya tenía: N"],
  },
  {
    que: "opción 3, N de lo que quedó",
    teclas: "14660 4\rz3",
    dice: ["N = 4: aquí usted no tecleó nada; contestó lo que quedaba de una línea anterior. Ahora teclee la posición"],
    noDice: ["Ha tecleado"],
  },
  {
    que: "opción 3, N y la posición de lo que quedó",
    teclas: "14660 4 8\rz3",
    dice: ["Aquí usted no tecleó nada", "ocupa las posiciones 8 a 5"],
    noDice: ["Ha tecleado"],
  },
  {
    que: "opción 3, N con la posición detrás",
    teclas: `${con4660}34 8\r`,
    // La posición la tecleó el estudiante, en la línea de N.
    dice: ["La posición, 8, venía en la misma línea que N", "ocupa las posiciones 8 a 5"],
    noDice: ["Aquí usted no tecleó nada"],
  },
  {
    que: "opción 3, algo tras la posición",
    teclas: `${con4660}34\r8 9\r`,
    dice: ["se queda en la entrada y contestará la próxima pregunta"],
  },
  {
    que: "opción 3, N = 32767 en la −32768",
    teclas: `${con4660}332767\r-32768\r`,
    dice: ["El programa no comprueba N: un campo de 32767 bits no cabe en los 16 del valor"],
  },
  { que: "opción 3, Ctrl-D en N", teclas: `${con4660}3\x04`, dice: ["La entrada se acabó (Ctrl-D)"] },
  {
    que: "opción 3 tras Ctrl-D",
    teclas: "2\x04z3",
    dice: ["La entrada se acabó (Ctrl-D): ninguna opción espera ya nada"],
  },
  // La opción 4.
  {
    que: "opción 4, al empezar",
    teclas: `${con4660}4`,
    dice: [
      "Arriba está el valor actual, 4660",
      "rotado una posición a la izquierda",
      "Teclee cuántas posiciones rotar",
    ],
    noDice: ["lugar"],
  },
  {
    que: "opción 4, −3",
    teclas: `${con4660}4-3\r`,
    dice: [
      "N vale 65533 sin signo; con signo es −3",
      "rotado 3 posiciones a la derecha da 33350",
      "Los bits marcados (las posiciones 3 a 1) salen",
      "de qué posición viene su bit",
    ],
    noDice: ["lugar"],
  },
  {
    que: "opción 4, 1",
    teclas: `${con4660}41\r`,
    dice: [
      "rotado 1 posición a la izquierda",
      "El bit marcado (la posición 16) sale por un extremo y entra por el otro",
    ],
    noDice: ["1 posiciones", "Los marcados"],
  },
  {
    que: "opción 4, 40000",
    teclas: `${con4660}440000\r`,
    dice: ["N vale 40000 sin signo; con signo es −25536", "25536 posiciones a la derecha", "vueltas enteras"],
    noDice: ["40000 posiciones", "a la izquierda da", "no cabe"],
  },
  {
    que: "opción 4, 70000",
    teclas: `${con4660}470000\r`,
    dice: [
      "La cuenta tecleada, 70000, no cabe en 16 bits (de 0 a 65535): N guarda sus 16 bits menos significativos, 4464",
      "rotado 4464 posiciones",
    ],
  },
  {
    que: "opción 4, 0",
    teclas: `${con4660}40\r`,
    dice: ["La cuenta es 0: el valor queda sin rotar"],
    noDice: ["Los marcados", "dieron la vuelta", "sin rotar da"],
  },
  {
    que: "opción 4, 16",
    teclas: `${con4660}416\r`,
    dice: ["16 posiciones a la izquierda", "vueltas enteras y deja cada bit en su sitio"],
    noDice: ["Los marcados"],
  },
  { que: "opción 4, 17", teclas: `${con4660}417\r`, dice: ["equivale a rotar 1 posición a la izquierda"] },
  {
    que: "opción 4, −17",
    teclas: `${con4660}4-17\r`,
    dice: ["equivale a rotar 1 posición a la derecha"],
    noDice: ["15 posiciones a la izquierda"],
  },
  {
    que: "opción 4, lo que quedó",
    teclas: "14660 -2\rz4",
    dice: ["Aquí usted no tecleó nada: contestó lo que quedaba", "rotado 2 posiciones a la derecha"],
  },
  {
    que: "opción 4 que falla",
    teclas: `${con4660}4abc\r`,
    dice: ["no empieza por una cifra", "La rotación sigue con la cuenta que ya tenía N, 0."],
  },
  {
    que: "opción 4, algo tras la cuenta",
    teclas: `${con4660}43 5\r`,
    dice: ["se queda en la entrada y contestará la próxima pregunta"],
  },
  // Las opciones 5 y 6.
  {
    que: "opción 5",
    teclas: `${con4660}5`,
    dice: [
      "como en un espejo",
      "los 5 unos siguen siendo unos, solo cambian de sitio",
      "ningún bit cambia de valor (ningún 0 pasa a 1 ni 1 a 0)",
      "«Se invierten todos los bits»",
    ],
    noDice: ["complementa"],
  },
  { que: "opción 5 con 0", teclas: "5", dice: ["no hay ningún 1"], noDice: ["los 0 unos"] },
  { que: "opción 5 con 1", teclas: "11\rz5", dice: ["el único 1 sigue siendo 1"], noDice: ["los 1 unos"] },
  {
    que: "opción 5 con 32769",
    teclas: "132769\rz5",
    dice: ["se lee igual en los dos sentidos: el resultado es el mismo valor"],
    noDice: ["cambian de sitio"],
  },
  {
    que: "opción 5 con 384",
    teclas: "1384\rz5",
    dice: ["se lee igual en los dos sentidos"],
    noDice: ["cambian de sitio"],
  },
  {
    que: "opción 5 con 65535",
    teclas: "165535\rz5",
    dice: ["los 16 unos siguen siendo unos", "el mismo valor"],
    noDice: ["cambian de sitio"],
  },
  {
    que: "opción 6",
    teclas: `${con4660}6`,
    dice: ["el más significativo (posiciones 16 a 9) vale 18", "vale 52", "13330", "desplazado a las posiciones 8 a 1"],
    noDice: ["bajado"],
  },
  // El final.
  {
    que: "el final con q",
    teclas: "q",
    dice: [
      "El programa ha terminado. Para empezar de nuevo, pulse «Empezar de nuevo» o cualquier tecla en el terminal.",
    ],
    noDice: ["Pulse una tecla del 1 al 6"],
    soloEnLaPagina: true,
  },
  {
    que: "el final con Ctrl-C",
    teclas: "1\x03",
    dice: ["El programa ha terminado."],
    noDice: ["Teclee un número"],
    soloEnLaPagina: true,
  },
];

// Lo que oye un lector de pantalla en algunas de esas pantallas.
export const anuncios = [
  {
    que: "0x y nada más",
    teclas: `${con4660}10x\r`,
    dice: ["Tras «0x» no venía", "la entrada queda bloqueada", "Valor actual: 4660"],
  },
  {
    que: "una que no empieza por una cifra",
    teclas: `${con4660}1abc\r`,
    dice: ["no empieza por una cifra", "bloqueada"],
  },
  { que: "Ctrl-D", teclas: `${con4660}1\x04`, dice: ["La entrada se acabó (Ctrl-D)"] },
  { que: "lo que quedó", teclas: "112abc\rz1", dice: ["contestó lo que quedaba de una línea anterior"] },
  { que: "lo que quedó contesta", teclas: "109\rz1", dice: ["Aquí usted no tecleó nada", "Valor actual: 9"] },
  { que: "la opción 3 entre sus lecturas", teclas: `${con4660}34\r`, dice: ["Teclee la posición y pulse Intro."] },
  {
    que: "la opción 6",
    teclas: `${con4660}6`,
    dice: ["Byte más significativo: 18; byte menos significativo: 52; intercambio de bytes: 13330"],
  },
  { que: "el menú", teclas: "", dice: ["cualquier otra tecla termina el programa"] },
  { que: "el final", teclas: "q", dice: ["El programa ha terminado. Para empezar de nuevo"], soloEnLaPagina: true },
];
