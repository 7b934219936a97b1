// La vista de la predicción: la pregunta, los 16 botones de los bits (o el
// campo del decimal), lo seguro que estaba, «Paso a paso» y el veredicto.
// Lo que se pregunta, lo que se juzga y lo que se dice es de
// comprobacion.js (por vida.js); aquí solo se pone en los elementos, y lo
// escrito y lo pulsado se le da.
import { LosDosBytes, binarioEnGrupos } from "../comun/textos.js";
import { leerBits } from "./juicio.js";

const $ = (id) => document.getElementById(id);

export class VistaDePrediccion {
  #celdas = [];

  // vida: la de la página, que decide (vida.js).
  constructor(vida) {
    const tecleados = $("bits-tecleados");
    const escribir = () =>
      (tecleados.value = binarioEnGrupos(parseInt(this.#celdas.map((c) => c.textContent).join(""), 2)));
    for (const [nombre, desde] of LosDosBytes) {
      const byte = document.createElement("div");
      byte.className = "byte-predicho";
      byte.setAttribute("role", "group");
      byte.setAttribute("aria-label", nombre);
      for (let p = desde; p > desde - 8; --p) {
        const boton = document.createElement("button");
        boton.type = "button";
        boton.className = "bit-predicho";
        boton.dataset.posicion = `${p}`;
        boton.addEventListener("click", () => {
          if (!vida.preguntando) return;
          poner(boton, boton.textContent !== "1");
          escribir();
        });
        // Con el teclado, un 0 o un 1 pone ese bit y pasa al siguiente: los
        // 16 bits se teclean de seguido desde el primero.
        boton.addEventListener("keydown", (evento) => {
          if (!vida.preguntando || (evento.key !== "0" && evento.key !== "1")) return;
          if (evento.ctrlKey || evento.altKey || evento.metaKey) return;
          evento.preventDefault();
          poner(boton, evento.key === "1");
          escribir();
          const i = this.#celdas.indexOf(boton);
          this.#celdas[Math.min(i + 1, this.#celdas.length - 1)].focus();
        });
        this.#celdas.push(boton);
        byte.append(boton);
      }
      $("bits-predichos").append(byte);
    }
    // Los 16 bits tecleados ponen los botones en cuanto son 16; con el campo
    // vacío no hay nada dado, y los botones vuelven a empezar.
    tecleados.addEventListener("input", () => {
      const bits = tecleados.value.trim() === "" ? "0".repeat(16) : leerBits(tecleados.value);
      if (bits !== null) this.#celdas.forEach((c, i) => poner(c, bits[i] === "1"));
    });
    const comprobar = () =>
      vida.comprobar({
        decimal: $("valor-predicho").value,
        bits: tecleados.value,
        seguridad: document.querySelector('input[name="seguridad"]:checked')?.value ?? null,
      });
    $("comprobar").addEventListener("click", comprobar);
    $("paso").addEventListener("click", () => vida.otroPaso());
    // Intro comprueba, y nada más: sin preventDefault, la misma tecla
    // pulsaría además lo que tome el foco después.
    for (const campo of [$("valor-predicho"), tecleados]) {
      campo.addEventListener("keydown", (evento) => {
        if (evento.key !== "Enter") return;
        evento.preventDefault();
        comprobar();
      });
    }
  }

  // Una pregunta nueva, con todo a cero.
  preguntar({ texto, enDecimal }) {
    $("pregunta").textContent = texto;
    $("bits-predichos").hidden = enDecimal;
    $("con-bits").hidden = enDecimal;
    $("con-decimal").hidden = !enDecimal;
    $("valor-predicho").value = "";
    $("bits-tecleados").value = "";
    for (const c of this.#celdas) {
      poner(c, false);
      c.classList.remove("bien", "mal");
    }
    $("veredicto").textContent = "";
    $("bits-del-programa").hidden = true;
    for (const opcion of document.getElementsByName("seguridad")) opcion.checked = false;
    $("pasos").replaceChildren();
    $("prediccion").hidden = false;
  }

  // Donde se contesta: "decimal" o "bits".
  enfocar(donde) {
    (donde === "decimal" ? $("valor-predicho") : this.#celdas[0]).focus({ preventScroll: true });
    $("prediccion").scrollIntoView({ block: "nearest" });
  }

  // Sigue con el foco (un botón desactivado lo perdería), pero agotado ya no da nada.
  botonDePaso(etiqueta, agotado) {
    const boton = $("paso");
    boton.setAttribute("aria-disabled", `${agotado}`);
    boton.textContent = etiqueta;
  }

  paso(texto) {
    const paso = document.createElement("li");
    paso.textContent = texto;
    $("pasos").append(paso);
  }

  veredicto(texto) {
    $("veredicto").textContent = texto;
  }

  // Cada bit, bien o distinto, y lo que da el programa.
  juzgados({ etiquetas, delPrograma }) {
    this.#celdas.forEach((c, i) => {
      c.classList.toggle("bien", etiquetas[i].bien);
      c.classList.toggle("mal", !etiquetas[i].bien);
      c.setAttribute("aria-label", etiquetas[i].etiqueta);
    });
    $("bits-del-programa").textContent = delPrograma;
    $("bits-del-programa").hidden = false;
  }

  olvidar() {
    $("prediccion").hidden = true;
  }
}

function poner(boton, uno) {
  boton.textContent = uno ? "1" : "0";
  boton.setAttribute("aria-pressed", `${uno}`);
  boton.setAttribute("aria-label", `Posición ${boton.dataset.posicion}: ${boton.textContent}`);
}
