// Lo primero que hace la página, una vez: el panel, con sus filas (que el
// navegador hace y coloca), el programa, que empieza a compilarse, y, si la
// página trae un enlace o está en un paquete, lo que lo lee, que así llega
// mientras se abre el terminal. Lo hace primera.js en cuanto llega, antes
// que pagina.js; en la página de un solo fichero, pagina.js. Da el panel.
import { Panel } from "../panel/panel.js";
import { compilar } from "../programa/programa.js";
import { pedirElEnlaceSiLoTrae } from "./del_enlace.js";

const $ = (id) => document.getElementById(id);
let panel = null;

export function loPrimero() {
  if (panel !== null) return panel;
  panel = new Panel($("filas-de-bits"), $("parrafos"), $("anuncio"), $("breve"));
  // La primera ejecución ya lo encuentra compilado; si falla, ella lo
  // vuelve a intentar.
  compilar().catch(() => {});
  pedirElEnlaceSiLoTrae();
  return panel;
}
