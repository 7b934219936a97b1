// Lo que llega al terminal de la página: solo lo que el programa mismo
// escribe, texto, fines de línea, retrocesos y su borrado de la pantalla.
// Cualquier otro control (C0, Esc, C1) se quita: un eco con uno haría del
// terminal lo que quisiera quien lo tecleó (borrarlo, poner un enlace,
// responder como teclas, dejarlo colgado con una cuenta enorme).
export const Borrado = "\x1b[H\x1b[2J\x1b[3J";
// Todo control salvo \b, \n y \r; y los C1, U+0080 a U+009F.
const Controles = /[\x00-\x07\x09\x0b\x0c\x0e-\x1f\x7f-\x9f]/g;

export class SoloDelPrograma {
  #decodificador = new TextDecoder();
  #resto = ""; // el principio de un borrado partido entre dos escrituras

  // Los bytes de una escritura, como texto sin más controles que esos.
  filtrar(bytes) {
    let texto = this.#resto + this.#decodificador.decode(bytes, { stream: true });
    this.#resto = "";
    for (let k = Math.min(texto.length, Borrado.length - 1); k > 0; --k) {
      if (texto.endsWith(Borrado.slice(0, k))) {
        this.#resto = texto.slice(-k);
        texto = texto.slice(0, -k);
        break;
      }
    }
    return texto
      .split(Borrado)
      .map((t) => t.replace(Controles, ""))
      .join(Borrado);
  }
}
