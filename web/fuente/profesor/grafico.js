// El resumen de la clase en un gráfico: por opción, cuántas respuestas
// fueron bien, cuántas mal y con cuántas se vio algún paso. En gris claro,
// negro y gris, con borde y con su cifra al lado, para que se lea igual
// proyectado que impreso en blanco y negro. Lo dibuja Observable Plot; las
// mismas cifras están en la tabla de encima, la que lee un lector de
// pantalla. La página de un solo fichero no lo lleva (juntar.js).
import { barX, plot, ruleX, text } from "@observablehq/plot";

const Tipos = ["Bien", "Mal", "Con algún paso visto"];

export function graficoDeLaClase(porOpcion) {
  const datos = porOpcion.flatMap((o) =>
    [o.bien, o.mal, o.conPasos].map((n, i) => ({ opcion: `Opción ${o.opcion}`, tipo: Tipos[i], n })),
  );
  const grafico = plot({
    width: 640,
    // Cada opción, sus tres barras juntas, con su nombre a la izquierda.
    height: 40 + 50 * porOpcion.length,
    marginLeft: 80,
    marginRight: 40,
    style: { fontSize: "13px", color: "#000", background: "#fff" },
    x: { label: "Respuestas", grid: true },
    y: { domain: Tipos, axis: null },
    fy: { label: null, axis: "left" },
    color: { domain: Tipos, range: ["#ddd", "#000", "#888"], legend: true },
    marks: [
      barX(datos, { fy: "opcion", y: "tipo", x: "n", fill: "tipo", stroke: "#000" }),
      text(datos, { fy: "opcion", y: "tipo", x: "n", text: (d) => `${d.n}`, dx: 4, textAnchor: "start" }),
      ruleX([0]),
    ],
  });
  // Un lector de pantalla lee la tabla, con las mismas cifras.
  grafico.setAttribute("aria-hidden", "true");
  return grafico;
}
