// Las teclas de un texto de prueba, una a una, como las pulsaría el usuario:
// las de cursor, de función, Intro, Retroceso y Esc por su nombre; Ctrl con
// una letra; lo demás, un carácter cada vez. Lo usan las pruebas en el
// navegador y la grabadora, para que el programa reciba las mismas teclas.
import { bytesDe } from "../fuente/programa/teclas.js";

// Las que la página también manda por su nombre, con los bytes que ella
// les da (programa/teclas.js).
const Especiales = [
  ["\x1b[A", "ArrowUp"],
  ["\x1b[D", "ArrowLeft"],
  ["\x1bOP", "F1"],
  ...["Enter", "Backspace", "Escape"].map((nombre) => [bytesDe(nombre), nombre]),
];
const ConCtrl = { "\x03": "c", "\x04": "d", "\x15": "u" };

// Cada tecla: { bytes, nombre } para una especial, { bytes, ctrl } para Ctrl
// con una letra, { bytes, caracter } para las demás.
export function unaAUna(teclas) {
  const lista = [];
  let resto = teclas;
  while (resto.length > 0) {
    const especial = Especiales.find(([bytes]) => resto.startsWith(bytes));
    const caracter = [...resto][0];
    if (especial) lista.push({ bytes: especial[0], nombre: especial[1] });
    else if (ConCtrl[caracter]) lista.push({ bytes: caracter, ctrl: ConCtrl[caracter] });
    else lista.push({ bytes: caracter, caracter });
    resto = resto.slice(lista.at(-1).bytes.length);
  }
  return lista;
}
