// El panel de los bits: las filas de 16 celdas (de la posición 16 a la 1,
// en sus dos bytes) y la explicación de la pantalla que se ve, hechas con
// lo que anota el programa. Para un lector de pantalla, cada fila y cada
// celda se leen como texto; lo marcado lo dice también una palabra.
//
// Las filas se hacen una vez y luego solo cambian sus textos y marcas, y se
// dibuja una vez por fotograma la última anotación: una opción anota al
// empezar y al acabar, y una tecla no debe esperar a dos dibujos.
import { binario, enPalabras, explicar, filasDe, hex } from "./textos.js";

const Bytes = [
  ["Byte más significativo", 16],
  ["Byte menos significativo", 8],
];
const MaximoDeFilas = 2;

function crear(etiqueta, atributos = {}, ...hijos) {
  const elemento = document.createElement(etiqueta);
  for (const [nombre, valor] of Object.entries(atributos)) elemento.setAttribute(nombre, valor);
  elemento.append(...hijos);
  return elemento;
}

const oculto = () => crear("span", { class: "solo-lector" });

// Una celda, con lo que no cambia (su posición y su peso) ya puesto.
function nuevaCelda(posicion) {
  const peso = 2 ** (posicion - 1);
  const bit = crear("span", { class: "bit", "aria-hidden": "true" });
  const texto = oculto();
  const li = crear(
    "li",
    { class: "celda", "data-posicion": `${posicion}`, tabindex: "-1" },
    crear("span", { class: "posicion", "aria-hidden": "true" }, `${posicion}`),
    bit,
    crear("span", { class: "peso", "aria-hidden": "true" }, `peso ${peso}`),
    texto,
  );
  return { li, bit, texto, posicion, peso };
}

function nuevaFila() {
  const titulo = crear("span", { class: "titulo" });
  const numeros = document.createTextNode("");
  const resumen = oculto();
  const celdas = [];
  const bytes = crear("div", { class: "bytes" });
  for (const [nombreDelByte, desde] of Bytes) {
    const lista = crear("ol", { class: "celdas" });
    for (let p = desde; p > desde - 8; --p) {
      const celda = nuevaCelda(p);
      celdas.push(celda);
      lista.append(celda.li);
    }
    bytes.append(
      crear(
        "div",
        { class: "byte", role: "group", "aria-label": nombreDelByte },
        crear("span", { class: "nombre-del-byte", "aria-hidden": "true" }, nombreDelByte),
        lista,
      ),
    );
  }
  const figura = crear("figure", { class: "fila-de-bits" }, crear("figcaption", {}, titulo, numeros, resumen), bytes);
  return { figura, titulo, numeros, resumen, celdas };
}

function ponerFila(fila, { nombre, titulo, valor, marcados }) {
  const digitos = binario(valor);
  fila.figura.dataset.nombre = nombre;
  fila.titulo.textContent = titulo;
  fila.numeros.data = ` ${valor} · ${hex(valor)}`;
  fila.resumen.textContent = `, en binario ${digitos}${marcados ? `; marcadas: ${enPalabras(marcados)}` : ""}`;
  for (const c of fila.celdas) {
    const bit = digitos[16 - c.posicion];
    const marcada = ((marcados >> (c.posicion - 1)) & 1) === 1;
    c.bit.textContent = bit;
    c.li.classList.toggle("marcada", marcada);
    c.texto.textContent = `posición ${c.posicion}, peso ${c.peso}: ${bit}${marcada ? ", marcado" : ""}`;
  }
}

export class Panel {
  #filas;
  #explicacion;
  #hechas = [];
  #pendiente = null;
  #pedido = false;

  constructor(filas, explicacion) {
    this.#filas = filas;
    this.#explicacion = explicacion;
    // Las dos filas, desde el principio: una tecla solo cambia sus textos.
    for (let i = 0; i < MaximoDeFilas; ++i) {
      const fila = nuevaFila();
      fila.figura.hidden = true;
      this.#hechas.push(fila);
      filas.append(fila.figura);
    }
    this.#hechas[0].celdas[0].li.tabIndex = 0;
    // Una sola parada del tabulador en las celdas; las flechas van de una a otra.
    filas.addEventListener("keydown", (evento) => {
      const paso = { ArrowLeft: -1, ArrowRight: 1, ArrowUp: -16, ArrowDown: 16 }[evento.key];
      if (paso === undefined) return;
      const celdas = [...filas.querySelectorAll(".celda")];
      const i = celdas.indexOf(document.activeElement);
      if (i < 0) return;
      const otra = celdas[Math.max(0, Math.min(celdas.length - 1, i + paso))];
      for (const c of celdas) c.tabIndex = c === otra ? 0 : -1;
      otra.focus();
      evento.preventDefault();
    });
  }

  // Lo que el programa anota de la pantalla que acaba de mostrar; se dibuja
  // en el fotograma siguiente.
  anotar(anotacion) {
    this.#pendiente = anotacion;
    if (this.#pedido) return;
    this.#pedido = true;
    requestAnimationFrame(() => {
      this.#pedido = false;
      this.#dibujar(this.#pendiente);
    });
  }

  #dibujar(anotacion) {
    const filas = filasDe(anotacion);
    this.#hechas.forEach((fila, i) => {
      fila.figura.hidden = i >= filas.length;
      if (i < filas.length) ponerFila(fila, filas[i]);
    });
    this.#explicacion.replaceChildren(...explicar(anotacion).map((t) => crear("p", {}, t)));
  }
}
