// Lo que se anuncia a un lector de pantalla, con lo que anota el programa.
import { deAntes, enLaLineaDeN, fallo, motivoDelFallo, posicionEnLaLineaDeN, quedaDeAntes } from "./lecturas.js";
import { binarioEnGrupos } from "../comun/textos.js";

const enBinario = (v) => `${v}; en binario ${binarioEnGrupos(v)}`;

// Lo que se anuncia, breve y sin prisa, a quien usa un lector de pantalla:
// al empezar una opción, qué teclear; al acabar, su resultado, y si una
// lectura falló o la contestó lo de antes. El menú, solo al empezar cada
// ejecución. En los ejercicios la página teclea cada tarea: no se pide
// teclear, y tras el resultado se sigue con «Siguiente ejercicio». entre:
// en la opción 3, lo anotado entre sus dos lecturas.
// Lo que se dice en la pausa tras un resultado, sin ejercicios.
export const PulseUnaTecla = "Pulse una tecla para volver al menú.";

export function anuncio(a, primeraVez, enEjercicios = false, entre = null) {
  if (a.opcion === 0) {
    return primeraVez
      ? "bits16: pulse una tecla del 1 al 6 para elegir una opción; cualquier otra tecla termina el programa."
      : "";
  }
  if (!a.hecha) {
    if (enEjercicios || a.entradaFallida || a.entradaTerminada) return fallo(a) ? motivoDelFallo(a) : "";
    if (a.quedaEnLaLinea) return quedaDeAntes;
    if (a.numeroLeido) return "Teclee la posición y pulse Intro.";
    return (
      {
        1: "Opción 1: teclee un número en decimal y pulse Intro.",
        2: "Opción 2: teclee dígitos binarios y pulse Intro.",
        3: "Opción 3: teclee N y pulse Intro; después, la posición.",
        4: "Opción 4: teclee la cuenta y pulse Intro.",
      }[a.opcion] ?? ""
    );
  }
  const antes = [];
  if (fallo(a)) antes.push(motivoDelFallo(a));
  else if (a.deLoDeAntes && (a.numeroLeido || a.opcion === 2))
    antes.push(posicionEnLaLineaDeN(a, entre) ? enLaLineaDeN(a) : deAntes);
  const que = { 1: "Valor actual", 2: "Valor actual", 3: "Campo extraído", 4: "Rotado", 5: "En espejo" };
  const resultado =
    a.opcion === 6
      ? `Byte más significativo: ${a.byteAlto}; byte menos significativo: ${a.byteBajo}; intercambio de bytes: ${enBinario(a.resultado)}.`
      : `${que[a.opcion]}: ${enBinario(a.resultado)}.`;
  const despues = enEjercicios ? "Pulse «Siguiente ejercicio» para seguir." : PulseUnaTecla;
  return [...antes, resultado, despues].join(" ");
}
