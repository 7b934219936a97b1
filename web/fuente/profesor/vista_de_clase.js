// Los resultados a la vista: la tabla de la clase en el enlace del profesor
// (de los enlaces que pega, con su CSV) y el resultado de un estudiante en
// su enlace. Nada sale de la página ni se guarda.
import { MaximoDeEnlaces, SinNombre, casilla, csvDeLaClase, resultadosDeLaClase } from "./clase.js";
import {
  CifrasPorOpcion,
  TareasDelRepaso,
  TiposDelRepaso,
  enFrase,
  repasoDeLaClase,
  resumenDeLaClase,
} from "./resumen.js";
import { crear, descargar } from "../comun/elementos.js";
import { enLista } from "../comun/textos.js";
import { enUnNombre, listaDe, parametrosDe, queEjercicios } from "../comun/ejercicios.js";
import { enunciado } from "../comun/tareas.js";
import { ponerElMarcado } from "./marcado.js";
import { enUnFichero } from "../programa/programa.js";

ponerElMarcado();

const $ = (id) => document.getElementById(id);

// Los hijos de una lista larga, uno a uno: pasados todos a la vez como
// argumentos, una lista enorme no cabría en la llamada.
function conHijos(elemento, hijos) {
  elemento.replaceChildren();
  for (const hijo of hijos) elemento.append(hijo);
  return elemento;
}

// Una fila por estudiante (nombre, aciertos, ✓ o ✗ en cada tarea, con el
// error de siempre que nombró el programa) y, si se dan, los aciertos de la
// clase en cada tarea. Cada columna de tarea dice en su cabecera cuál es,
// para quien la lee con un lector de pantalla. opciones: la de cada tarea.
function tabla(titulo, enunciados, opciones, filas, totales = null) {
  const cabeza = crear(
    "tr",
    {},
    crear("th", { scope: "col" }, "Estudiante"),
    crear("th", { scope: "col" }, "Aciertos"),
    ...enunciados.map((e, i) => crear("th", { scope: "col", title: e }, `Ejercicio ${i + 1}`)),
  );
  const cuerpo = filas.map((f) =>
    crear(
      "tr",
      {},
      crear("th", { scope: "row" }, f.nombre),
      crear("td", {}, `${f.aciertos} de ${enunciados.length}`),
      ...f.tareas.map((t, i) => crear("td", {}, casilla(t, opciones[i]))),
    ),
  );
  const pie = totales
    ? [
        crear(
          "tfoot",
          {},
          crear(
            "tr",
            {},
            crear("th", { scope: "row" }, "Aciertos de la clase"),
            crear("td", {}, ""),
            ...totales.map((n) => crear("td", {}, `${n} de ${filas.length}`)),
          ),
        ),
      ]
    : [];
  return crear(
    "table",
    { class: "resultados" },
    crear("caption", {}, titulo),
    crear("thead", {}, cabeza),
    conHijos(crear("tbody"), cuerpo),
    ...pie,
  );
}

// La tabla en su caja, que se desplaza a lo ancho: con ella, la caja es una
// parada del tabulador, para desplazarla con las flechas.
function ponerTabla(caja, tablaHecha) {
  caja.replaceChildren(...(tablaHecha ? [tablaHecha] : []));
  if (tablaHecha) {
    caja.tabIndex = 0;
    caja.setAttribute("role", "region");
    caja.setAttribute("aria-label", tablaHecha.caption.textContent);
  } else {
    caja.removeAttribute("tabindex");
    caja.removeAttribute("role");
    caja.removeAttribute("aria-label");
  }
}

const enunciadosDe = (ejercicios) => listaDe(ejercicios).map(enunciado);
const opcionesDe = (ejercicios) => listaDe(ejercicios).map((t) => t.opcion);

// Quién necesita más ayuda: los primeros, como mucho estos (con una clase
// entera, el resumen cabe en una hoja).
const MaximoDeAyuda = 10;

// El gráfico de las cifras por opción, en cuanto llega lo que lo dibuja (se
// pide solo aquí, con el material del profesor). La página de un solo
// fichero no lo lleva: las cifras están en la tabla.
function grafico(porOpcion) {
  const caja = crear("div", { id: "grafico-de-la-clase" });
  if (enUnFichero) {
    caja.textContent = "El gráfico se ve en la página publicada; las mismas cifras están en la tabla de arriba.";
    return caja;
  }
  import("./grafico.js")
    .then(({ graficoDeLaClase }) => caja.replaceChildren(graficoDeLaClase(porOpcion)))
    .catch(
      () =>
        (caja.textContent = "El gráfico no ha llegado (sin conexión); las mismas cifras están en la tabla de arriba."),
    );
  return caja;
}

// El resumen de la clase: por opción, en una tabla; los errores de siempre
// que nombró el programa; y quién necesita más ayuda, primero.
function resumen(filas, ejercicios) {
  const { porOpcion, porError, ayuda } = resumenDeLaClase(filas, ejercicios);
  const columnas = ["Opción", ...CifrasPorOpcion.map(([, nombre]) => nombre)];
  const porOpciones = crear(
    "table",
    { class: "resultados" },
    crear("caption", {}, "Respuestas de la clase en cada opción"),
    crear("thead", {}, crear("tr", {}, ...columnas.map((c) => crear("th", { scope: "col" }, c)))),
    crear(
      "tbody",
      {},
      ...porOpcion.map((o) =>
        crear(
          "tr",
          {},
          crear("th", { scope: "row" }, `Opción ${o.opcion}`),
          ...CifrasPorOpcion.map(([cifra]) => crear("td", {}, `${o[cifra]}`)),
        ),
      ),
    ),
  );
  const errores =
    porError.length > 0
      ? crear("ul", {}, ...porError.map((e) => crear("li", {}, e.texto)))
      : crear("p", {}, "En estos resultados el programa no nombró ningún error de siempre.");
  const primeros = ayuda.slice(0, MaximoDeAyuda);
  const quien =
    primeros.length > 0
      ? crear("ol", {}, ...primeros.map((e) => crear("li", {}, enFrase(e))))
      : crear("p", {}, "Nadie falló ninguna tarea.");
  return [
    crear("h4", {}, "Resumen de la clase"),
    porOpciones,
    grafico(porOpcion),
    crear("h5", {}, "Los errores de siempre que nombró el programa"),
    errores,
    crear("h5", {}, "Quién necesita más ayuda, primero"),
    quien,
  ];
}

// El resultado de un estudiante, de su enlace.
export function mostrarResultado(resultado) {
  const { tareas: suyas, aciertos, nombre } = resultado;
  $("resumen-del-resultado").textContent =
    `${nombre || "Sin nombre"}: ${aciertos} de ${suyas.length} aciertos en los ejercicios (${queEjercicios(resultado)}).`;
  const fila = { nombre: nombre || SinNombre, aciertos, tareas: suyas };
  const titulo = `El resultado${nombre ? ` de ${nombre}` : ""}, ejercicio por ejercicio`;
  ponerTabla($("tabla-del-resultado"), tabla(titulo, enunciadosDe(resultado), opcionesDe(resultado), [fila]));
  $("resultado").hidden = false;
}

export function ocultarResultado() {
  $("resultado").hidden = true;
  ponerTabla($("tabla-del-resultado"), null);
}

const plural = (n, uno, varios) => (n === 1 ? `1 ${uno}` : `${n} ${varios}`);

// Un motivo tras «Enlace 3:»: en minúscula, y sin otros dos puntos.
const trasDosPuntos = (motivo) => `${motivo[0].toLowerCase()}${motivo.slice(1).replace(": ", "; ")}`;

// La tabla de la clase, hecha otra vez con cada cambio en lo pegado.
export function prepararLaClase(ejercicios) {
  const enunciados = enunciadosDe(ejercicios);
  const opciones = opcionesDe(ejercicios);
  const caja = $("enlaces-de-la-clase");
  let clase = null;
  const leer = () => {
    clase = resultadosDeLaClase(caja.value, ejercicios);
    const { filas, totales, fuera, deMas, parecidos } = clase;
    conHijos(
      $("parecidos-de-la-clase"),
      parecidos.map((p) => crear("li", {}, p)),
    );
    ponerTabla(
      $("tabla-de-la-clase"),
      filas.length > 0
        ? tabla(`Resultados de la clase: ${queEjercicios(ejercicios)}`, enunciados, opciones, filas, totales)
        : null,
    );
    $("resumen-de-la-clase").replaceChildren(...(filas.length > 0 ? resumen(filas, ejercicios) : []));
    $("imprimir-clase").hidden = filas.length === 0;
    $("preparar-repaso").hidden = filas.every((f) => f.tareas.every((t) => t.acierto));
    $("repaso-de-la-clase").replaceChildren();
    conHijos(
      $("fuera-de-la-clase"),
      fuera.map((f) =>
        crear("li", {}, `Enlace ${f.numero}${f.nombre ? ` (${f.nombre})` : ""}: ${trasDosPuntos(f.motivo)}`),
      ),
    );
    $("descargar-csv").hidden = filas.length === 0;
    $("descargar-hoja").hidden = filas.length === 0;
    const vacio = filas.length === 0 && fuera.length === 0;
    const enLaTabla = filas.length === 0 ? "Ningún estudiante" : plural(filas.length, "estudiante", "estudiantes");
    const noCuentan = plural(fuera.length, "enlace no se cuenta", "enlaces no se cuentan");
    const tope = deMas
      ? ` Se leen los ${MaximoDeEnlaces} primeros enlaces de lo pegado: los que siguen no se cuentan.`
      : "";
    $("cuenta-de-la-clase").textContent = vacio
      ? ""
      : `${enLaTabla} en la tabla${fuera.length > 0 ? `; ${noCuentan} (abajo se dice por qué)` : ""}.${tope}`;
  };
  caja.value = "";
  // Se lee cuando se deja de teclear o pegar: un texto enorme no se vuelve
  // a leer entero con cada tecla.
  let espera = null;
  caja.oninput = () => {
    clearTimeout(espera);
    espera = setTimeout(leer, 150);
  };
  leer();
  // Mañana, un repaso de lo que más falló: su enlace del profesor, que va
  // como cualquier otro (el de los estudiantes, las hojas, la clase, el paquete).
  $("preparar-repaso").onclick = () => {
    clearTimeout(espera);
    leer();
    const repaso = repasoDeLaClase(clase.filas, ejercicios);
    const dicho = $("repaso-de-la-clase");
    if (repaso === null) {
      dicho.textContent = "Nadie falló ninguna tarea: no hay nada que repasar.";
    } else {
      const enlace = new URL(`#${parametrosDe({ propias: repaso.propias })}&profesor`, location.href).href;
      const cuales = enLista(
        repaso.tipos.map((t) => `${t.nombre} (${t.fallos === 1 ? "1 fallo" : `${t.fallos} fallos`})`),
      );
      dicho.replaceChildren(
        `Un repaso de lo que más falló la clase (los ${TiposDelRepaso} tipos de caso con más respuestas falladas; a la par, en el orden de las opciones), en ${TareasDelRepaso} tareas por turno, con valores nuevos: ${cuales}. Su material, con el enlace para los estudiantes: `,
        crear("a", { href: enlace }, enlace),
      );
    }
    dicho.focus();
  };
  $("descargar-hoja").onclick = async () => {
    clearTimeout(espera);
    leer();
    const estado = $("estado-de-la-hoja");
    if (enUnFichero) {
      estado.textContent =
        "La hoja de cálculo se hace desde la página publicada (la carpeta en un servidor): esta página de un solo fichero no lleva lo que la escribe. Descargue el CSV, o abra la página publicada.";
      return;
    }
    estado.textContent = "Haciendo la hoja de cálculo…";
    try {
      const { libroDeLaClase } = await import("./hoja_de_calculo.js");
      descargar(await libroDeLaClase(clase, ejercicios, enunciados), `resultados-${enUnNombre(ejercicios)}.xlsx`);
      estado.textContent = "";
    } catch (error) {
      console.warn("bits16: la hoja de cálculo no se ha podido hacer:", error);
      estado.textContent =
        "No se ha podido hacer la hoja de cálculo: compruebe la conexión (la página pide lo que la escribe) y vuelva a pulsar.";
    }
  };
  $("descargar-csv").onclick = () => {
    // Lo último pegado, aunque aún no se haya leído.
    clearTimeout(espera);
    leer();
    const csv = new Blob([csvDeLaClase(clase, enunciados)], { type: "text/csv;charset=utf-8" });
    descargar(csv, `resultados-${enUnNombre(ejercicios)}.csv`);
  };
}
