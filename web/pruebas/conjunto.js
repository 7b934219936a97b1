// Un conjunto de ejercicios hecho como lo hace un estudiante, para las
// pruebas de los resultados y de los paquetes SCORM: las respuestas de la
// hoja del profesor y las tareas, una a una, en una página o en el marco de
// una plataforma de cursos.
import { tareas } from "../fuente/comun/tareas.js";
import { cerrarPagina, esperar, nuevaPagina } from "./navegador.js";

const texto = (pagina, selector) => pagina.$eval(selector, (el) => el.textContent);
export const visible = (pagina, selector) => pagina.$eval(selector, (el) => !el.hidden && el.offsetParent !== null);

// Las respuestas de la hoja del profesor, que da el programa: el valor de
// cada tarea, tal como se teclearía (la hoja da los bits en grupos de cuatro).
export async function hojaDeRespuestas(navegador, direccion, semilla, opciones = [1, 2, 3, 4, 5, 6]) {
  const lista = tareas(semilla, opciones);
  const pagina = await nuevaPagina(navegador);
  await pagina.goto(`${direccion}#ejercicios=${semilla}&opciones=${opciones.join("")}&profesor`);
  await esperar(async () => (await pagina.$$eval("#respuestas li", (l) => l.length)) === 8, "la hoja de respuestas");
  const hoja = await pagina.$$eval("#respuestas li", (l) => l.map((li) => li.textContent));
  await cerrarPagina(pagina);
  return hoja.map((linea, i) =>
    lista[i].opcion === 2
      ? linea.match(/(\d+)$/)[1]
      : linea.match(/([01]{4} [01]{4} [01]{4} [01]{4}) \(\d+\)$/)[1].replaceAll(" ", ""),
  );
}

// Las tareas desde la primera que se pregunta: en cada una, la respuesta
// dada (o 0) con la seguridad dada, si la hay. Devuelve la letra que el
// veredicto de la página da a cada tarea.
export async function hacerTareas(pagina, lista, decisiones, { primera = 0 } = {}) {
  const letras = [];
  for (const [j, { respuesta, seguridad }] of decisiones.entries()) {
    const i = primera + j;
    await esperar(() => visible(pagina, "#prediccion"), `la pregunta ${i + 1}`);
    const campo = lista[i].opcion === 2 ? "#valor-predicho" : "#bits-tecleados";
    await pagina.type(campo, respuesta ?? (lista[i].opcion === 2 ? "0" : "0".repeat(16)));
    if (seguridad) await pagina.click(`input[name="seguridad"][value="${seguridad}"]`);
    await pagina.click("#comprobar");
    await esperar(async () => (await texto(pagina, "#veredicto")) !== "", "el veredicto");
    const bien = /^(Bien|Los 16 bits están bien)/.test(await texto(pagina, "#veredicto"));
    const letra = { seguro: "s", creo: "c", adivino: "a" }[seguridad] ?? "n";
    letras.push(bien ? letra.toUpperCase() : letra);
    if (i < lista.length - 1) await pagina.click("#siguiente");
  }
  return letras;
}

// Hasta el final, que da el enlace del resultado.
export async function hacerElConjunto(pagina, lista, decisiones) {
  const letras = await hacerTareas(pagina, lista, decisiones);
  await esperar(() => visible(pagina, "#final"), "el resultado al final");
  return letras;
}

// La letra de una tarea, como la muestra una tabla de resultados.
export const casilla = (l) =>
  `${l === l.toUpperCase() ? "✓" : "✗"}${{ s: " (seguro)", c: " (creo que sí)", a: " (lo adivino)", n: "" }[l.toLowerCase()]}`;
export const aciertosDe = (letras) => letras.filter((l) => l === l.toUpperCase()).length;

// Los enlaces de resultado pegados en la caja de la clase del profesor, de
// una vez, como los pega quien los copia de un correo.
export const pegarEnLaClase = (pagina, texto) =>
  pagina.$eval(
    "#enlaces-de-la-clase",
    (caja, t) => {
      caja.value = t;
      caja.dispatchEvent(new Event("input"));
    },
    texto,
  );
