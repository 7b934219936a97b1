// Lo que hacen con el documento varias partes de la página: un elemento con
// sus atributos y sus hijos, y una descarga hecha en la página.

export function crear(etiqueta, atributos = {}, ...hijos) {
  const elemento = document.createElement(etiqueta);
  for (const [nombre, valor] of Object.entries(atributos)) elemento.setAttribute(nombre, valor);
  elemento.append(...hijos);
  return elemento;
}

// Los bytes de blob, descargados con ese nombre; nada sale de la página.
export function descargar(blob, nombre) {
  const enlace = crear("a", { href: URL.createObjectURL(blob), download: nombre });
  document.body.append(enlace);
  enlace.click();
  enlace.remove();
  setTimeout(() => URL.revokeObjectURL(enlace.href), 0);
}
