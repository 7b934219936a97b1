// Lo que el programa escribió en la ejecución en marcha, como texto, para la
// hoja que se imprime: cada borrado de la pantalla es una raya, y lo que el
// editor de líneas borró (Retroceso, Ctrl-U) ya no está. Llega ya sin más
// controles que esos (solo_del_programa.js).
import { Borrado } from "./solo_del_programa.js";

const Raya = "\n――――――――――――――――\n";
// Una sesión muy larga solo guarda lo último.
const Largo = 200_000;

export class Transcripcion {
  #pre;
  #texto = "";
  #pendiente = false;

  constructor(pre) {
    this.#pre = pre;
  }

  empezar() {
    this.#texto = "";
    this.#pre.textContent = "";
  }

  escribir(llegado) {
    let texto = this.#texto;
    for (const c of llegado.replaceAll(Borrado, Raya)) {
      if (c === "\b") texto = texto.slice(0, -1);
      else texto += c;
    }
    this.#texto = texto.length > Largo ? texto.slice(-Largo) : texto;
    // Se pone en la página una vez por fotograma, no en cada escritura.
    if (this.#pendiente) return;
    this.#pendiente = true;
    requestAnimationFrame(() => {
      this.#pendiente = false;
      this.#pre.textContent = this.#texto;
    });
  }
}
