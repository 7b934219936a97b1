// Lo que la página hace antes de que llegue pagina.js (con xterm.js, lo que
// más tarda en llegar): este fichero, pequeño, llega antes, y mientras se
// espera al resto el navegador ya hace y coloca el panel, con sus filas, y
// compila el programa, ya precargado (programa.js, al cargarse).
// pagina.js toma de aquí el panel.
import { Panel } from "./panel/panel.js";
import "./programa/programa.js";

const $ = (id) => document.getElementById(id);
export const panel = new Panel($("filas-de-bits"), $("parrafos"), $("anuncio"), $("breve"));
