// Unos ejercicios en la página, sin página: lo que su vista pone de la
// tarea, la cuenta y el final, y lo que pasa con cada tarea comprobada (el
// avance en la dirección, la plataforma del curso, a dónde va el foco). Las
// reglas de la tanda son de tanda.js; vida.js lo usa con la vista de los
// ejercicios (ejercicios.js) y lo que usa un enlace (con_enlace.js).
export class EnEjercicios {
  #tanda;
  #m;
  #vista;
  #guardarAvance;

  // m: lo que usa un enlace; guardarAvance(enlace): lo pone en la dirección;
  // alSiguiente(): «Siguiente ejercicio» pulsado.
  constructor(tanda, m, { guardarAvance, alSiguiente }) {
    this.#tanda = tanda;
    this.#m = m;
    this.#guardarAvance = guardarAvance;
    this.#vista = new m.VistaDeEjercicios();
    this.#vista.abrir(m.enlaceDeEjercicios(tanda.ejercicios), alSiguiente);
    this.#vista.contar(tanda.cuenta);
    this.ponerTarea();
    if (!tanda.enCurso) this.#acabar({});
  }

  // La tarea en curso, como empieza (tras otra ejecución o «Siguiente»).
  ponerTarea() {
    const tanda = this.#tanda;
    this.#vista.poner(tanda.enCurso ? `${tanda.titulo} Prediga el resultado antes de verlo.` : "");
  }

  recordar(texto) {
    this.#vista.recordar(texto);
  }

  cerrar() {
    this.#vista.cerrar();
  }

  // Una tarea comprobada: cuenta en el avance, que va en la dirección (al
  // recargar se sigue ahí) y a la plataforma del curso, si la hay; el foco,
  // a «Siguiente ejercicio» o, tras la última, a lo que dice del resultado.
  comprobada(acierto, seguridad, respuesta) {
    const tanda = this.#tanda;
    const { opcion } = tanda.tarea;
    tanda.comprobado(acierto, seguridad, respuesta.pasos, respuesta.error);
    const enlace = this.#m.enlaceDeEjercicios(tanda.ejercicios, tanda.avance);
    this.#guardarAvance(enlace);
    const enLaPlataforma = this.#m.tareaEnElCurso({
      numero: tanda.avance.hechas,
      opcion,
      respuesta: respuesta.predicho,
      correcta: respuesta.resultado,
      acierto,
      ms: respuesta.ms,
      pasos: respuesta.pasos,
      seguridad,
      error: respuesta.error,
      avance: enlace.slice(1),
      aciertos: tanda.avance.aciertos,
      total: tanda.total,
      acabadas: !tanda.enCurso,
    });
    this.#vista.contar(tanda.cuenta);
    if (tanda.enCurso) return this.#vista.aSiguiente();
    this.#acabar({ enfocar: true, enLaPlataforma: enLaPlataforma === true });
  }

  // El final: los ejercicios y su avance, para el enlace del resultado, y
  // el repaso de lo fallado, si se falló algo.
  #acabar(como) {
    const { ejercicios, avance } = this.#tanda;
    const final = { ...ejercicios, respuestas: avance.respuestas, pasos: avance.pasos, errores: avance.errores };
    const repaso = this.#m.repasoDe(ejercicios, avance, this.#m.enlaceDeEjercicios(ejercicios, avance));
    this.#vista.acabar(final, this.#m.nombreEnElCurso(), como, repaso);
  }
}
