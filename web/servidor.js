// Sirve la carpeta de la página en 127.0.0.1: para probarla en casa
// (node servidor.js carpeta puerto) y para las pruebas, en un puerto libre.
import { existsSync, readFileSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join } from "node:path";
import { argv } from "node:process";
import { fileURLToPath } from "node:url";

const tipos = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm",
};

// Solo los ficheros de la carpeta, por su nombre: nada de rutas.
export function servir(carpeta, puerto = 0) {
  const servidor = createServer((peticion, respuesta) => {
    const nombre = new URL(peticion.url, "http://x").pathname.slice(1) || "index.html";
    const tipo = tipos[extname(nombre)];
    if (!/^[\w.-]+$/.test(nombre) || tipo === undefined || !existsSync(join(carpeta, nombre))) {
      respuesta.writeHead(404).end();
      return;
    }
    respuesta.writeHead(200, { "Content-Type": tipo, "Cache-Control": "no-store" });
    respuesta.end(readFileSync(join(carpeta, nombre)));
  });
  return new Promise((listo) => {
    servidor.listen(puerto, "127.0.0.1", () => listo(servidor));
  });
}

if (argv[1] === fileURLToPath(import.meta.url)) {
  const [carpeta = "build-web", puerto = "8000"] = argv.slice(2);
  const servidor = await servir(carpeta, Number(puerto));
  console.log(`bits16 en http://127.0.0.1:${servidor.address().port}/ (Ctrl-C para acabar)`);
}
