// La primera pantalla del programa, la que escribe antes de leer su primera
// tecla (el menú), de este mismo bits16.js y bits16.wasm ejecutados aquí,
// sin navegador: la página la lleva en su HTML y se ve antes de que el
// programa cargue. Sin el borrado de pantalla con que empieza: en la página
// es una pantalla limpia.
import { runInNewContext } from "node:vm";

// El único control que el programa escribe en su primera pantalla.
const Borrar = "\x1b[H\x1b[2J\x1b[3J";
const Plazo = 10_000;

export async function primeraPantalla(programa, wasm) {
  // bits16.js es para la web: en un contexto propio, con lo que mira de ella.
  const contexto = { WebAssembly, TextDecoder, console, setTimeout, clearTimeout, URL };
  contexto.window = contexto;
  contexto.self = contexto;
  runInNewContext(`${programa}\nthis.crearBits16 = crearBits16;`, contexto);
  const trozos = [];
  let plazo;
  const escrito = await new Promise((listo, mal) => {
    plazo = setTimeout(() => mal(new Error("el programa no ha pedido su primera tecla a tiempo")), Plazo);
    contexto
      .crearBits16({
        // La primera tecla que pide: lo escrito hasta ahí es la primera pantalla.
        tomarByte: () => {
          listo(Buffer.concat(trozos).toString("utf8"));
          return new Promise(() => {});
        },
        hayBytes: () => false,
        escribir: (bytes) => trozos.push(Buffer.from(bytes)),
        alTerminar: () => mal(new Error("el programa ha terminado sin pedir una tecla")),
        instantiateWasm: (imports, recibir) => {
          WebAssembly.instantiate(wasm, imports).then(({ instance, module }) => recibir(instance, module), mal);
          return {};
        },
        onAbort: (e) => mal(new Error(`el programa ha abortado: ${e}`)),
      })
      .catch(mal);
  }).finally(() => clearTimeout(plazo));
  if (!escrito.startsWith(Borrar) || escrito.slice(Borrar.length).includes("\x1b"))
    throw new Error(`la primera pantalla no es un borrado y texto: ${JSON.stringify(escrito)}`);
  return escrito.slice(Borrar.length);
}
