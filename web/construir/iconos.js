// Lo que hace instalable la página: su manifiesto y sus iconos, dibujados
// del SVG del proyecto con rsvg-convert y dejados en menos bytes por optipng
// (la primera visita los descarga).
import { execFileSync } from "node:child_process";
import { join } from "node:path";

import { icono } from "./rutas.js";

// Un PNG de 192 para quien no lee SVG; los tamaños grandes (la pantalla de
// inicio de un teléfono), del SVG, que vale para cualquiera.
export const Iconos = [192].map((lado) => [lado, `icono-${lado}.png`]);

export const manifiesto = () =>
  `${JSON.stringify(
    {
      name: "bits16: los bits y los bytes de un entero de 16 bits",
      short_name: "bits16",
      description: "Binario y decimal, campos de bits, rotaciones, inversión y bytes",
      lang: "es",
      start_url: "./",
      scope: "./",
      display: "standalone",
      theme_color: "#10212e",
      background_color: "#f4f4f0",
      icons: [
        ...Iconos.map(([lado, nombre]) => ({ src: nombre, sizes: `${lado}x${lado}`, type: "image/png" })),
        { src: "icono.svg", sizes: "any", type: "image/svg+xml" },
      ],
    },
    null,
    2,
  )}\n`;

export function dibujarIconos(carpeta) {
  for (const [lado, nombre] of Iconos) {
    execFileSync("rsvg-convert", ["-w", `${lado}`, "-h", `${lado}`, "-o", join(carpeta, nombre), icono]);
    execFileSync("optipng", ["-quiet", "-o7", "-strip", "all", join(carpeta, nombre)]);
  }
}
