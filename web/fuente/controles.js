// Los controles de la página alrededor del terminal: las teclas de
// pantalla, «Empezar de nuevo», el modo de lector de pantalla y el panel.
import { ajustar, ponerLetraGrande, terminal } from "./programa/terminal.js";
import { bytesDe } from "./programa/teclas.js";

export function conectarControles({ enviar, empezar }) {
  // Las teclas de pantalla no se llevan el foco: el teclado del teléfono
  // sigue abierto sobre el terminal.
  for (const tecla of document.querySelectorAll("#teclas button")) {
    tecla.addEventListener("pointerdown", (evento) => evento.preventDefault());
    tecla.addEventListener("click", () => {
      enviar(bytesDe(tecla.dataset.tecla));
      terminal.focus();
    });
  }
  document.getElementById("otra-vez").addEventListener("click", empezar);
  // El modo para lectores de pantalla deja leer las filas del terminal; su
  // región viva, que leería cada pantalla entera y cortaría lo demás, se
  // calla: los resultados los anuncia la página, breves y sin cortar nada.
  document.getElementById("lector").addEventListener("change", (evento) => {
    terminal.options.screenReaderMode = evento.target.checked;
    for (const region of document.querySelectorAll("#terminal [aria-live]")) region.setAttribute("aria-live", "off");
  });
  document.getElementById("letra-grande").addEventListener("change", (evento) => {
    document.body.classList.toggle("letra-grande", evento.target.checked);
    ponerLetraGrande(evento.target.checked);
  });
  // El programa solo, sin panel ni explicaciones, para quien lo prefiera
  // así; no se guarda: cada visita empieza con el panel.
  const conPanel = document.getElementById("con-panel");
  conPanel.addEventListener("change", () => {
    document.getElementById("panel").hidden = !conPanel.checked;
    ajustar();
  });
  // Una casilla marcada o desmarcada mientras cargaba la página (o que el
  // navegador deja como estaba al recargarla) cuenta desde ya.
  for (const [id, deInicio] of [
    ["lector", false],
    ["letra-grande", false],
    ["con-panel", true],
  ]) {
    const casilla = document.getElementById(id);
    if (casilla.checked !== deInicio) casilla.dispatchEvent(new Event("change"));
  }
}
