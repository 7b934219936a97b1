// Los bytes que manda cada tecla, como los manda el terminal (xterm.js):
// un carácter, él mismo; Intro, Retroceso y Esc, los suyos. Los toman las
// teclas pulsadas antes de que haya terminal y las teclas de pantalla.
const DeNombre = { Enter: "\r", Backspace: "\x7f", Escape: "\x1b" };

// Los de una tecla por su nombre (KeyboardEvent.key), o undefined si no
// llega al programa.
export const bytesDe = (tecla) => (tecla.length === 1 ? tecla : DeNombre[tecla]);
