// Guarda los ficheros de la página para que empiece con lo que tiene, haga
// lo que haga la red: sin red, con una red lenta o con un servidor que tarda
// en contestar. La caché se llama como su contenido: una construcción nueva
// trae otro nombre, se instala por detrás con copias que el servidor da por
// buenas (la caché HTTP del navegador solo sirve si el servidor dice que su
// copia es la de ahora: así no se descarga dos veces) y se usa al volver a
// abrir la página; la vieja se borra entonces.
const CACHE = "@CACHE@";
const FICHEROS = "@FICHEROS@";

self.addEventListener("install", (evento) => {
  evento.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(FICHEROS.map((f) => new Request(f, { cache: "no-cache" }))))
      .then(() => self.skipWaiting()),
  );
});

// La página abierta ya tiene todo lo suyo cargado (también el WebAssembly,
// compilado): el cambio de versión no la toca.
self.addEventListener("activate", (evento) => {
  evento.waitUntil(
    caches
      .keys()
      .then((nombres) => Promise.all(nombres.filter((n) => n !== CACHE).map((n) => caches.delete(n))))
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
