// Guarda los ficheros de la página para que empiece con lo que tiene, haga
// lo que haga la red: sin red, con una red lenta o con un servidor que tarda
// en contestar. Una construcción nueva se instala por detrás con copias que
// el servidor da por buenas (la caché HTTP del navegador solo sirve si el
// servidor dice que su copia es la de ahora: así no se descarga dos veces)
// y se usa al volver a abrir la página.
//
// La página puede estar en un sitio compartido: junto a otras aplicaciones,
// o con otra copia suya en otra carpeta. Sus cachés llevan un prefijo y su
// alcance en el nombre, y solo se borran las suyas. Cada fichero se guarda
// solo si es el de esta construcción, por su resumen: una carpeta publicada
// a medias, o un servidor que da otro fichero por el que falta, no instalan
// nada, y la versión que había sigue; la siguiente instalación entera llena
// la caché.
const VERSION = "@VERSION@";
const FICHEROS = "@FICHEROS@"; // [dirección, "sha256-…"] de cada uno

const PREFIJO = `bits16 ${self.registration.scope} `;
const CACHE = PREFIJO + VERSION;

async function instalar() {
  const recibidos = await Promise.all(
    FICHEROS.map(async ([direccion, integridad]) => {
      const pedido = new Request(direccion, { cache: "no-cache", integrity: integridad });
      const respuesta = await fetch(pedido);
      if (!respuesta.ok) throw new Error(`${direccion}: ${respuesta.status}`);
      return [pedido, respuesta];
    }),
  );
  // Solo con todo recibido y comprobado se abre la caché.
  const cache = await caches.open(CACHE);
  await Promise.all(recibidos.map(([pedido, respuesta]) => cache.put(pedido, respuesta)));
  await self.skipWaiting();
}

self.addEventListener("install", (evento) => evento.waitUntil(instalar()));

// La página abierta ya tiene todo lo suyo cargado (también el WebAssembly,
// compilado): el cambio de versión no la toca.
self.addEventListener("activate", (evento) => {
  evento.waitUntil(
    caches
      .keys()
      .then((nombres) =>
        Promise.all(
          nombres.filter((n) => n.startsWith(PREFIJO) && n !== CACHE).map((n) => caches.delete(n)),
        ),
      )
      .then(() => self.clients.claim()),
  );
});

// Primero lo guardado; la red, solo para lo que no está guardado.
self.addEventListener("fetch", (evento) => {
  if (evento.request.method !== "GET") return;
  evento.respondWith(
    caches
      .open(CACHE)
      .then((cache) => cache.match(evento.request, { ignoreSearch: true }))
      .then((guardada) => guardada ?? fetch(evento.request)),
  );
});
