// El panel de los bits: las filas de 16 celdas (de la posición 16 a la 1,
// en sus dos bytes) y la explicación de la pantalla que se ve, hechas con
// lo que anota el programa. Para un lector de pantalla, cada fila y cada
// celda se leen como texto; lo marcado lo dice también una palabra, y cada
// resultado se anuncia, breve, en una región educada.
//
// Las filas se hacen una vez y luego solo cambian sus textos y marcas, y se
// dibuja una vez por fotograma la última anotación: una opción anota al
// empezar y al acabar, y una tecla no debe esperar a dos dibujos.
import { anuncio } from "./anuncio.js";
import { Contexto } from "./contexto.js";
import { crear } from "../comun/elementos.js";
import { explicar, mientrasSePredice } from "./explicaciones.js";
import { filasDe } from "./filas.js";
import { LosDosBytes as Bytes, binarioEnGrupos, binario, enPalabras, hex, sumaDePesos } from "../comun/textos.js";

const MaximoDeFilas = 4;

// Las primeras frases enteras del texto que quepan en unos 160 caracteres
// (tres líneas de un teléfono), y al menos una: la nota fija no corta
// ninguna a medias.
const Caben = 160;
function primerasFrases(texto) {
  const frases = texto.match(/[^.?!]*[.?!]+(?=\s|$)\s*/g) ?? [texto];
  let dicho = frases[0];
  for (const frase of frases.slice(1)) {
    if ((dicho + frase).trim().length > Caben) break;
    dicho += frase;
  }
  return dicho.trim();
}

const oculto = () => crear("span", { class: "solo-lector" });

// Solo lo que cambia se toca: una tecla cambia pocas celdas, y cada cambio
// de texto le cuesta al navegador volver a medir. Un texto que ya hay se
// cambia en su nodo: un nodo nuevo pide calcular su estilo otra vez.
function poner(elemento, texto) {
  const nodo = elemento.firstChild;
  if (nodo !== null && nodo === elemento.lastChild && nodo.nodeType === Node.TEXT_NODE) {
    if (nodo.data !== texto) nodo.data = texto;
  } else if (elemento.textContent !== texto) elemento.textContent = texto;
}

// Una celda, con lo que no cambia (su posición y su peso) ya puesto. Nace
// con un bit y un origen de muestra, que la primera fila que se vea
// sustituye: el navegador la mide al cargar, no en la primera tecla.
function nuevaCelda(posicion) {
  const peso = 2 ** (posicion - 1);
  const bit = crear("span", { class: "bit", "aria-hidden": "true" }, "0");
  const origen = crear("span", { class: "origen", "aria-hidden": "true" }, `de ${posicion}`);
  const li = crear(
    "li",
    { class: "celda", "data-posicion": `${posicion}`, tabindex: "-1" },
    crear("span", { class: "posicion", "aria-hidden": "true" }, `${posicion}`),
    bit,
    crear("span", { class: "peso", "aria-hidden": "true" }, `${peso}`),
    origen,
  );
  return { li, bit, origen, posicion, peso };
}

function nuevaFila(clase) {
  const titulo = crear("span", { class: "titulo" });
  const numeros = document.createTextNode("");
  const resumen = oculto();
  const celdas = [];
  const cifras = [];
  const bytes = crear("div", { class: "bytes" });
  for (const [nombreDelByte, desde] of Bytes) {
    const lista = crear("ol", { class: "celdas" });
    for (let p = desde; p > desde - 8; --p) {
      const celda = nuevaCelda(p);
      celdas.push(celda);
      lista.append(celda.li);
    }
    // La cifra hexadecimal de cada grupo de cuatro bits, debajo de él.
    const grupo = crear("div", { class: "cifras", "aria-hidden": "true" });
    for (let i = 0; i < 2; ++i) {
      const cifra = crear("span", { class: "cifra" });
      cifras.push(cifra);
      grupo.append(cifra);
    }
    bytes.append(
      crear(
        "div",
        { class: "byte", role: "group", "aria-label": nombreDelByte },
        crear("span", { class: "nombre-del-byte", "aria-hidden": "true" }, nombreDelByte),
        lista,
        grupo,
      ),
    );
  }
  const suma = crear("p", { class: "suma" });
  const figura = crear(
    "figure",
    { class: `fila-de-bits ${clase}` },
    crear("figcaption", {}, titulo, numeros, resumen),
    bytes,
    suma,
  );
  return { figura, titulo, numeros, resumen, celdas, cifras, suma };
}

function ponerFila(fila, { nombre, titulo, valor, marcados, pesos = false, origen = null }) {
  const digitos = binario(valor);
  const figura = fila.figura;
  if (figura.dataset.nombre !== nombre) figura.dataset.nombre = nombre;
  // Lo que una fila no tiene lo esconde su clase, no un texto vacío: un
  // :empty obliga a recalcular el estilo de cada celda a cada cambio. Con
  // su segundo argumento, toggle no toca una clase que ya está como debe.
  figura.classList.toggle("con-pesos", pesos);
  figura.classList.toggle("con-origen", origen !== null);
  poner(fila.titulo, titulo);
  const numeros = ` ${valor} · ${hex(valor)}`;
  if (fila.numeros.data !== numeros) fila.numeros.data = numeros;
  poner(fila.resumen, `, en binario ${binarioEnGrupos(valor)}${marcados ? `; marcadas: ${enPalabras(marcados)}` : ""}`);
  if (pesos) {
    const hexadecimal = hex(valor).slice(2);
    fila.cifras.forEach((cifra, i) => poner(cifra, hexadecimal[i]));
    poner(fila.suma, sumaDePesos(valor));
  }
  for (const c of fila.celdas) {
    const bit = digitos[16 - c.posicion];
    const marcada = ((marcados >> (c.posicion - 1)) & 1) === 1;
    const de = origen ? origen(c.posicion) : null;
    poner(c.bit, bit);
    if (origen) poner(c.origen, de === null ? "entra" : `de ${de}`);
    c.li.classList.toggle("marcada", marcada);
    const viene = origen ? (de === null ? ", entra un 0" : `, viene de la posición ${de}`) : "";
    // Lo que lee un lector de pantalla de la celda, en su nombre.
    const nombre = `posición ${c.posicion}, peso ${c.peso}: ${bit}${viene}${marcada ? ", marcado" : ""}`;
    if (c.li.getAttribute("aria-label") !== nombre) c.li.setAttribute("aria-label", nombre);
  }
}

export class Panel {
  #filas;
  #explicacion;
  #anuncio;
  #hechas = [];
  #pendiente = null;
  #pedido = false;
  #contexto = new Contexto();
  #menus = 0;

  #breve;
  // Mientras se predice, los textos no dan ejemplos resueltos; en los
  // ejercicios, la página teclea y no se pide teclear nada.
  prediciendo = false;
  enEjercicios = false;
  // Sin anuncios (la página teclea una tarea): solo se anuncia lo que ve el estudiante.
  callado = false;
  // Lo que se ve tras un veredicto no se anuncia: el veredicto lo dice, en
  // un solo anuncio.
  sinAnunciar = false;
  // El resultado que se retiene mientras se espera una predicción, o null.
  #espera = null;
  // Sin programa en marcha: lo que dice la explicación en lugar de la suya.
  #fin = null;

  constructor(filas, explicacion, anuncio, breve) {
    this.#filas = filas;
    this.#explicacion = explicacion;
    this.#anuncio = anuncio;
    this.#breve = breve;
    // Las filas, desde el principio: una tecla solo cambia sus textos.
    for (let i = 0; i < MaximoDeFilas; ++i) {
      // Cada fila nace como se verá casi siempre: la primera, con pesos (el
      // menú); las demás, con el origen de sus bits.
      const fila = nuevaFila(i === 0 ? "con-pesos" : "con-origen");
      fila.figura.hidden = true;
      this.#hechas.push(fila);
      filas.append(fila.figura);
    }
    this.#hechas[0].celdas[0].li.tabIndex = 0;
    // Una sola parada del tabulador en las celdas; las flechas van de una a
    // otra, solo por las filas que se ven.
    filas.addEventListener("keydown", (evento) => {
      const paso = { ArrowLeft: -1, ArrowRight: 1, ArrowUp: -16, ArrowDown: 16 }[evento.key];
      if (paso === undefined) return;
      const celdas = this.#visibles();
      const i = celdas.indexOf(document.activeElement);
      if (i < 0) return;
      const otra = celdas[Math.max(0, Math.min(celdas.length - 1, i + paso))];
      this.#pararEn(otra);
      otra.focus();
      evento.preventDefault();
    });
  }

  #visibles() {
    return [...this.#filas.querySelectorAll(".fila-de-bits:not([hidden]) .celda")];
  }

  #pararEn(celda) {
    for (const c of this.#filas.querySelectorAll(".celda")) c.tabIndex = c === celda ? 0 : -1;
  }

  // Empieza otra ejecución: el menú se vuelve a anunciar una vez.
  empezar() {
    this.#menus = 0;
    this.#espera = null;
    this.#fin = null;
    this.#contexto.olvidar();
  }

  // Lo que el programa anota de la pantalla que acaba de mostrar; se dibuja
  // en el fotograma siguiente. El anuncio va en el acto: no se pierde ninguno.
  anotar(anotacion) {
    this.#espera = null;
    const contexto = this.#contexto.anotar(anotacion);
    const primera = anotacion.opcion === 0 && this.#menus++ === 0;
    const texto = anuncio(anotacion, primera, this.enEjercicios, contexto.entre);
    if (texto && !this.callado && !this.sinAnunciar) this.anunciar(texto);
    this.#pendiente = { anotacion, ...contexto };
    this.redibujar();
  }

  // El programa ya tiene el resultado de esa anotación, pero se retiene
  // hasta la predicción: la explicación lo dice, sin decir cuál es.
  esperar(anotacion) {
    this.#espera = anotacion;
    this.redibujar();
  }

  // El programa ha terminado: las filas, con lo último que anotó (el valor
  // que guardó); la explicación dice que terminó, y cómo seguir.
  terminar(motivo) {
    this.#espera = null;
    const texto = `${motivo} Para empezar de nuevo, pulse «Empezar de nuevo» o cualquier tecla en el terminal.`;
    this.#fin = texto;
    this.anunciar(texto);
    this.#ponerFin();
    this.redibujar();
  }

  // No se ejecuta nada (un enlace que no vale): ni filas ni nada de un
  // programa; la explicación dice por qué.
  vaciar(motivo) {
    this.#pendiente = null;
    this.#espera = null;
    this.#fin = motivo;
    for (const fila of this.#hechas) fila.figura.hidden = true;
    this.#ponerFin();
  }

  #ponerFin() {
    this.#explicacion.replaceChildren(crear("p", {}, this.#fin));
    this.#breve.textContent = this.#fin;
  }

  anunciar(texto) {
    this.#anuncio.textContent = texto;
  }

  // La última anotación, otra vez, en el fotograma siguiente. El fotograma
  // se pide cuando acaba lo que se está ejecutando: si el programa ha escrito
  // su pantalla, el terminal ya ha pedido el suyo, y el panel se dibuja
  // después; si no, el terminal mediría sus letras con el panel ya cambiado,
  // y el navegador colocaría el panel dos veces en el mismo fotograma.
  redibujar() {
    if (this.#pendiente === null || this.#pedido) return;
    this.#pedido = true;
    queueMicrotask(() =>
      requestAnimationFrame(() => {
        this.#pedido = false;
        if (this.#pendiente !== null) this.#dibujar(this.#pendiente);
      }),
    );
  }

  // Los párrafos que ya están se quedan, con su texto nuevo si cambia.
  #ponerExplicacion(parrafos) {
    const hay = this.#explicacion.children;
    while (hay.length > parrafos.length) hay[hay.length - 1].remove();
    parrafos.forEach((texto, i) => {
      if (i < hay.length && hay[i].tagName === "P") poner(hay[i], texto);
      else if (i < hay.length) hay[i].replaceWith(crear("p", {}, texto));
      else this.#explicacion.append(crear("p", {}, texto));
    });
  }

  #dibujar({ anotacion, inicio, entre }) {
    const filas = filasDe(anotacion);
    this.#hechas.forEach((fila, i) => {
      if (fila.figura.hidden !== i >= filas.length) fila.figura.hidden = i >= filas.length;
      if (i < filas.length) ponerFila(fila, filas[i]);
    });
    // La parada del tabulador, siempre en una celda que se ve.
    const visibles = this.#visibles();
    if (!visibles.some((c) => c.tabIndex === 0)) this.#pararEn(visibles[0]);
    if (this.#fin !== null) {
      this.#ponerFin();
      return;
    }
    const tanda = !this.enEjercicios ? null : this.callado ? "tecleando" : "siguiente";
    const parrafos =
      this.#espera !== null
        ? mientrasSePredice(this.#espera, { enEjercicios: this.enEjercicios })
        : explicar(anotacion, { inicio, entre, prediciendo: this.prediciendo, tanda });
    this.#ponerExplicacion(parrafos);
    // Lo primero de la explicación, a la vista mientras se teclea en un
    // teléfono: sus primeras frases enteras.
    this.#breve.textContent = primerasFrases(parrafos[0] ?? "");
  }
}
