// Lo que la explicación de una pantalla necesita de las anteriores de la
// misma opción: la anotación con la que empezó (inicio) y la de entre sus
// dos lecturas (entre, en la opción 3). El menú las olvida.
export class Contexto {
  #inicio = null;
  #entre = null;

  // La anotación que acaba de llegar, y su contexto.
  anotar(anotacion) {
    if (anotacion.opcion === 0) this.#inicio = this.#entre = null;
    else if (!anotacion.hecha && this.#inicio === null) this.#inicio = anotacion;
    else if (!anotacion.hecha) this.#entre = anotacion;
    return { inicio: this.#inicio, entre: this.#entre };
  }

  olvidar() {
    this.#inicio = this.#entre = null;
  }
}
