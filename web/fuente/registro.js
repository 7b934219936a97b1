// Servida por la red, la página se guarda para usarla sin ella. Una versión
// nueva se instala por detrás; la que está abierta sigue como estaba, y se
// avisa de que la nueva llegará la próxima vez. La de un solo fichero, que
// no trae sw.js, no registra nada, ni servida por la red.
import { enUnFichero } from "./programa/programa.js";

// Los resúmenes de lo que cargó esta página, como los pide su index.html.
const cargados = () =>
  [...document.querySelectorAll("[integrity]")].map((e) => [
    e.getAttribute("src") ?? e.getAttribute("href"),
    e.integrity,
  ]);

// Si el service worker que acaba de tomar la página guarda otra versión:
// le pregunta sus ficheros y los compara con los cargados.
function esOtraVersion(trabajador) {
  return new Promise((responder) => {
    const canal = new MessageChannel();
    canal.port1.onmessage = ({ data }) => {
      const suyos = new Map(data);
      responder(cargados().some(([nombre, resumen]) => suyos.get(nombre) !== resumen));
    };
    trabajador.postMessage("ficheros", [canal.port2]);
  });
}

export function registrarServiceWorker() {
  if (enUnFichero || !("serviceWorker" in navigator) || !location.protocol.startsWith("http")) return;
  // Con un service worker ya al mando, el siguiente es otra versión; en la
  // primera visita, el primero es la que se cargó, salvo si se publicó otra
  // entre medias.
  let habia = navigator.serviceWorker.controller !== null;
  navigator.serviceWorker.addEventListener("controllerchange", async () => {
    const trabajador = navigator.serviceWorker.controller;
    const otra = habia || (trabajador !== null && (await esOtraVersion(trabajador)));
    habia = true;
    if (otra) document.getElementById("nueva").hidden = false;
  });
  navigator.serviceWorker.register("sw.js").catch((error) => console.warn(error));
}
