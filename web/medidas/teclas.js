// De una tecla a su pantalla y su panel, con el procesador 4 veces más
// lento, en varias páginas a la vez (la de hoy y otras anteriores, cada una
// en su carpeta): las tres teclas de siempre (la opción 6 desde el menú,
// volver al menú y el Intro de la opción 4 con -3), en rondas que alternan
// el orden de las páginas, cada vez en un contexto nuevo. El tiempo se mide
// en la página: desde el keydown hasta el final del primer fotograma que ya
// muestra la pantalla y el panel, sin los viajes de las órdenes al
// navegador. Se imprime la mediana y el cuartil de abajo y el de arriba de
// cada tecla, y su razón con la primera página (la de referencia).
//
//   node web/medidas/teclas.js [referencia otra...]   (RONDAS=15 por omisión)
import { argv, env } from "node:process";

import { abrirNavegador, servir, teclear } from "../pruebas/navegador.js";
import { carpeta } from "../pruebas/lugares.js";

const carpetas = argv.length > 2 ? argv.slice(2) : [carpeta];
const rondas = Number(env.RONDAS ?? 15);
if (!Number.isInteger(rondas) || rondas < 1) throw new Error(`RONDAS no es un número de rondas: ${env.RONDAS}`);

// Lo que se mide: lo tecleado antes (sin medir), la tecla y lo que se ve
// tras ella (una fila del terminal y, si hay panel, cuántas filas suyas).
const teclas = [
  { nombre: "opción 6", antes: "", tecla: "6", texto: "Intercambio", filas: 2 },
  { nombre: "menú", antes: "", tecla: "z", texto: "terminar", filas: 1 },
  { nombre: "opción 4, Intro", antes: "4-3", tecla: "\r", texto: "izquierda:-3", filas: 2 },
];

// Mira al acabar cada fotograma (un setTimeout pedido en él corre tras su
// pintura) si ya se ve todo; da el tiempo desde el último keydown. Si en 30 s
// no se ve, falla: una página que no llega no da una cifra.
function cuandoSeVea(pagina, texto, filas) {
  return pagina.evaluate(
    (texto, filas) =>
      new Promise((listo, fallo) => {
        const limite = performance.now() + 30_000;
        const seVe = () =>
          [...document.querySelectorAll("#terminal .xterm-rows > div")].some((f) => f.textContent.includes(texto)) &&
          (document.getElementById("panel") === null ||
            document.querySelectorAll("#panel .fila-de-bits:not([hidden])").length >= filas);
        const mirar = () =>
          requestAnimationFrame(() =>
            setTimeout(() => {
              if (seVe() && window.ultimaTecla !== undefined) listo(performance.now() - window.ultimaTecla);
              else if (performance.now() > limite)
                fallo(new Error(`en 30 s no se ve «${texto}» con ${filas} filas en el panel`));
              else mirar();
            }, 0),
          );
        mirar();
      }),
    texto,
    filas,
  );
}

async function unaRonda(navegador, direccion) {
  const contexto = await navegador.createBrowserContext();
  try {
    const pagina = await contexto.newPage();
    await pagina.setViewport({ width: 1280, height: 900 });
    await pagina.evaluateOnNewDocument(() => {
      addEventListener("keydown", (evento) => (window.ultimaTecla = evento.timeStamp), true);
    });
    await pagina.goto(direccion);
    await pagina.waitForFunction(() =>
      [...document.querySelectorAll("#terminal .xterm-rows > div")].some((f) => f.textContent.includes("terminar")),
    );
    const cdp = await pagina.createCDPSession();
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
    await pagina.focus(".xterm-helper-textarea");
    const tiempos = [];
    for (const { antes, tecla, texto, filas } of teclas) {
      if (antes) await teclear(pagina, antes);
      // Lo de antes, ya visto y asentado.
      await new Promise((listo) => setTimeout(listo, 300));
      await pagina.evaluate(() => (window.ultimaTecla = undefined));
      const visto = cuandoSeVea(pagina, texto, filas);
      await teclear(pagina, tecla);
      tiempos.push(await visto);
    }
    return tiempos;
  } finally {
    await contexto.close();
  }
}

const cuartil = (valores, q) => [...valores].sort((a, b) => a - b)[Math.floor((valores.length - 1) * q)];

const servidores = await Promise.all(carpetas.map((c) => servir(c)));
const navegador = await abrirNavegador();
try {
  const medidas = carpetas.map(() => teclas.map(() => []));
  for (let ronda = 0; ronda < rondas; ++ronda) {
    const orden = carpetas.map((_, i) => i);
    if (ronda % 2 === 1) orden.reverse();
    for (const i of orden) {
      const tiempos = await unaRonda(navegador, `http://127.0.0.1:${servidores[i].address().port}/`);
      tiempos.forEach((t, k) => medidas[i][k].push(t));
    }
  }
  const base = medidas[0];
  console.log(
    `== De una tecla a su pantalla y su panel, procesador 4 veces más lento, ${rondas} rondas (mediana [cuartiles])`,
  );
  carpetas.forEach((c, i) => {
    const partes = teclas.map(({ nombre }, k) => {
      const m = cuartil(medidas[i][k], 0.5);
      const razon = m / cuartil(base[k], 0.5);
      return `${nombre}: ${m.toFixed(0)} ms [${cuartil(medidas[i][k], 0.25).toFixed(0)}–${cuartil(medidas[i][k], 0.75).toFixed(0)}] ${razon.toFixed(2)}x`;
    });
    console.log(`${c}: ${partes.join("; ")}`);
  });
} finally {
  await navegador.close();
  for (const s of servidores) s.close();
}
