// La página: un terminal y, dentro, una ejecución de bits16 tras otra; al
// lado, el panel que dibuja los bits de lo que el programa muestra. Aquí se
// juntan las piezas: el terminal (terminal.js), el programa (programa.js),
// el panel (panel.js), los controles (controles.js) y el service worker
// (registro.js).
import { Cola } from "./cola.js";
import { conectarControles } from "./controles.js";
import { Panel } from "./panel.js";
import { NoHayPrograma, ejecutar } from "./programa.js";
import { registrarServiceWorker } from "./registro.js";
import { terminal } from "./terminal.js";

const panel = new Panel(document.getElementById("filas-de-bits"), document.getElementById("explicacion"));
const aviso = document.getElementById("fin");
const motivo = document.getElementById("motivo");
const codificador = new TextEncoder();
let cola = null; // la de la ejecución en marcha; null entre ejecuciones

function terminar(texto = "El programa ha terminado.") {
  if (cola === null) return;
  cola = null;
  motivo.textContent = texto;
  aviso.hidden = false;
  terminal.focus();
}

function empezar() {
  aviso.hidden = true;
  terminal.reset();
  const propia = new Cola();
  cola = propia;
  // Lo que llega de una ejecución anterior ya no cuenta.
  const enMarcha = () => cola === propia;
  const lanzado = ejecutar(propia, {
    escribir: (bytes) => terminal.write(bytes),
    anotar: (anotacion) => {
      if (enMarcha()) panel.anotar(anotacion);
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
// entrada, y las teclas de abajo: todo llega igual al programa.
function enviar(datos) {
  if (cola !== null) {
    cola.poner(codificador.encode(datos));
  } else {
    empezar();
  }
}
terminal.onData(enviar);

conectarControles({ enviar, empezar });
registrarServiceWorker();
empezar();
