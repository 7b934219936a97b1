// Las teclas que se pulsan mientras se ve la primera pantalla del HTML, antes
// de que cargue el programa: se guardan en orden y la página se las da al
// programa en cuanto corre (pagina.js, con tomarTempranas). Va en línea en
// el HTML, permitido por su resumen, para estar desde el principio; sin
// módulos ni nada de fuera.
(() => {
  const teclas = [];
  // Como las daría el terminal: una letra, Intro, Retroceso, Esc.
  const Especiales = { Enter: "\r", Backspace: "\x7f", Escape: "\x1b" };
  const guardar = (evento) => {
    const donde = evento.target;
    // Solo donde se teclearía al programa: la primera pantalla o ningún
    // control (un control se queda sus teclas).
    if (donde !== document.body && donde !== document.documentElement && donde.id !== "primera-pantalla") return;
    if (evento.ctrlKey || evento.altKey || evento.metaKey || evento.isComposing) return;
    const datos = evento.key.length === 1 ? evento.key : Especiales[evento.key];
    if (datos === undefined) return;
    teclas.push(datos);
    evento.preventDefault();
  };
  addEventListener("keydown", guardar, true);
  globalThis.bits16Tempranas = () => {
    removeEventListener("keydown", guardar, true);
    return teclas.splice(0);
  };
})();
