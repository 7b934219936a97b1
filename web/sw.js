// Guarda los ficheros de la página para que funcione sin red tras una
// visita. La caché se llama como su contenido: una página nueva trae otro
// nombre, y la vieja se borra al activarse la nueva.
const CACHE = "@CACHE@";
const FICHEROS = "@FICHEROS@";

self.addEventListener("install", (evento) => {
  evento.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(FICHEROS))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener("activate", (evento) => {
  evento.waitUntil(
    caches
      .keys()
      .then((nombres) => Promise.all(nombres.filter((n) => n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()),
  );
});

// Primero la red, para ver siempre la última versión publicada; sin red,
// lo guardado.
self.addEventListener("fetch", (evento) => {
  if (evento.request.method !== "GET") return;
  evento.respondWith(
    fetch(evento.request)
      .then((respuesta) => {
        if (respuesta.ok) {
          const copia = respuesta.clone();
          evento.waitUntil(caches.open(CACHE).then((cache) => cache.put(evento.request, copia)));
        }
        return respuesta;
      })
      .catch(() =>
        caches.match(evento.request, { ignoreSearch: true }).then((guardada) => {
          if (guardada) return guardada;
          throw new TypeError("sin red y sin copia guardada");
        }),
      ),
  );
});
