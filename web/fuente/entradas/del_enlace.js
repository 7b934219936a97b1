// Lo que usa la página con un enlace (con_enlace.js), pedido una vez: si la
// página se abre con uno o dentro de un paquete, en cuanto empieza
// (lo_primero.js), para que llegue mientras se abre el terminal; si no,
// cuando se le pone uno. Al llegar, se abre la plataforma del curso, si la
// hay. Si no llega, se vuelve a pedir la vez siguiente.
import { ejerciciosDelPaquete } from "../profesor/del_paquete.js";
import { aDemanda } from "../comun/a_demanda.js";
import { sinEnlace } from "../enlaces/sin_enlace.js";

export const delEnlace = aDemanda(() =>
  import("./con_enlace.js").then((modulo) => {
    modulo.abrirCurso();
    return modulo;
  }),
);

export function pedirElEnlaceSiLoTrae() {
  if (!sinEnlace(ejerciciosDelPaquete, location.hash)) delEnlace().catch(() => {});
}
