// La página: un terminal y, dentro, una ejecución de bits16 tras otra; al
// lado, el panel que dibuja los bits de lo que el programa muestra. Aquí se
// juntan las piezas: el terminal (terminal.js), el programa (programa.js),
// el panel (panel.js), los controles (controles.js) y el service worker
// (registro.js).
import { Cola } from "./cola.js";
import { conectarControles } from "./controles.js";
import { Ejercicios } from "./ejercicios.js";
import { leerEnlace } from "./enlace.js";
import { Prediccion, pidePrediccion } from "./prediccion.js";
import { Panel } from "./panel.js";
import { NoHayPrograma, ejecutar } from "./programa.js";
import { registrarServiceWorker } from "./registro.js";
import { alIrALaExplicacion, terminal } from "./terminal.js";
import { Transcripcion } from "./transcripcion.js";

const panel = new Panel(
  document.getElementById("filas-de-bits"),
  document.getElementById("parrafos"),
  document.getElementById("anuncio"),
  document.getElementById("breve"),
);
const transcripcion = new Transcripcion(document.querySelector("#transcripcion pre"));
// Lo que el programa muestra, en el terminal y en la transcripción.
function mostrar(bytes) {
  terminal.write(bytes);
  transcripcion.escribir(bytes);
}
let ejercicios = null;
const predecir = document.getElementById("predecir");
// Comprobada una predicción, se ve lo retenido, tal como llegó.
const prediccion = new Prediccion((anotacion, bytes, acierto) => {
  for (const trozo of bytes) mostrar(trozo);
  panel.anotar(anotacion);
  ponerEstado(anotacion);
  ejercicios?.comprobado(acierto);
  if (ejercicios === null) terminal.focus();
});
const pide = (anotacion) => (ejercicios !== null ? ejercicios.pide(anotacion) : predecir.checked && pidePrediccion(anotacion));
// Las teclas de pantalla que sirven en cada lectura (estilo.css esconde las
// demás): en el menú, las opciones; al teclear una línea, cifras, signo,
// Retroceso e Intro; en la pausa, Seguir. Ninguna termina el programa por
// sorpresa.
const teclas = document.getElementById("teclas");
const ponerEstado = (anotacion) =>
  (teclas.dataset.estado = anotacion.opcion === 0 ? "menu" : anotacion.hecha ? "pausa" : "linea");

// F2 lleva a la explicación de la pantalla; desde ella, F2 o Esc vuelven.
const explicacion = document.getElementById("explicacion");
alIrALaExplicacion(() => explicacion.focus());
explicacion.addEventListener("keydown", (evento) => {
  if (evento.key !== "F2" && evento.key !== "Escape") return;
  evento.preventDefault();
  terminal.focus();
});
const aviso = document.getElementById("fin");
const motivo = document.getElementById("motivo");
const codificador = new TextEncoder();
let cola = null; // la de la ejecución en marcha; null entre ejecuciones

function terminar(texto = "El programa ha terminado.") {
  if (cola === null) return;
  cola = null;
  teclas.dataset.estado = "fin";
  motivo.textContent = texto;
  aviso.hidden = false;
  terminal.focus();
}

function empezar() {
  aviso.hidden = true;
  terminal.reset();
  panel.empezar();
  transcripcion.empezar();
  prediccion.olvidar();
  teclas.dataset.estado = "menu";
  const propia = new Cola();
  cola = propia;
  // Lo que llega de una ejecución anterior ya no cuenta.
  const enMarcha = () => cola === propia;
  const lanzado = ejecutar(propia, {
    escribir: (bytes) => {
      if (enMarcha() && prediccion.guardar(bytes)) return;
      mostrar(bytes);
    },
    anotar: (anotacion) => {
      if (!enMarcha()) return;
      if (pide(anotacion)) {
        prediccion.retener(anotacion);
        return;
      }
      panel.anotar(anotacion);
      ponerEstado(anotacion);
    },
    alTerminar: () => terminar(),
    // Un fallo del módulo (se abortó, sin memoria, sin WebAssembly): se dice,
    // y se puede empezar de nuevo como tras un final cualquiera.
    fallar: (error, texto = "Algo ha fallado y el programa se ha detenido.") => {
      if (!enMarcha()) return;
      console.warn("bits16 se ha detenido:", error);
      terminar(texto);
    },
  });
  if (!lanzado) terminar(NoHayPrograma);
  terminal.focus();
}

// Lo tecleado, lo que llega de un teclado de pantalla o de un método de
// entrada, y las teclas de abajo: todo llega igual al programa, salvo
// mientras se espera una predicción, que no es para él.
function enviar(datos) {
  if (prediccion.esperando) return;
  if (cola !== null) {
    cola.poner(codificador.encode(datos));
  } else {
    empezar();
  }
}
terminal.onData(enviar);

conectarControles({ enviar, empezar });
registrarServiceWorker();

// Lo que trae el enlace: un guion, unos ejercicios, o nada. Uno que no vale
// se dice, y no se ejecuta nada.
const teclearEnElPrograma = (texto) => cola?.poner(codificador.encode(texto));
function segunElEnlace() {
  const enlace = leerEnlace(location.hash);
  if (enlace.tipo === "malo") {
    document.getElementById("motivo-enlace").textContent = `${enlace.motivo} No se ha ejecutado nada.`;
    document.getElementById("aviso-enlace").hidden = false;
    return;
  }
  empezar();
  if (enlace.tipo === "guion") teclearEnElPrograma(enlace.teclas);
  if (enlace.tipo === "ejercicios") {
    ejercicios = new Ejercicios(enlace.semilla, enlace.opciones, teclearEnElPrograma);
    ejercicios.empezar();
  }
}
document.getElementById("sin-enlace").addEventListener("click", () => {
  history.replaceState(null, "", location.pathname + location.search);
  document.getElementById("aviso-enlace").hidden = true;
  empezar();
});
segunElEnlace();
