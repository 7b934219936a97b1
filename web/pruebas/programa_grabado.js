// El programa de esta construcción como lo ve la página, sin navegador:
// cada ejecución toma sus teclas de su cola (programa/cola.js), una a una,
// y da lo que la grabadora (grabadora.js) dice que escribe y anota con lo
// tecleado hasta ahí, en su orden: lo escrito antes de cada anotación, la
// anotación, y lo demás. Una cola detenida no le da nada, como a él.
import { grabar } from "./grabadora.js";

export function programaGrabado() {
  const ejecuciones = [];
  // Como ejecutar() de programa.js.
  function ejecutar(cola, eventos) {
    const e = { tecleado: "", escritos: 0, anotadas: 0, eventos };
    ejecuciones.push(e);
    avanzar(e);
    (async () => {
      const decodificador = new TextDecoder();
      for (;;) {
        const caracter = decodificador.decode(Uint8Array.of(await cola.tomar()), { stream: true });
        if (caracter === "") continue;
        e.tecleado += caracter;
        if (avanzar(e)) return;
      }
    })();
    return true;
  }
  function avanzar(e) {
    const [{ anotaciones, cortes, pantalla, termino }] = grabar([e.tecleado]);
    const bytes = Buffer.from(pantalla, "utf8");
    const escribir = (hasta) => {
      if (hasta > e.escritos) e.eventos.escribir(new Uint8Array(bytes.subarray(e.escritos, hasta)));
      e.escritos = Math.max(e.escritos, hasta);
    };
    for (; e.anotadas < anotaciones.length; ++e.anotadas) {
      escribir(cortes[e.anotadas]);
      e.eventos.anotar(anotaciones[e.anotadas]);
    }
    escribir(bytes.length);
    if (termino) e.eventos.alTerminar();
    return termino;
  }
  return { ejecutar, ejecuciones };
}

// Hasta que no quede nada por hacer de lo ya empezado (promesas, lecturas).
export async function asentar() {
  for (let i = 0; i < 20; ++i) await new Promise((listo) => setImmediate(listo));
}
