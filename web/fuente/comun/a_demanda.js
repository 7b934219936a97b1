// Una parte de la página que va aparte, pedida una vez y solo al hacer
// falta: si no llega (sin conexión), se vuelve a pedir la vez siguiente.
export function aDemanda(importar) {
  let pedido = null;
  return () =>
    (pedido ??= importar().catch((error) => {
      pedido = null;
      throw error;
    }));
}
