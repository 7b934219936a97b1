// La vida de la página, sin página: qué trae el enlace (y que uno cambiado
// manda en el acto), las teclas que esperan mientras se lee, cada
// ejecución del programa (lo de una anterior ya no cuenta), qué se pide y
// cuándo, la pregunta que espera «Comprobar» y a dónde va el foco. Las
// reglas de cada tecla y de cada anotación son de leccion.js; lo que se ve,
// de la vista (pagina.js), que solo lleva cada efecto a sus elementos.
import { Leccion } from "./leccion.js";
import { Partes } from "./partes.js";
import { EnEjercicios } from "./en_ejercicios.js";
import { comoSeContesta, pregunta } from "./pregunta.js";
import { Cola } from "../programa/cola.js";
import { SoloDelPrograma } from "../programa/solo_del_programa.js";
import { sinEnlace } from "../enlaces/sin_enlace.js";
import { PulseUnaTecla } from "../panel/anuncio.js";

export const NoHayPrograma = "No se pudo cargar el programa (bits16.js): compruebe la conexión y recargue la página.";
export const NoSeCargaUnaParte =
  "No se ha podido cargar esta parte de la página: compruebe la conexión y vuelva a cargarla.";
export const SeDetuvo = "Algo ha fallado y el programa se ha detenido.";
export const Termino = "El programa ha terminado.";

const codificador = new TextEncoder();

export class Vida {
  #v;
  #cargar;
  #donde;
  #partes;
  #leccion = new Leccion();
  #salida = new SoloDelPrograma();
  #cola = null; // la de la ejecución en marcha; null entre ejecuciones
  #vez = 0; // cada enlace, la suya: lo pedido para otro no se muestra
  #enEspera = null; // las teclas que esperan a saber qué trae el enlace
  #enlace = null; // lo que usa un enlace (con_enlace.js), si ya llegó
  #ejercicios = null; // los ejercicios (en_ejercicios.js), si los hay
  #abierto = null; // el material o el resultado a la vista: lo que lo oculta
  #registroPedido = false;

  // vista: los efectos (pagina.js). cargar: lo que va aparte, cada parte una
  // función que da su promesa (enlace, prediccion, pasos, errores,
  // profesor, resultado). donde: { paquete, hash() }, los ejercicios del
  // paquete (o null) y lo que hay tras «#». ahora(): los milisegundos.
  constructor({ vista, cargar, donde, ahora }) {
    this.#v = vista;
    this.#cargar = cargar;
    this.#donde = donde;
    this.#partes = new Partes(cargar, vista, ahora);
  }

  // La pregunta que espera «Comprobar», cuando ha llegado su vista.
  get #comprobacion() {
    return this.#partes.comprobacion;
  }

  // --- El enlace ---

  // Lo que trae el enlace: un guion, unos ejercicios, su material del
  // profesor, un resultado, o nada. Uno que no vale se dice, y no se ejecuta
  // nada. Hasta que se sabe, lo tecleado espera.
  cambioDeEnlace() {
    this.#olvidarEnlace();
    const { paquete, hash } = this.#donde;
    const sin = sinEnlace(paquete, hash());
    // La entrada al material del profesor, solo sin enlace: la de unos
    // ejercicios es de un estudiante.
    this.#v.entradaDelProfesor(sin);
    this.#enEspera ??= [];
    // Stryker disable next-line ObjectLiteral,StringLiteral: ningún tipo de los que se miran
    if (sin) return this.#conElEnlace({ tipo: "nada" });
    const vez = this.#vez;
    this.#cargar.enlace().then(
      (m) => {
        if (vez !== this.#vez) return;
        this.#enlace = m;
        // En un paquete para una plataforma de cursos, los ejercicios son los suyos.
        this.#conElEnlace(paquete === null ? m.leerEnlace(hash()) : m.enlaceDelPaquete(hash()));
      },
      (error) => {
        if (vez !== this.#vez) return;
        // Sin él no se ejecuta nada: no queda un menú que no responde.
        this.#enEspera = null;
        this.#v.sinPrimeraPantalla();
        this.#sinConexion(error);
      },
    );
  }

  #olvidarEnlace() {
    this.#cola = null;
    this.#ejercicios?.cerrar();
    this.#ejercicios = null;
    this.#leccion.cambiarDeEnlace();
    // Stryker disable next-line AssignmentOperator: solo cuenta que cada vez es otra
    this.#vez += 1;
    this.#abierto?.();
    this.#abierto = null;
    this.#comprobacion?.olvidar();
    this.#comoHabla();
    this.#v.aviso(null);
    this.#v.fin(null);
  }

  #conElEnlace(enlace) {
    if (enlace.tipo === "malo") {
      this.#leccion.cambiarDeEnlace({ malo: true });
      this.#v.enlaceMalo(`${enlace.motivo} No se ha ejecutado nada.`);
      this.#ponerTeclas();
      return this.#soltarLasTeclas();
    }
    const m = this.#enlace;
    if (enlace.tipo === "resultado") this.#abrir("resultado", (r) => r.mostrarResultado(enlace), "ocultarResultado");
    else if (enlace.profesor)
      this.#abrir("profesor", (p) => p.mostrarMaterial(m.ejerciciosDe(enlace)), "ocultarMaterial");
    else if (enlace.tipo === "ejercicios") this.#conEjercicios(new m.Tanda(enlace));
    this.#comoHabla();
    this.empezar();
    // Stryker disable next-line ConditionalExpression: sin guion no hay teclas, y no se teclea nada
    if (enlace.tipo === "guion") this.#teclear(enlace.teclas);
    this.#soltarLasTeclas();
  }

  // El material del profesor o un resultado: se pide, y se abre si el
  // enlace sigue siendo el mismo.
  #abrir(parte, mostrar, ocultar) {
    const vez = this.#vez;
    this.#cargar[parte]().then(
      (modulo) => {
        if (vez !== this.#vez) return;
        this.#abierto = () => modulo[ocultar]();
        mostrar(modulo);
      },
      (error) => this.#sinConexion(error),
    );
  }

  // Lo tecleado mientras se leía el enlace, ya con su ejecución, en orden.
  #soltarLasTeclas() {
    const teclas = this.#enEspera;
    this.#enEspera = null;
    for (const datos of teclas) this.tecla(datos);
  }

  #sinConexion(error) {
    console.warn("bits16: no se ha podido cargar una parte de la página:", error);
    this.#v.aviso(NoSeCargaUnaParte);
  }

  // --- Los ejercicios ---

  #conEjercicios(tanda) {
    this.#leccion.cambiarDeEnlace({ tanda });
    this.#partes.pedirLaPrediccion();
    this.#ejercicios = new EnEjercicios(tanda, this.#enlace, {
      guardarAvance: (enlace) => this.#v.guardarAvance(enlace),
      alSiguiente: () => this.siguiente(),
    });
  }

  // «Siguiente ejercicio»: la tarea anterior se va y la siguiente se teclea
  // en cuanto el programa está en el menú.
  siguiente() {
    const sigue = this.#leccion.siguiente();
    if (sigue === null) return;
    this.#comprobacion.olvidar();
    this.#ejercicios.ponerTarea();
    if (sigue.teclear !== null) this.#teclear(sigue.teclear);
    this.#ponerTeclas();
  }

  // --- Cada ejecución ---

  empezar() {
    this.#v.empezar();
    this.#salida = new SoloDelPrograma();
    this.#comprobacion?.olvidar();
    const propia = new Cola();
    this.#cola = propia;
    const enMarcha = () => this.#cola === propia;
    this.#leccion.empezar();
    if (this.#leccion.tanda?.enCurso) this.#ejercicios.ponerTarea();
    this.#ponerTeclas();
    const lanzado = this.#v.ejecutar(propia, {
      escribir: (bytes) => {
        if (enMarcha() && !this.#leccion.escribir(bytes)) this.#mostrar(bytes);
      },
      anotar: (anotacion) => {
        if (!enMarcha()) return;
        const decision = this.#leccion.anotar(anotacion);
        if (decision.que === "pregunta") this.#preguntar();
        else if (decision.que === "vista") this.#ver(anotacion, decision);
      },
      alTerminar: () => {
        if (enMarcha()) this.#terminar(Termino);
      },
      // Un fallo del módulo (se abortó, sin memoria, sin WebAssembly): se
      // dice, y se puede empezar de nuevo como tras un final cualquiera.
      fallar: (error, texto = SeDetuvo) => {
        if (!enMarcha()) return;
        console.warn("bits16 se ha detenido:", error);
        this.#terminar(texto);
      },
    });
    if (!lanzado) this.#terminar(NoHayPrograma);
    this.#v.foco("terminal");
  }

  #terminar(texto) {
    this.#cola = null;
    this.#leccion.terminar();
    this.#comprobacion?.olvidar();
    this.#ponerTeclas();
    this.#v.terminar(texto);
    this.#v.foco("terminal");
  }

  #mostrar(bytes) {
    this.#v.mostrar(this.#salida.filtrar(bytes));
  }

  // Lo que anota el programa y ya se ve: dice dónde está, y los ejercicios
  // pueden teclear.
  #recibir(anotacion) {
    this.#ver(anotacion, this.#leccion.recibir(anotacion));
  }

  #ver(anotacion, { olvidar, teclear }) {
    // El service worker, tras lo primero que anota el programa (su menú),
    // con la página en calma: lo que guarda no se lleva la red del primer
    // arranque.
    if (!this.#registroPedido) {
      this.#registroPedido = true;
      this.#v.enCalma(() => this.#v.registrar());
    }
    if (olvidar) this.#comprobacion?.olvidar();
    this.#comoHabla();
    this.#v.anotar(anotacion);
    if (teclear !== null) this.#teclear(teclear);
    this.#ponerTeclas();
  }

  #teclear(texto) {
    this.#partes.trasUnaTecla();
    // Sin programa (no se pudo lanzar), el guion no tiene a quién ir.
    this.#cola?.poner(codificador.encode(texto));
  }

  // --- Las teclas ---

  // Lo tecleado, lo que llega de un teclado de pantalla o de un método de
  // entrada, y las teclas de abajo: a quien le toca (leccion.js).
  tecla(datos) {
    if (this.#enEspera !== null) return void this.#enEspera.push(datos);
    const tecla = this.#leccion.tecla(datos);
    if (tecla.a === "empezar") this.empezar();
    else if (tecla.a === "prediccion") this.#comprobacion?.recordar();
    else if (tecla.a === "tanda") this.#ejercicios.recordar(tecla.texto);
    else if (tecla.a === "programa") {
      this.#partes.trasUnaTecla();
      this.#ponerTeclas();
      this.#cola.poner(codificador.encode(tecla.bytes));
    }
  }

  #ponerTeclas() {
    this.#v.teclas(this.#leccion.teclas);
  }

  #comoHabla() {
    this.#v.comoHabla(this.#leccion.panel);
  }

  // --- Predecir ---

  // La casilla «Predecir»: sin ella, lo retenido se ve en seguida.
  ponerPredecir(marcada) {
    if (marcada) this.#partes.pedirLaPrediccion();
    if (this.#leccion.ponerPredecir(marcada)) {
      this.#comprobacion?.olvidar();
      this.#soltar(null);
    }
    this.#comoHabla();
    this.#v.redibujar();
  }

  // El resultado se retiene: el programa no sigue hasta que se suelte.
  #preguntar() {
    this.#partes.pedirLosErrores();
    this.#cola.detener();
    const retenida = this.#leccion.retenida;
    const { anotacion, tarea } = retenida;
    const texto = pregunta(anotacion, tarea);
    const como = comoSeContesta(anotacion.opcion === 2);
    this.#v.anunciar(tarea ? `${this.#leccion.tanda.titulo} ${texto} ${como}` : `${texto} ${como}`);
    this.#v.esperar(anotacion);
    this.#ponerTeclas();
    // Si lo retenido se soltó o se olvidó mientras llegaba la predicción, ya
    // no hay qué preguntar; si no llega, se dice y se ve lo retenido.
    const sigue = () => this.#leccion.retenida === retenida;
    this.#partes.conLaPrediccion().then(
      (c) => sigue() && c.abrir(retenida, texto),
      (error) => {
        if (!sigue()) return;
        this.#sinConexion(error);
        this.#soltar(null);
      },
    );
  }

  otroPaso() {
    return this.#comprobacion?.otroPaso();
  }

  get preguntando() {
    return this.#comprobacion?.abierta === true;
  }

  // «Comprobar»: texto, lo escrito; seguridad, lo marcado o null.
  async comprobar(dado) {
    const hecho = await this.#comprobacion?.comprobar(dado);
    if (hecho) this.#soltar(hecho.acierto, hecho.seguridad, hecho.respuesta);
  }

  // Comprobada (o soltada) una predicción, se ve lo retenido, tal como llegó.
  #soltar(acierto, seguridad = null, respuesta = null) {
    const retenida = this.#leccion.soltar();
    for (const trozo of retenida.bytes) this.#mostrar(trozo);
    const enCurso = this.#leccion.tanda?.enCurso === true;
    const juzgada = acierto !== null;
    if (juzgada && enCurso) this.#ejercicios.comprobada(acierto, seguridad, respuesta);
    // Tras un veredicto, lo que se ve ya no se anuncia aparte: el veredicto
    // lleva la cuenta, o qué tecla pulsar, en un solo anuncio.
    this.#v.callarAnuncios(juzgada);
    this.#recibir(retenida.anotacion);
    for (const a of retenida.anotaciones) this.#recibir(a);
    this.#v.callarAnuncios(false);
    if (juzgada) {
      const pausa = this.#leccion.lugar === "pausa";
      this.#comprobacion.despues(enCurso ? this.#leccion.tanda.cuenta : pausa ? PulseUnaTecla : "");
    }
    this.#cola.seguir();
    if (!enCurso) this.#v.foco("terminal", { aLaVista: true });
  }
}
