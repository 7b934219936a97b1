// El programa en WebAssembly: compilado una vez, y cada ejecución un módulo
// nuevo, con todo su estado desde cero, sobre lo ya compilado.

// En la página de un solo fichero, el WebAssembly viene dentro, en base64
// (lo pone construir.js); en la carpeta publicada, es null y se pide.
/* global INCRUSTADO, INTEGRIDAD_WASM, INTEGRIDAD_PAQUETE, INTEGRIDAD_SCORM, crearBits16 */
const incrustado = INCRUSTADO;
// El resumen del bits16.wasm de esta construcción: el de otra no se compila.
const integridadWasm = INTEGRIDAD_WASM;
// La página de un solo fichero no tiene service worker que registrar.
export const enUnFichero = incrustado !== null;
// El resumen de la página de los paquetes SCORM de esta construcción (en la
// carpeta; null en un solo fichero).
export const integridadDelPaquete = INTEGRIDAD_PAQUETE;
// El del código que hace los paquetes (paquete_scorm.js), también fijado.
export const integridadDelCodigoDelPaquete = INTEGRIDAD_SCORM;

export const NoSeCarga = "No se pudo cargar el programa (bits16.wasm): compruebe la conexión y empiece de nuevo.";

// Compilado una vez: cada ejecución lo instancia sin volver a pedirlo, y una
// versión publicada mientras tanto no se mezcla con esta. Si no se pudo, se
// vuelve a intentar en la ejecución siguiente.
let compilado = null;
export function compilar() {
  compilado ??= (
    incrustado !== null
      ? WebAssembly.compile(Uint8Array.from(atob(incrustado), (c) => c.charCodeAt(0)))
      : fetch("bits16.wasm", { integrity: integridadWasm ?? "" }).then((respuesta) => {
          if (!respuesta.ok) throw new Error(`bits16.wasm: ${respuesta.status}`);
          return WebAssembly.compileStreaming(respuesta);
        })
  ).catch((error) => {
    compilado = null;
    throw error;
  });
  return compilado;
}

// Lo que Emscripten pide para instanciar un módulo: sobre lo ya compilado;
// si no se pudo, alFallar(error).
const sobreLoCompilado = (alFallar) => (imports, recibir) => {
  compilar()
    .then((modulo) => WebAssembly.instantiate(modulo, imports).then((i) => recibir(i, modulo)))
    .catch(alFallar);
  return {};
};

// Una ejecución: toma las teclas de su cola y dice a la página lo que
// escribe, lo que anota (un objeto con los nombres de
// src/opciones/anotacion.h y src/console/hechos.h), cuándo termina y si falla. Sin bits16.js no hay
// programa que crear: falso.
export function ejecutar(cola, { escribir, anotar, alTerminar, fallar }) {
  if (typeof crearBits16 !== "function") return false;
  crearBits16({
    tomarByte: () => cola.tomar(),
    hayBytes: () => cola.hay(),
    escribir,
    alTerminar,
    anotar,
    instantiateWasm: sobreLoCompilado((error) => fallar(error, NoSeCarga)),
    onAbort: (error) => fallar(error),
  }).catch((error) => fallar(error));
  return true;
}

// Las operaciones de los errores al predecir (src/web/errores.cpp), en un
// módulo que no ejecuta el programa: se crea una vez, sobre lo compilado, y
// da una función por operación; null si no se pudo.
let operaciones = null;
export function lasOperaciones() {
  operaciones ??= new Promise((listo) => {
    if (typeof crearBits16 !== "function") return listo(null);
    crearBits16({
      noInitialRun: true,
      instantiateWasm: sobreLoCompilado(() => listo(null)),
    }).then(
      (m) =>
        listo({
          conSignoYMagnitud: m._bits16ConSignoYMagnitud,
          campoSinBajar: m._bits16CampoSinBajar,
          desplazar: m._bits16DesplazarBits,
          complementar: m._bits16ComplementarBits,
          espejoDeCadaByte: m._bits16EspejoDeCadaByte,
          intercambiarNibbles: m._bits16IntercambiarNibbles,
          espejo: m._bits16InvertirBits,
          intercambiarBytes: m._bits16IntercambiarBytes,
        }),
      () => listo(null),
    );
  }).then((o) => {
    if (o === null) operaciones = null;
    return o;
  });
  return operaciones;
}
