// Lo que se dice de las lecturas con lo que anota la consola de cada una
// (src/console/hechos.h): por qué falló, si la contestó lo que quedaba
// de una línea anterior, y cómo queda la entrada.
import { menos } from "../comun/textos.js";

const Bloqueada =
  "la entrada queda bloqueada hasta el final de la ejecución: ninguna lectura de número ni de cadena espera ya nada.";

// Si en esa anotación acabó una lectura de número que falló.
export const fallo = (a) => a.sinCifra || a.nadaTrasElPrefijo || a.sinEntrada;

// Por qué falló la lectura de esa anotación, en una frase.
export function motivoDelFallo(a) {
  if (a.sinEntrada) return `La entrada se acabó (Ctrl-D) antes de que llegara un número, y ${Bloqueada}`;
  if (a.nadaTrasElPrefijo) {
    return `Tras «0x» no venía ninguna cifra hexadecimal (de 0 a 9 y de A a F): la lectura falla, y ${Bloqueada}`;
  }
  if (a.deLoDeAntes) {
    return (
      "Aquí usted no tecleó nada: contestó lo que quedaba de una línea anterior, que no empieza por una cifra. " +
      `La lectura falla, y ${Bloqueada}`
    );
  }
  return `Lo tecleado no empieza por una cifra (tras los blancos y un signo, si los hay): la lectura falla, y ${Bloqueada}`;
}

// "Teclee…" y "pulse": en unos ejercicios teclea la página, y se dice así.
export const teclee = (tanda, que) => (tanda ? `La página teclea ${que}` : `Teclee ${que}`);
export const pulse = (tanda) => (tanda ? "pulsa" : "pulse");

// El último número leído tal como se tecleó (numeroTecleado), como se dice.
// Uno que no cabe en un entero de 32 bits con signo no se dice entero (el
// programa no lo guarda): solo de qué lado se sale.
export const tecleado = (a) =>
  a.numeroEnorme
    ? a.negativo
      ? "un número menor que −2147483647"
      : "un número mayor que 2147483647"
    : menos(a.numeroTecleado);

// La posición de la opción 3 que venía en la línea de N, tecleada en esta
// opción: la tecleó el estudiante, aunque no la esperó la lectura.
export const posicionEnLaLineaDeN = (a, entre) => a.opcion === 3 && entre?.numeroLeido && !entre.deLoDeAntes;
export const enLaLineaDeN = (a) =>
  `La posición, ${menos(a.Pos)}, venía en la misma línea que N: el programa la tomó de allí, sin esperar.`;

export const deAntes = "Aquí usted no tecleó nada: contestó lo que quedaba de una línea anterior.";
export const queda =
  "Lo que tecleó después del número se queda en la entrada y contestará la próxima pregunta sin esperar a que teclee.";
export const quedaDeAntes = "Aún queda algo de una línea anterior: contestará esta pregunta sin esperar a que teclee.";

export const noEspera = {
  fallida: "La entrada ya está bloqueada: esta opción no espera nada.",
  acabada: "La entrada ya se acabó: esta opción no espera nada.",
};

// Antes de la lectura de una opción: si no esperará, o si la contestará lo
// que quedó de antes.
export const antesDeLeer = (a, estado) => [
  ...(estado in noEspera ? [noEspera[estado]] : []),
  ...(a.quedaEnLaLinea ? [quedaDeAntes] : []),
];

// El final de una opción que leyó un número: por qué falló, o de dónde vino.
export function trasLeer(a, estado) {
  if (estado === "falla aquí" && fallo(a)) return [motivoDelFallo(a)];
  return a.numeroLeido && a.deLoDeAntes ? [deAntes] : [];
}
