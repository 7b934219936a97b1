// La tabla de las explicaciones, en la página de verdad: cada fila lleva al
// programa a una pantalla con sus teclas y da lo que su explicación tiene
// que decir (los números que usó el programa, las posiciones, el singular o
// el plural) y lo que no puede decir. Cada fila, en una ejecución nueva.
import assert from "node:assert/strict";
import { test } from "node:test";

import { cerrarPagina, entorno, esperar, esperarTexto, nuevaPagina, panel, teclear } from "./navegador.js";
import { carpeta } from "./lugares.js";

const e = entorno(carpeta);

// Con el valor 4660 (0001 0010 0011 0100) delante, salvo donde se dice.
const con4660 = "14660\rz";
const casos = [
  // La opción 1.
  { que: "opción 1", teclas: "14660\r", dice: ["El valor actual es ahora 4660", "4660 = 4096 + 512 + 32 + 16 + 4"], noDice: ["octal", "se queda en la entrada"] },
  { que: "opción 1, 017 en octal", teclas: "1017\r", dice: ["es ahora 15", "se leyó en octal"], noDice: ["hexadecimal: se"] },
  { que: "opción 1, 0x1F en hexadecimal", teclas: "10x1F\r", dice: ["es ahora 31", "se leyó en hexadecimal"] },
  { que: "opción 1, 08: 0 y el 8 se queda", teclas: "108\r", dice: ["es ahora 0 ", "se queda en la entrada y contestará la próxima pregunta"] },
  { que: "opción 1, 12abc", teclas: "112abc\r", dice: ["es ahora 12", "se queda en la entrada"] },
  { que: "opción 1, 1010 1010", teclas: "11010 1010\r", dice: ["es ahora 1010", "se queda en la entrada"] },
  { que: "opción 1 que falla", teclas: `${con4660}1abc\r`, dice: ["no empieza por un número", "sigue siendo 4660"], noDice: ["es ahora", "antes en esta ejecución"] },
  { que: "tras el fallo, otra opción 1", teclas: `${con4660}1abc\rz1`, dice: ["No se leyó ningún número: el valor actual sigue siendo 4660", "falló antes en esta ejecución", "la opción 2 lee una cadena vacía y pone el valor actual a 0"], noDice: ["no empieza por un número"] },
  // La opción 2.
  { que: "opción 2", teclas: "2101\r", dice: ["Se leyeron 3 caracteres", "es ahora 5", "5 = 4 + 1"], noDice: ["solo cuentan"] },
  { que: "opción 2, un carácter", teclas: "21\r", dice: ["Se leyó 1 carácter", "solo el bit de peso 1"], noDice: ["1 caracteres"] },
  { que: "opción 2, 18 caracteres", teclas: `2${"1".repeat(18)}\r`, dice: ["Se leyeron 18 caracteres: solo cuentan los 16 últimos", "65535"] },
  { que: "opción 2 tras un fallo: 0", teclas: `${con4660}1abc\rz2`, dice: ["la cadena está vacía y el valor actual pasa a ser 0"], noDice: ["Se leyeron"] },
  // La opción 3.
  { que: "opción 3", teclas: `${con4660}34\r8\r`, dice: ["ocupa las posiciones 8 a 5 del valor, marcadas arriba", "Baja 4 posiciones", "el campo vale 3"], noDice: ["el campo son", "no comprueba"] },
  { que: "opción 3, un bit", teclas: `${con4660}31\r2\r`, dice: ["está en la posición 2 del valor, marcada arriba", "Baja 1 posición a la derecha"], noDice: ["1 posiciones", "marcadas arriba"] },
  { que: "opción 3, N = 0", teclas: `${con4660}30\r6\r`, dice: ["con N = 0 toma un solo bit, el de la posición 7", "está en la posición 7"], noDice: ["1 bits", "el campo son"] },
  { que: "opción 3, la posición 17", teclas: `${con4660}31\r17\r`, dice: ["quedaría por encima de la posición 16", "El resultado es 0"], noDice: ["menor que N"] },
  { que: "opción 3, N mayor que la posición", teclas: `${con4660}35\r3\r`, dice: ["La posición 3 es menor que N = 5", "no hay campo"], noDice: ["ninguna posición", "marcadas arriba"] },
  { que: "opción 3, N = −1", teclas: `${con4660}3-1\r5\r`, dice: ["N se guarda sin signo, 65535; como ancho, con signo, vale −1", "con N = −1 toma un solo bit, el de la posición 7"] },
  { que: "opción 3, N = 20", teclas: `${con4660}320\r20\r`, dice: ["de una máscara de 20 bits, dentro de los 16 del valor quedan 16 bits"] },
  { que: "opción 3 con un N que falla", teclas: "11\rz3abc\r", dice: ["no empieza por un número", "sigue con lo que ya tenía: N = 0 y la posición 0", "la posición 1"] },
  // La opción 4.
  { que: "opción 4, −3", teclas: `${con4660}4-3\r`, dice: ["N vale 65533 sin signo; con signo es −3", "rotado 3 lugares a la derecha da 33350", "Los marcados (las posiciones 3 a 1)", "de qué posición viene su bit"] },
  { que: "opción 4, 1", teclas: `${con4660}41\r`, dice: ["rotado 1 lugar a la izquierda"], noDice: ["1 lugares"] },
  { que: "opción 4, 40000", teclas: `${con4660}440000\r`, dice: ["N vale 40000 sin signo; con signo es −25536", "25536 lugares a la derecha", "vueltas enteras"], noDice: ["40000 lugares", "a la izquierda da"] },
  { que: "opción 4, 0", teclas: `${con4660}40\r`, dice: ["La cuenta es 0: el valor queda sin rotar"], noDice: ["Los marcados", "dieron la vuelta", "sin rotar da"] },
  { que: "opción 4, 16", teclas: `${con4660}416\r`, dice: ["16 lugares a la izquierda", "vueltas enteras y deja cada bit en su sitio"], noDice: ["Los marcados"] },
  { que: "opción 4, 17", teclas: `${con4660}417\r`, dice: ["equivale a rotar 1 lugar a la izquierda"] },
  // Las opciones 5 y 6.
  { que: "opción 5", teclas: `${con4660}5`, dice: ["como en un espejo", "los 5 unos siguen siendo unos"] },
  { que: "opción 5 con 0", teclas: "5", dice: ["no hay ningún uno"], noDice: ["los 0 unos"] },
  { que: "opción 5 con 1", teclas: "11\rz5", dice: ["el único uno sigue siendo uno"], noDice: ["los 1 unos"] },
  { que: "opción 6", teclas: `${con4660}6`, dice: ["el más significativo (posiciones 16 a 9) vale 18", "vale 52", "13330", "bajado a las posiciones 8 a 1"] },
];

test("cada explicación dice lo que hizo el programa, y nada que no haya hecho", async () => {
  const pagina = await nuevaPagina(e.navegador);
  await pagina.setViewport({ width: 1280, height: 900 });
  for (const caso of casos) {
    await pagina.goto(e.direccion);
    await esperarTexto(pagina, "terminar");
    await teclear(pagina, caso.teclas);
    let texto = "";
    await esperar(async () => {
      texto = (await panel(pagina)).texto;
      return caso.dice.every((t) => texto.includes(t));
    }, caso.que).catch(() => assert.fail(`${caso.que}: falta «${caso.dice.find((t) => !texto.includes(t))}» en: ${texto}`));
    for (const t of caso.noDice ?? []) assert.ok(!texto.includes(t), `${caso.que}: dice «${t}» en: ${texto}`);
  }
  await cerrarPagina(pagina);
});
