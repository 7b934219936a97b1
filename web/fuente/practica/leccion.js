// Las reglas de la página, sin página: dónde está el programa (el menú, la
// pausa, una línea) según lo que anota, a quién va cada tecla (al programa,
// a la predicción que espera, a los ejercicios o a nadie), qué se retiene
// hasta «Comprobar» y qué teclean los ejercicios. pagina.js lo lleva a los
// elementos de la página.
import { pidePrediccion } from "./pregunta.js";

// Dónde está el programa según una anotación suya.
export const lugarDe = (anotacion) => (anotacion.opcion === 0 ? "menu" : anotacion.hecha ? "pausa" : "linea");

export class Leccion {
  #enMarcha = false;
  #lugar = null; // "menu", "linea" o "pausa"; null mientras no se sabe
  #tanda = null; // los ejercicios (tanda.js), si los hay
  #predecir = false; // la casilla «Predecir»
  #enlaceMalo = false;
  // Mientras se espera una predicción: la anotación que la pidió, su tarea,
  // cuántos pasos no da «Paso a paso», y lo que el programa escribe y anota
  // después, que no se ve hasta soltarla.
  #retenida = null;

  get enMarcha() {
    return this.#enMarcha;
  }

  get lugar() {
    return this.#lugar;
  }

  get tanda() {
    return this.#tanda;
  }

  get esperando() {
    return this.#retenida !== null;
  }

  get retenida() {
    return this.#retenida;
  }

  // Otro enlace: sin ejecución, con sus ejercicios (o ninguno), y uno malo
  // no deja ejecutar nada.
  cambiarDeEnlace({ tanda = null, malo = false } = {}) {
    this.#enMarcha = false;
    this.#lugar = null;
    this.#retenida = null;
    this.#tanda = tanda;
    this.#enlaceMalo = malo;
  }

  // «Predecir»: si se quita sin ejercicios en curso, lo que esperaba se
  // suelta en seguida (true).
  ponerPredecir(predecir) {
    this.#predecir = predecir;
    return !predecir && !this.#tanda?.enCurso && this.esperando;
  }

  // Una ejecución nueva: la tarea en curso vuelve a empezar.
  empezar() {
    this.#enMarcha = true;
    this.#lugar = null;
    this.#retenida = null;
    this.#tanda?.reanudar();
  }

  terminar() {
    this.#enMarcha = false;
    this.#lugar = null;
    this.#retenida = null;
  }

  // Una tecla (lo que manda el terminal o una tecla de pantalla): a quién
  // va. { a: "nadie" } con un enlace malo; "empezar", sin ejecución (la
  // tecla empieza otra, y no llega a ella); "prediccion", mientras espera;
  // "tanda", si los ejercicios no la dejan pasar, con lo que se le dice;
  // "programa", con los bytes que le llegan. En la pausa tras un veredicto
  // solo llega una tecla, un blanco: ni un segundo código ni una de más
  // llegan al menú.
  tecla(datos) {
    if (this.#enlaceMalo) return { a: "nadie" };
    if (!this.#enMarcha) return { a: "empezar" };
    if (this.esperando) return { a: "prediccion" };
    const tanda = this.#tanda;
    if (tanda?.protege && !tanda.dejaTeclear(this.#lugar)) return { a: "tanda", texto: tanda.recordatorio };
    if (tanda?.protege) {
      this.#lugar = null;
      return { a: "programa", bytes: " " };
    }
    return { a: "programa", bytes: datos };
  }

  // Lo que escribe el programa: true si se retiene con la predicción.
  escribir(bytes) {
    if (!this.esperando) return false;
    this.#retenida.bytes.push(bytes);
    return true;
  }

  // Lo que anota el programa: "retenida", se guarda con la predicción que
  // espera; "pregunta", pide una predicción (su pantalla se retiene); o
  // "vista", con lo que dice recibir.
  anotar(anotacion) {
    if (this.esperando) {
      this.#retenida.anotaciones.push(anotacion);
      return { que: "retenida" };
    }
    const tanda = this.#tanda?.enCurso ? this.#tanda : null;
    if (tanda ? tanda.pide(anotacion) : this.#predecir && pidePrediccion(anotacion)) {
      this.#retenida = {
        anotacion,
        tarea: tanda?.tarea ?? null,
        pasosDeMenos: tanda?.vistasDeSuOpcion ?? 0,
        bytes: [],
        anotaciones: [],
      };
      return { que: "pregunta" };
    }
    return { que: "vista", ...this.recibir(anotacion) };
  }

  // Una anotación que ya se ve. olvidar: la pregunta de antes y su
  // veredicto se van con su opción (en los ejercicios, con «Siguiente
  // ejercicio»); teclear: lo que los ejercicios teclean ahora, o null.
  recibir(anotacion) {
    this.#lugar = lugarDe(anotacion);
    const olvidar = anotacion.opcion === 0 && !this.#tanda?.protege;
    return { olvidar, teclear: this.#tanda?.alAnotar(this.#lugar) ?? null };
  }

  // «Siguiente ejercicio»: null si aún no se puede; si no, lo que los
  // ejercicios teclean ya (la tarea, si el programa está en el menú).
  siguiente() {
    if (!this.#tanda?.siguiente()) return null;
    return { teclear: this.#tanda.alAnotar(this.#lugar) };
  }

  // Comprobada o soltada la predicción: lo retenido, para verlo en su orden
  // (luego, cada anotación por recibir).
  soltar() {
    const retenida = this.#retenida;
    this.#retenida = null;
    return retenida;
  }

  // Las teclas de pantalla que sirven: "fin" sin ejecución; "nada" mientras
  // se predice o donde los ejercicios no dejan teclear; si no, el lugar.
  get teclas() {
    if (!this.#enMarcha) return "fin";
    if (this.esperando || (this.#tanda !== null && !this.#tanda.dejaTeclear(this.#lugar))) return "nada";
    return this.#lugar ?? "nada";
  }

  // Cómo habla el panel: sin ejemplos resueltos mientras se predice (podrían
  // ser la respuesta), y callado en un ejercicio aún sin comprobar.
  get panel() {
    const enEjercicios = this.#tanda?.enCurso === true;
    return {
      prediciendo: enEjercicios || this.#predecir,
      enEjercicios,
      callado: enEjercicios && !this.#tanda.comprobada,
    };
  }
}
