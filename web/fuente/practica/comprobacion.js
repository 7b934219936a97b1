// Una pregunta a la vista, sin página: lo que se pregunta, los pasos de
// «Paso a paso» (cuántos se vieron, como dato, para el avance), lo que se
// juzga de lo dado y el veredicto, con sus partes. La vista de la
// predicción (prediccion.js) solo lo pone en sus elementos; lo que se
// escribe en ella llega aquí como texto.
import { loDado, veredictoDeBits, veredictoDecimal } from "./juicio.js";
import { comoSeContesta } from "./pregunta.js";
import { binario, binarioEnGrupos } from "../comun/textos.js";

export const Confiado =
  "Lo dio por seguro y no era así: le pasa a cualquiera, y un error así, visto a tiempo, es de los que mejor se corrigen.";
export const PrimeroLaPrediccion =
  "Primero, su predicción: póngala en «Su predicción» y pulse «Comprobar»; después el programa sigue.";
export const SinMasPasos = "No hay más pasos: el último lo da usted";

// La etiqueta de «Paso a paso»: cuántos quedan (undefined mientras llegan) y
// cuántos se han dado.
export const etiquetaDePaso = (quedan, dados) =>
  quedan === 0 ? SinMasPasos : dados === 0 ? "Paso a paso" : "Otro paso";

export class Comprobacion {
  #vista;
  #pasosDe;
  #queError;
  #ahora;
  #anunciar;
  #dicho; // lo último que dijo el veredicto
  // La pregunta que espera: { anotacion, tarea, desde, pasos, dados,
  // cargando, comprobando }; null si no hay ninguna.
  #actual = null;

  // vista: la de la predicción. pasosDe(anotacion, pasosDeMenos): promesa
  // de la lista de pasos. queError(anotacion, predicho, tarea): promesa del
  // error de siempre que da lo predicho ({ letra, frase }), o null. ahora():
  // los milisegundos, para lo que se tardó en contestar. anunciar(texto): lo
  // dice la región viva de la página.
  constructor({ vista, pasosDe, queError, ahora, anunciar }) {
    this.#vista = vista;
    this.#anunciar = anunciar;
    this.#pasosDe = pasosDe;
    this.#queError = queError;
    this.#ahora = ahora;
  }

  get abierta() {
    return this.#actual !== null;
  }

  // La pregunta de lo retenido (leccion.js), con su texto: se pone en la
  // vista con todo a cero y el foco donde se contesta.
  abrir({ anotacion, tarea, pasosDeMenos }, texto) {
    const enDecimal = anotacion.opcion === 2;
    const esta = { anotacion, tarea, desde: this.#ahora(), pasos: null, dados: 0, comprobando: false };
    this.#actual = esta;
    this.#vista.preguntar({ texto: `${texto} ${comoSeContesta(enDecimal)}`, enDecimal });
    this.#ponerBoton();
    // Sin pasos.js (sin conexión), ninguno, y el botón lo dice.
    esta.cargando = this.#pasosDe(anotacion, pasosDeMenos)
      .catch(() => [])
      .then((lista) => {
        if (this.#actual !== esta) return;
        esta.pasos = lista;
        this.#ponerBoton();
      });
    this.#vista.enfocar(enDecimal ? "decimal" : "bits");
  }

  // El paso siguiente; pedido antes de que estén los pasos, en cuanto estén.
  async otroPaso() {
    const esta = this.#actual;
    if (esta === null) return;
    await esta.cargando;
    if (this.#actual !== esta || esta.pasos.length === 0) return;
    esta.dados += 1;
    this.#vista.paso(esta.pasos.shift());
    this.#ponerBoton();
  }

  #ponerBoton() {
    const { pasos, dados } = this.#actual;
    const quedan = pasos?.length;
    this.#vista.botonDePaso(etiquetaDePaso(quedan, dados), quedan === 0);
  }

  // Una tecla para el programa mientras se espera.
  recordar() {
    this.#decir(PrimeroLaPrediccion);
  }

  // «Comprobar» con lo escrito (decimal y bits: lo de cada campo; los
  // botones escriben en el de los bits; cuenta el de la pregunta) y lo seguro que estaba, o null. Solo lo
  // dado se juzga: si falta, se dice qué, y no se anota nada. Da null, o lo
  // que suelta lo retenido: { acierto, seguridad, respuesta } (lo predicho,
  // lo del programa, los ms, los pasos vistos y la letra del error, o "").
  // Mientras el programa busca qué error es, otro «Comprobar» no hace nada.
  async comprobar({ decimal, bits, seguridad }) {
    const esta = this.#actual;
    if (esta === null || esta.comprobando) return null;
    const { anotacion, tarea } = esta;
    const enDecimal = anotacion.opcion === 2;
    const dado = loDado(enDecimal, enDecimal ? decimal : bits);
    if (dado.falta) {
      this.#decir(dado.falta);
      return null;
    }
    const { predicho } = dado;
    const { resultado } = anotacion;
    const juicio = enDecimal ? veredictoDecimal(predicho, resultado, decimal) : veredictoDeBits(dado.bits, resultado);
    const respuesta = enDecimal
      ? { predicho: `${predicho}`, resultado: `${resultado}` }
      : { predicho: dado.bits, resultado: binario(resultado) };
    // Los bits del programa junto a los suyos: en un teléfono, el terminal
    // que los muestra queda lejos, por encima.
    if (!enDecimal) this.#vista.juzgados(juzgados(dado.bits, juicio.distintas, resultado));
    let error = null;
    if (!juicio.acierto) {
      // Lo que decía antes (que faltaba un número) ya no es verdad mientras
      // se busca qué error es.
      this.#vista.veredicto("");
      esta.comprobando = true;
      // Stryker disable next-line ArrowFunction: sin error, null o undefined dicen lo mismo
      error = await this.#queError(anotacion, predicho, tarea).catch(() => null);
      // La pregunta pudo irse mientras (otra ejecución, sin predecir).
      if (this.#actual !== esta) return null;
    }
    // Un error dicho con seguridad es de los que mejor se corrigen al verlo.
    const confiado = !juicio.acierto && seguridad === "seguro" ? [Confiado] : [];
    this.#decir([...(error ? [error.frase] : []), juicio.texto, ...confiado].join(" "));
    this.#actual = null;
    const ms = this.#ahora() - esta.desde;
    return {
      acierto: juicio.acierto,
      seguridad,
      respuesta: { ...respuesta, ms, pasos: esta.dados, error: error?.letra ?? "" },
    };
  }

  // Lo que sigue al veredicto (la cuenta de unos ejercicios, o qué tecla
  // pulsar), en el mismo anuncio, para quien no lo ve.
  despues(texto) {
    this.#anunciar([this.#dicho, texto].filter((t) => t !== "").join(" "));
  }

  // Lo que dice el veredicto se ve en él y se anuncia en la región de la
  // página, la única que habla.
  #decir(texto) {
    this.#dicho = texto;
    this.#vista.veredicto(texto);
    this.#anunciar(texto);
  }

  // La pregunta y su veredicto se van con su opción.
  olvidar() {
    this.#actual = null;
    this.#vista.olvidar();
  }
}

// Cada bit predicho, de la posición 16 a la 1, con lo que se dice de él, y
// lo que da el programa.
function juzgados(bits, distintas, resultado) {
  const etiquetas = [...bits].map((b, i) => {
    const p = 16 - i;
    const bien = !distintas.includes(p);
    return {
      bien,
      etiqueta: `Posición ${p}: ${b}${bien ? ", bien" : `, distinto: el programa da ${b === "1" ? "0" : "1"}`}`,
    };
  });
  return { etiquetas, delPrograma: `El programa da ${binarioEnGrupos(resultado)}.` };
}
