// La primera entrada de la carpeta publicada, pequeña: llega mucho antes
// que pagina.js (con xterm.js, lo que más tarda), y mientras se espera al
// resto se hace lo primero (lo_primero.js).
import { loPrimero } from "./lo_primero.js";

loPrimero();
