// Predecir antes de ver: cuando una opción acaba, la página retiene lo que
// el programa escribe (su resultado) y pide al estudiante el resultado, los
// 16 bits o, en la opción 2, el valor en decimal. «Comprobar» lo compara
// con el resultado que anotó el programa, marca lo distinto con forma y
// palabra, y entonces da al terminal lo retenido, byte a byte como llegó.
import { binario, binarioEnGrupos, cuentaEnPalabras } from "./textos.js";

// Si lo que anota el programa pide una predicción: el resultado de una opción
// que leyó bien lo que pedía (una lectura fallida, o una entrada ya fallida
// o acabada, no la pide).
export const pidePrediccion = (a) => a.hecha && a.opcion >= 1 && !a.entradaFallida && !a.entradaTerminada;

function pregunta(a) {
  const v = `${a.valor} (${binarioEnGrupos(a.valor)})`;
  switch (a.opcion) {
    case 1:
      return "¿Qué 16 bits mostrará el programa para el número que tecleó?";
    case 2:
      return "¿Qué valor en decimal dará la cadena que tecleó?";
    case 3:
      return `¿Qué 16 bits da extraer N = ${a.N} bits desde la posición ${a.Pos} de ${v}?`;
    case 4:
      return `¿Qué 16 bits da rotar ${v} ${cuentaEnPalabras(a.cuenta)}?`;
    case 5:
      return `¿Qué 16 bits da ${v} en espejo?`;
    default:
      return `¿Qué 16 bits da intercambiar los dos bytes de ${v}?`;
  }
}

export class Prediccion {
  #seccion;
  #celdas = [];
  #decimal;
  #veredicto;
  #retenida = null; // { anotacion, bytes }
  #alComprobar;

  // alComprobar(anotacion, bytes, acierto): lo retenido, para darlo.
  constructor(alComprobar) {
    this.#alComprobar = alComprobar;
    this.#seccion = document.getElementById("prediccion");
    this.#decimal = document.getElementById("valor-predicho");
    this.#veredicto = document.getElementById("veredicto");
    const fila = document.getElementById("bits-predichos");
    for (const [nombre, desde] of [
      ["Byte más significativo", 16],
      ["Byte menos significativo", 8],
    ]) {
      const byte = document.createElement("div");
      byte.className = "byte-predicho";
      byte.setAttribute("role", "group");
      byte.setAttribute("aria-label", nombre);
      for (let p = desde; p > desde - 8; --p) {
        const boton = document.createElement("button");
        boton.type = "button";
        boton.className = "bit-predicho";
        boton.dataset.posicion = `${p}`;
        boton.setAttribute("aria-pressed", "false");
        boton.setAttribute("aria-label", `Posición ${p}`);
        boton.textContent = "0";
        boton.addEventListener("click", () => {
          if (this.#retenida === null) return;
          const uno = boton.getAttribute("aria-pressed") !== "true";
          boton.setAttribute("aria-pressed", `${uno}`);
          boton.textContent = uno ? "1" : "0";
        });
        this.#celdas.push(boton);
        byte.append(boton);
      }
      fila.append(byte);
    }
    document.getElementById("comprobar").addEventListener("click", () => this.comprobar());
    this.#decimal.addEventListener("keydown", (evento) => {
      if (evento.key === "Enter") this.comprobar();
    });
  }

  get esperando() {
    return this.#retenida !== null;
  }

  // Retiene el resultado que acaba de anotar el programa y lo que escriba
  // después, y pide la predicción.
  retener(anotacion) {
    this.#retenida = { anotacion, bytes: [] };
    const enDecimal = anotacion.opcion === 2;
    document.getElementById("pregunta").textContent = pregunta(anotacion);
    document.getElementById("bits-predichos").hidden = enDecimal;
    document.getElementById("con-decimal").hidden = !enDecimal;
    this.#decimal.value = "";
    for (const c of this.#celdas) {
      c.setAttribute("aria-pressed", "false");
      c.textContent = "0";
      c.classList.remove("bien", "mal");
      c.setAttribute("aria-label", `Posición ${c.dataset.posicion}`);
    }
    this.#veredicto.textContent = "";
    this.#seccion.hidden = false;
    (enDecimal ? this.#decimal : this.#celdas[0]).focus();
  }

  // Lo que escribe el programa mientras se espera: se guarda, no se ve.
  guardar(bytes) {
    if (this.#retenida === null) return false;
    this.#retenida.bytes.push(bytes);
    return true;
  }

  comprobar() {
    if (this.#retenida === null) return;
    const { anotacion, bytes } = this.#retenida;
    const resultado = anotacion.resultado;
    let acierto;
    if (anotacion.opcion === 2) {
      const texto = this.#decimal.value.trim();
      acierto = texto === `${resultado}`;
      this.#veredicto.textContent = acierto
        ? `Bien: el programa da ${resultado}.`
        : `Ha predicho ${texto || "nada"}; el programa da ${resultado}.`;
    } else {
      const bits = binario(resultado);
      const distintas = [];
      for (const c of this.#celdas) {
        const p = Number(c.dataset.posicion);
        const delPrograma = bits[16 - p];
        const bien = c.textContent === delPrograma;
        c.classList.toggle("bien", bien);
        c.classList.toggle("mal", !bien);
        if (!bien) distintas.push(p);
        c.setAttribute("aria-label", `Posición ${p}: ${c.textContent}${bien ? ", bien" : `, distinto: el programa da ${delPrograma}`}`);
      }
      acierto = distintas.length === 0;
      const lista = distintas.length === 1 ? `${distintas[0]}` : `${distintas.slice(0, -1).join(", ")} y ${distintas.at(-1)}`;
      this.#veredicto.textContent = acierto
        ? "Los 16 bits, bien."
        : `${distintas.length} de 16 bits ${distintas.length === 1 ? "distinto: posición" : "distintos: posiciones"} ${lista}.`;
    }
    this.#retenida = null;
    this.#alComprobar(anotacion, bytes, acierto);
  }

  // Otra ejecución: nada retenido, nada a la vista.
  olvidar() {
    this.#retenida = null;
    this.#seccion.hidden = true;
  }
}
