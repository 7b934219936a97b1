// Las teclas que se pulsan mientras se ve la primera pantalla del HTML, antes
// de que cargue el programa: se guardan en orden y la página se las da al
// programa en cuanto corre (pagina.js, con bits16Tempranas). Va en línea en
// el HTML, permitido por su resumen, para estar desde el principio, con lo
// que importa dentro. También da a la primera pantalla la letra y el alto de
// fila del terminal, por su misma regla (medida.js).
import { anchoPorDentro, medidas } from "../programa/medida.js";
import { bytesDe } from "../programa/teclas.js";

const teclas = [];
const guardar = (evento) => {
  const donde = evento.target;
  // Solo donde se teclearía al programa: la primera pantalla o ningún
  // control (un control se queda sus teclas).
  if (donde !== document.body && donde !== document.documentElement && donde.id !== "primera-pantalla") return;
  if (evento.ctrlKey || evento.altKey || evento.metaKey || evento.isComposing) return;
  // Como las daría el terminal.
  const datos = bytesDe(evento.key);
  if (datos === undefined) return;
  teclas.push(datos);
  evento.preventDefault();
};
addEventListener("keydown", guardar, true);
globalThis.bits16Tempranas = () => {
  removeEventListener("keydown", guardar, true);
  return teclas.splice(0);
};

// En cada cuadro, antes de dibujarlo, hasta que el terminal la sustituye:
// la primera vez que se ve ya tiene su medida, y la sigue si cambia el
// ancho. Solo se toca si cambia.
let vista = false;
let antes = "";
const ajustarLaPrimera = () => {
  const pre = document.getElementById("primera-pantalla");
  if (pre === null && (vista || document.readyState === "complete")) return;
  if (pre !== null) {
    vista = true;
    const grande = document.body.classList.contains("letra-grande");
    const { letra, fila } = medidas(anchoPorDentro(pre.parentElement), { grande, ppp: devicePixelRatio });
    if (`${letra} ${fila}` !== antes) {
      antes = `${letra} ${fila}`;
      pre.style.setProperty("--letra", `${letra}px`);
      pre.style.setProperty("--fila", `${fila}px`);
    }
  }
  requestAnimationFrame(ajustarLaPrimera);
};
requestAnimationFrame(ajustarLaPrimera);
