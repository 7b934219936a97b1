// El panel de los bits: las filas de 16 celdas (de la posición 16 a la 1,
// en sus dos bytes) y la explicación de la pantalla que se ve, hechas con
// lo que anota el programa. Para un lector de pantalla, cada fila y cada
// celda se leen como texto; lo marcado lo dice también una palabra.
import { binario, enPalabras, explicar, filasDe } from "./textos.js";

const Bytes = [
  ["Byte más significativo", 16],
  ["Byte menos significativo", 8],
];

function crear(etiqueta, atributos = {}, ...hijos) {
  const elemento = document.createElement(etiqueta);
  for (const [nombre, valor] of Object.entries(atributos)) elemento.setAttribute(nombre, valor);
  elemento.append(...hijos);
  return elemento;
}

const oculto = (texto) => crear("span", { class: "solo-lector" }, texto);

function celda(bit, posicion, marcada) {
  const peso = 2 ** (posicion - 1);
  const visible = [
    crear("span", { class: "posicion", "aria-hidden": "true" }, `${posicion}`),
    crear("span", { class: "bit", "aria-hidden": "true" }, bit),
    crear("span", { class: "peso", "aria-hidden": "true" }, `peso ${peso}`),
  ];
  const texto = `posición ${posicion}, peso ${peso}: ${bit}${marcada ? ", marcado" : ""}`;
  return crear(
    "li",
    { class: marcada ? "celda marcada" : "celda", "data-posicion": `${posicion}`, tabindex: "-1" },
    ...visible,
    oculto(texto),
  );
}

function filaDeBits({ nombre, titulo, valor, marcados }) {
  const digitos = binario(valor);
  const resumen = marcados ? `; marcadas: ${enPalabras(marcados)}` : "";
  const leyenda = crear(
    "figcaption",
    {},
    crear("span", { class: "titulo" }, titulo),
    ` ${valor} · 0x${valor.toString(16).toUpperCase().padStart(4, "0")}`,
    oculto(`, en binario ${digitos}${resumen}`),
  );
  const bytes = crear("div", { class: "bytes" });
  for (const [nombreDelByte, desde] of Bytes) {
    const celdas = crear("ol", { class: "celdas" });
    for (let p = desde; p > desde - 8; --p) {
      celdas.append(celda(digitos[16 - p], p, ((marcados >> (p - 1)) & 1) === 1));
    }
    bytes.append(
      crear(
        "div",
        { class: "byte", role: "group", "aria-label": nombreDelByte },
        crear("span", { class: "nombre-del-byte", "aria-hidden": "true" }, nombreDelByte),
        celdas,
      ),
    );
  }
  return crear("figure", { class: "fila-de-bits", "data-nombre": nombre }, leyenda, bytes);
}

export class Panel {
  #filas;
  #explicacion;

  constructor(filas, explicacion) {
    this.#filas = filas;
    this.#explicacion = explicacion;
    // Una sola parada del tabulador en las celdas; las flechas van de una a otra.
    filas.addEventListener("keydown", (evento) => {
      const paso = { ArrowLeft: -1, ArrowRight: 1, ArrowUp: -16, ArrowDown: 16 }[evento.key];
      if (paso === undefined) return;
      const celdas = [...filas.querySelectorAll(".celda")];
      const i = celdas.indexOf(document.activeElement);
      if (i < 0) return;
      const otra = celdas[Math.max(0, Math.min(celdas.length - 1, i + paso))];
      this.#enfocable(otra);
      otra.focus();
      evento.preventDefault();
    });
  }

  #enfocable(elegida) {
    for (const c of this.#filas.querySelectorAll(".celda")) c.tabIndex = c === elegida ? 0 : -1;
  }

  // Lo que el programa anota de la pantalla que acaba de mostrar.
  anotar(anotacion) {
    this.#filas.replaceChildren(...filasDe(anotacion).map(filaDeBits));
    const primera = this.#filas.querySelector(".celda");
    if (primera) this.#enfocable(primera);
    this.#explicacion.replaceChildren(...explicar(anotacion).map((t) => crear("p", {}, t)));
  }
}
