// Lo que el programa escribió en la ejecución en marcha, como texto, para la
// hoja que se imprime: cada borrado de la pantalla es una raya, y lo que el
// editor de líneas borró (Retroceso, Ctrl-U) ya no está.
const Borrado = "\x1b[H\x1b[2J\x1b[3J";
const Raya = "\n――――――――――――――――\n";
// Una sesión muy larga solo guarda lo último.
const Largo = 200_000;

export class Transcripcion {
  #pre;
  #texto = "";
  #decodificador = new TextDecoder();
  #pendiente = false;

  constructor(pre) {
    this.#pre = pre;
  }

  empezar() {
    this.#texto = "";
    this.#decodificador = new TextDecoder();
    this.#pre.textContent = "";
  }

  escribir(bytes) {
    const llegado = this.#decodificador.decode(bytes, { stream: true }).replaceAll(Borrado, Raya);
    let texto = this.#texto;
    for (const c of llegado) {
      if (c === "\b") texto = texto.slice(0, -1);
      else if (c !== "\x1b") texto += c;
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
