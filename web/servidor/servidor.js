// Sirve la carpeta de la página en 127.0.0.1: para probarla en casa
// (node servidor.js carpeta puerto) y para las pruebas, en un puerto libre.
// Con comprimir, da gzip a quien lo pide, como cualquier servidor estático.
import { createHash } from "node:crypto";
import { existsSync, readFileSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join } from "node:path";
import { argv } from "node:process";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";

import { Tipos } from "../construir/tipos.js";

// Solo los ficheros de la carpeta y de sus subcarpetas, por su nombre (una
// ruta que acaba en / es su index.html): nada de «..». Con una ETag, como
// un servidor de ficheros cualquiera: lo que el navegador ya tiene se
// revalida sin volver a enviarlo. El servidor anota en pedidos el nombre de
// cada fichero que le piden, y en enviados los bytes que manda. Con retraso
// (milisegundos, también cambiándolo después en el servidor), contesta tan
// tarde como un servidor lento. Con enLugarDeLoQueFalta (también después),
// da ese fichero por cualquiera que no tenga, como hacen algunos servidores
// de aplicaciones. Como los sitios de verdad (y cambiándolo después en el
// servidor): redirigir "a-la-carpeta" (…/index.html a …/, direcciones
// limpias) o "al-index" (…/ a …/index.html); vary, una cabecera Vary en
// cada respuesta; cabeceras, las que se añaden a cada respuesta (las que
// aconseja doc/publicacion.md). cortar() cierra cada conexión, abierta o nueva, como un
// sitio caído o un equipo sin red, hasta reanudar().
export function servir(carpeta, { puerto = 0, comprimir = false, retraso = 0, enLugarDeLoQueFalta = null } = {}) {
  const pedidos = new Set();
  const servidor = createServer((peticion, respuesta) => {
    if (servidor.retraso > 0) setTimeout(() => contestar(peticion, respuesta), servidor.retraso);
    else contestar(peticion, respuesta);
  });
  servidor.cortado = false;
  servidor.on("connection", (conexion) => servidor.cortado && conexion.destroy());
  servidor.cortar = () => {
    servidor.cortado = true;
    servidor.closeAllConnections();
  };
  servidor.reanudar = () => (servidor.cortado = false);
  servidor.redirigir = null;
  servidor.vary = null;
  servidor.cabeceras = {};
  function contestar(peticion, respuesta) {
    if (servidor.cortado) {
      peticion.socket.destroy();
      return;
    }
    const ruta = new URL(peticion.url, "http://x").pathname;
    const redirigida = {
      "a-la-carpeta": ruta.endsWith("/index.html") && ruta.slice(0, -"index.html".length),
      "al-index": ruta.endsWith("/") && `${ruta}index.html`,
    }[servidor.redirigir];
    if (redirigida) {
      respuesta.writeHead(301, { Location: redirigida }).end();
      return;
    }
    let nombre = ruta.slice(1);
    if (nombre === "" || nombre.endsWith("/")) nombre += "index.html";
    pedidos.add(nombre);
    const trozos = nombre.split("/");
    const valido = trozos.every((t) => /^[\w.-]+$/.test(t) && t !== "." && t !== "..");
    if (valido && !existsSync(join(carpeta, nombre)) && servidor.enLugarDeLoQueFalta !== null) {
      nombre = servidor.enLugarDeLoQueFalta;
    }
    const tipo = Tipos[extname(nombre)];
    if (!valido || tipo === undefined || !existsSync(join(carpeta, nombre))) {
      respuesta.writeHead(404).end();
      return;
    }
    let cuerpo = readFileSync(join(carpeta, nombre));
    const etiqueta = `"${createHash("sha256").update(cuerpo).digest("hex").slice(0, 20)}"`;
    const cabeceras = { "Content-Type": tipo, "Cache-Control": "no-cache", ETag: etiqueta, ...servidor.cabeceras };
    if (servidor.vary) cabeceras.Vary = servidor.vary;
    if (peticion.headers["if-none-match"] === etiqueta) {
      respuesta.writeHead(304, cabeceras).end();
      return;
    }
    if (comprimir && /\bgzip\b/.test(peticion.headers["accept-encoding"] ?? "")) {
      cuerpo = gzipSync(cuerpo);
      cabeceras["Content-Encoding"] = "gzip";
      cabeceras.Vary = [servidor.vary, "Accept-Encoding"].filter(Boolean).join(", ");
    }
    servidor.enviados += cuerpo.length;
    respuesta.writeHead(200, cabeceras);
    respuesta.end(cuerpo);
  }
  servidor.pedidos = pedidos;
  servidor.enviados = 0;
  servidor.retraso = retraso;
  servidor.enLugarDeLoQueFalta = enLugarDeLoQueFalta;
  return new Promise((listo) => {
    servidor.listen(puerto, "127.0.0.1", () => listo(servidor));
  });
}

if (argv[1] === fileURLToPath(import.meta.url)) {
  const [carpeta = "pagina", puerto = "8000"] = argv.slice(2);
  const servidor = await servir(carpeta, { puerto: Number(puerto), comprimir: true });
  console.log(`bits16 en http://127.0.0.1:${servidor.address().port}/ (Ctrl-C para acabar)`);
}
