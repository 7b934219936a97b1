// Lo que puede traer la dirección de la página tras «#»: guion=<teclas> (una
// ejecución que empieza con esas teclas ya tecleadas, como las daría un
// guion), o ejercicios=<semilla> y, si se quiere, opciones=<cifras del 1 al
// 6>. Un enlace que no es así no ejecuta nada: se dice por qué.
export const MaximoDeTeclas = 2000;

export function leerEnlace(hash) {
  const texto = hash.startsWith("#") ? hash.slice(1) : hash;
  if (texto === "") return { tipo: "nada" };
  const partes = {};
  for (const trozo of texto.split("&")) {
    const igual = trozo.indexOf("=");
    const nombre = igual < 0 ? trozo : trozo.slice(0, igual);
    if (!["guion", "ejercicios", "opciones"].includes(nombre)) {
      return { tipo: "malo", motivo: `El enlace trae «${nombre}», que esta página no conoce.` };
    }
    try {
      partes[nombre] = decodeURIComponent(igual < 0 ? "" : trozo.slice(igual + 1));
    } catch {
      return { tipo: "malo", motivo: `El enlace trae «${nombre}» mal codificado.` };
    }
  }
  if ("guion" in partes) {
    if ("ejercicios" in partes || "opciones" in partes) {
      return { tipo: "malo", motivo: "El enlace trae a la vez un guion y unos ejercicios." };
    }
    const teclas = [...partes.guion];
    if (teclas.length > MaximoDeTeclas) {
      return { tipo: "malo", motivo: `El guion del enlace tiene ${teclas.length} teclas; como mucho, ${MaximoDeTeclas}.` };
    }
    return { tipo: "guion", teclas: partes.guion };
  }
  if (!/^\d{1,9}$/.test(partes.ejercicios ?? "")) {
    return { tipo: "malo", motivo: "La semilla de los ejercicios tiene que ser un número entero." };
  }
  const opciones = partes.opciones ?? "123456";
  if (!/^[1-6]{1,6}$/.test(opciones) || new Set(opciones).size !== opciones.length) {
    return { tipo: "malo", motivo: "Las opciones de los ejercicios son cifras del 1 al 6, sin repetir." };
  }
  return { tipo: "ejercicios", semilla: Number(partes.ejercicios), opciones: [...opciones].map(Number) };
}

export function enlaceDeEjercicios(semilla, opciones) {
  return `#ejercicios=${semilla}&opciones=${opciones.join("")}`;
}
