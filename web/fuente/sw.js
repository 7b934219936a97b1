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
// la caché. Lo guardado se comprueba también al servirlo: cualquier página
// del mismo sitio puede abrir esta caché y cambiar lo que hay, y un fichero
// que no es el de esta versión no se sirve nunca (se pide otra vez, con su
// resumen); lo que no es de esta versión no se sirve de la caché. Las
// cabeceras guardadas tampoco: otra página puede dejar los bytes buenos con
// las suyas (una redirección, otro tipo, una descarga), y lo servido lleva
// solo las que pone aquí el service worker.
//
// Lo que solo usa el material del profesor (DEL_PROFESOR) no se guarda en la
// primera visita de un estudiante: se guarda al usarse, o cuando la página
// del profesor lo pide («del-profesor»), y desde entonces funciona sin red.
const VERSION = "@VERSION@";
const FICHEROS = "@FICHEROS@"; // [dirección, "sha256-…", tipo] de cada uno
const DEL_PROFESOR = "@DEL_PROFESOR@"; // los mismos datos

const ALCANCE = self.registration.scope;
const direccionDe = ([direccion]) => new URL(direccion, ALCANCE).href;
// El resumen y el tipo de cada fichero, por su dirección entera ("./" es el
// alcance), y si es del profesor.
const DE_CADA_UNO = new Map([
  ...FICHEROS.map((f) => [direccionDe(f), { integridad: f[1], tipo: f[2], fichero: f }]),
  ...DEL_PROFESOR.map((f) => [direccionDe(f), { integridad: f[1], tipo: f[2], fichero: f, delProfesor: true }]),
]);
const PREFIJO = `bits16 ${ALCANCE} `;
const CACHE = PREFIJO + VERSION;
// Las de antes, con otro nombre: bits16-<resumen>.
const NombreAntiguo = /^bits16-[0-9a-f]{16}$/;

// Cada fichero está fijado por su resumen: las cabeceras Vary del servidor
// (User-Agent, Accept, Origin…) no añaden nada, y con ellas una página sin
// red no encontraría lo suyo. Se busca por la dirección exacta, sin «?…»:
// una copia plantada con otra no se encuentra antes que la buena (ni hace
// que se borre la buena). No crea la caché si falta.
const guardada = (direccion) => caches.match(direccion, { cacheName: CACHE, ignoreVary: true });

// Un fichero de esta construcción, comprobado por su resumen. Un servidor
// que redirige (…/ a …/index.html, o al revés) da una respuesta redirigida,
// que el navegador no acepta para cargar la página: se guarda una nueva,
// con los mismos bytes.
async function recibir([direccion, integridad]) {
  const respuesta = await fetch(new Request(direccion, { cache: "no-cache", integrity: integridad }));
  if (!respuesta.ok) throw new Error(`${direccion}: ${respuesta.status}`);
  if (!respuesta.redirected) return [direccion, respuesta];
  const { status, statusText, headers } = respuesta;
  return [direccion, new Response(await respuesta.arrayBuffer(), { status, statusText, headers })];
}

// Si unos bytes guardados son los de esta versión, por su resumen.
async function sonLosSuyos(bytes, integridad) {
  const resumen = await crypto.subtle.digest("SHA-256", bytes);
  return `sha256-${btoa(String.fromCharCode(...new Uint8Array(resumen)))}` === integridad;
}

// Lo guardado de esa dirección, si es lo de esta versión, con las cabeceras
// de aquí: su tipo y nosniff (la política va en el <meta> de la página); si
// lo cambió otra página, se borra, y null.
async function guardadaYComprobada(direccion) {
  const respuesta = await guardada(direccion);
  if (respuesta === undefined) return null;
  const { integridad, tipo } = DE_CADA_UNO.get(direccion);
  const bytes = await respuesta.arrayBuffer();
  if (await sonLosSuyos(bytes, integridad)) {
    return new Response(bytes, { headers: { "Content-Type": tipo, "X-Content-Type-Options": "nosniff" } });
  }
  await (await caches.open(CACHE)).delete(direccion);
  return null;
}

// Sin copia buena ni red, se dice en vez de servir otra cosa.
const Danada = new Response(
  "<!doctype html><meta charset=utf-8><title>bits16</title><p>La copia guardada de bits16 en este navegador no es la " +
    "de esta versión, y sin red no se puede rehacer. Vuelva a abrir la página cuando haya conexión.",
  { status: 503, headers: { "Content-Type": "text/html; charset=utf-8" } },
);

// Solo con todo recibido y comprobado se abre la caché.
async function guardar(ficheros) {
  const recibidos = await Promise.all(ficheros.map(recibir));
  const cache = await caches.open(CACHE);
  await Promise.all(recibidos.map(([direccion, respuesta]) => cache.put(direccion, respuesta)));
}

async function instalar() {
  await guardar(FICHEROS);
  await self.skipWaiting();
}

// Lo del profesor que aún no está guardado (o que otra página cambió), se
// pide y se guarda.
async function guardarDelProfesor() {
  const faltan = [];
  for (const fichero of DEL_PROFESOR)
    if ((await guardadaYComprobada(direccionDe(fichero))) === null) faltan.push(fichero);
  if (faltan.length > 0) await guardar(faltan);
}

// Un fichero del profesor que no está guardado: de la red, y, si es el de
// esta versión, se guarda para la vez siguiente.
async function delProfesorPorLaRed(pedido, fichero) {
  try {
    const [, respuesta] = await recibir(fichero);
    const copia = respuesta.clone();
    await (await caches.open(CACHE)).put(direccionDe(fichero), copia);
    return (await guardadaYComprobada(direccionDe(fichero))) ?? fetch(pedido);
  } catch {
    return fetch(pedido);
  }
}

// Si otra aplicación del sitio (o quien usa el navegador) borró la caché o
// parte de ella, se vuelve a llenar por detrás, con los mismos resúmenes.
// Lo que otra página cambió se rehace igual.
// Lo que otra página dejó en la caché con otra dirección (con «?…», o fuera
// de los ficheros) se quita.
async function rellenar() {
  const cache = await caches.open(CACHE);
  for (const pedido of await cache.keys()) if (!DE_CADA_UNO.has(pedido.url)) await cache.delete(pedido);
  const faltan = [];
  for (const fichero of FICHEROS)
    if ((await guardadaYComprobada(new URL(fichero[0], ALCANCE).href)) === null) faltan.push(fichero);
  if (faltan.length > 0) await guardar(faltan);
}

// Una caché con el nombre de antes es de esta página si todo lo que guarda
// está dentro de su alcance: la de otra copia, en otra carpeta, no.
async function esDeAntes(nombre) {
  if (!NombreAntiguo.test(nombre)) return false;
  const pedidos = await (await caches.open(nombre)).keys();
  return pedidos.length > 0 && pedidos.every((pedido) => pedido.url.startsWith(ALCANCE));
}

async function activar() {
  for (const nombre of await caches.keys()) {
    if (nombre !== CACHE && (nombre.startsWith(PREFIJO) || (await esDeAntes(nombre)))) await caches.delete(nombre);
  }
  await self.clients.claim();
}

self.addEventListener("install", (evento) => evento.waitUntil(instalar()));

// La página abierta ya tiene todo lo suyo cargado (también el WebAssembly,
// compilado): el cambio de versión no la toca.
self.addEventListener("activate", (evento) => evento.waitUntil(activar()));

// La página pregunta qué ficheros trae esta versión, para saber si es otra;
// la del profesor pide que se guarde lo suyo.
self.addEventListener("message", (evento) => {
  if (evento.data === "ficheros") evento.ports[0]?.postMessage(FICHEROS);
  if (evento.data === "del-profesor") evento.waitUntil(guardarDelProfesor().catch(() => {}));
});

// Los ficheros de esta versión: primero lo guardado, si es el suyo; si no,
// la red. Lo demás del sitio no es cosa suya, y va a la red sin más. Cargar
// la página es empezar: …/index.html es la misma página que …/, y se mira
// que la caché siga entera y sin cambios.
self.addEventListener("fetch", (evento) => {
  const pedido = evento.request;
  if (pedido.method !== "GET") return;
  const url = new URL(pedido.url);
  let direccion = `${url.origin}${url.pathname}`;
  if (pedido.mode === "navigate" && direccion === `${ALCANCE}index.html`) direccion = ALCANCE;
  const suyo = DE_CADA_UNO.get(direccion);
  if (suyo === undefined) return;
  if (pedido.mode === "navigate") evento.waitUntil(rellenar().catch(() => {}));
  if (suyo.delProfesor) {
    evento.respondWith(
      guardadaYComprobada(direccion).then((respuesta) => respuesta ?? delProfesorPorLaRed(pedido, suyo.fichero)),
    );
    return;
  }
  evento.respondWith(
    guardadaYComprobada(direccion).then(
      (respuesta) =>
        respuesta ??
        fetch(pedido).catch((error) => (pedido.mode === "navigate" ? Danada.clone() : Promise.reject(error))),
    ),
  );
});
