// La primera visita en un teléfono lento (1,6 Mbit/s, 150 ms de ida y
// vuelta, procesador 4 veces más lento), sin nada guardado, cada vez en un
// contexto nuevo: cuándo se ve el menú (desde el HTML o en el terminal),
// cuándo se ve la respuesta a un «6» tecleado en cuanto se ve el menú, y
// cuántos bytes (con gzip) había pedido la página hasta entonces (sin lo
// que guarda su service worker, que va aparte). Los tiempos, en la página,
// desde que empezó a cargarse, mirados en cada fotograma.
export const Telefono = {
  red: { offline: false, latency: 150, downloadThroughput: 200_000, uploadThroughput: 93_750 },
  procesador: 4,
};

export async function ralentizar(pagina, { red, procesador } = {}) {
  const cdp = await pagina.createCDPSession();
  if (red) {
    await cdp.send("Network.enable");
    await cdp.send("Network.emulateNetworkConditions", red);
  }
  if (procesador) await cdp.send("Emulation.setCPUThrottlingRate", { rate: procesador });
  return cdp;
}

// Lo que mira cada fotograma: el menú y, luego, la pantalla de la opción 6.
function vigilar() {
  const filas = () => [...document.querySelectorAll("#terminal .xterm-rows > div")].map((f) => f.textContent);
  const mirar = () => {
    const primera = document.getElementById("primera-pantalla");
    const enElTerminal = filas();
    if (
      globalThis.menuVisto === undefined &&
      (primera?.textContent.includes("terminar") || enElTerminal[6]?.includes("terminar"))
    )
      globalThis.menuVisto = performance.now();
    if (globalThis.teclaVista === undefined && enElTerminal.some((f) => f.startsWith("Intercambio")))
      globalThis.teclaVista = performance.now();
    if (globalThis.teclaVista === undefined) requestAnimationFrame(mirar);
  };
  requestAnimationFrame(mirar);
}

export async function primeraVisita(navegador, direccion, perfil = Telefono) {
  const contexto = await navegador.createBrowserContext();
  const pagina = await contexto.newPage();
  await ralentizar(pagina, perfil);
  await pagina.evaluateOnNewDocument(vigilar);
  pagina.goto(direccion).catch(() => {});
  await pagina.waitForFunction(() => globalThis.menuVisto !== undefined, { timeout: 60000 });
  await pagina.keyboard.press("6");
  await pagina.waitForFunction(() => globalThis.teclaVista !== undefined, { timeout: 60000 });
  // Lo recibido hasta la respuesta, por la página misma (la navegación y
  // cada fichero, con sus cabeceras).
  const medida = await pagina.evaluate(() => {
    const hasta = globalThis.teclaVista;
    const recibidos = [...performance.getEntriesByType("navigation"), ...performance.getEntriesByType("resource")];
    const bytes = recibidos.filter((r) => r.responseEnd <= hasta).reduce((suma, r) => suma + r.transferSize, 0);
    return { menu: globalThis.menuVisto, tecla: hasta, bytes };
  });
  await contexto.close();
  return medida;
}
