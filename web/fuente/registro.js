// Servida por la red, la página se guarda para usarla sin ella. Una versión
// nueva se instala por detrás; la que está abierta sigue como estaba, y se
// avisa de que la nueva llegará la próxima vez. La de un solo fichero, que
// no trae sw.js, no registra nada, ni servida por la red.
import { enUnFichero } from "./programa.js";

export function registrarServiceWorker() {
  if (enUnFichero || !("serviceWorker" in navigator) || !location.protocol.startsWith("http")) return;
  const habia = navigator.serviceWorker.controller !== null;
  navigator.serviceWorker.addEventListener("controllerchange", () => {
    if (habia) document.getElementById("nueva").hidden = false;
  });
  navigator.serviceWorker.register("sw.js").catch((error) => console.warn(error));
}
