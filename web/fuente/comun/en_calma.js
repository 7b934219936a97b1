// Lo que puede esperar (guardar la página para usarla sin red, pedir lo que
// solo usa predecir) se hace con la página en calma: tras un rato sin
// teclas del estudiante y cuando no tiene nada que hacer. Cada tecla lo
// aplaza: la respuesta a una tecla no comparte el procesador ni la red con
// ello.
const Calma = 2000; // milisegundos sin teclas

const pendientes = [];
let espera = null;

// Cuando el navegador no tiene nada que hacer (o, donde no lo dice, en un rato).
const cuandoLibre = (hacer) =>
  "requestIdleCallback" in globalThis ? requestIdleCallback(hacer, { timeout: 3000 }) : setTimeout(hacer, 1000);

function esperar() {
  clearTimeout(espera);
  espera = setTimeout(
    () =>
      cuandoLibre(() => {
        for (const hacer of pendientes.splice(0)) hacer();
      }),
    Calma,
  );
}

export function enCalma(hacer) {
  pendientes.push(hacer);
  esperar();
}

// Una tecla del estudiante: lo pendiente espera otro rato.
export function huboTecla() {
  if (pendientes.length > 0) esperar();
}
