// Un paquete SCORM 1.2 con unos ejercicios, para subirlo a una plataforma
// de cursos: un zip con imsmanifest.xml en su raíz (una organización, un
// elemento, un SCO) y la página del paquete, que lleva dentro todo lo que
// usa y sus ejercicios. Lo hace la página del profesor, y la construcción
// uno para los ejercicios de siempre.
import { strToU8, zipSync } from "fflate";

import {
  enUnIdentificador,
  enUnNombre,
  esRepaso,
  parametrosDe,
  queEjercicios,
  sonPropios,
} from "../comun/ejercicios.js";

const xml = (texto) =>
  texto.replaceAll("&", "&amp;").replaceAll("<", "&lt;").replaceAll(">", "&gt;").replaceAll('"', "&quot;");

// ejercicios, aquí y abajo: los del paquete (ejercicios.js).
// «bits16: ejercicios de la semilla 42, …», «bits16: ejercicios propios del
// profesor, …» o «bits16: un repaso de lo fallado, …».
export const tituloDelPaquete = (ejercicios) =>
  esRepaso(ejercicios)
    ? `bits16: ${queEjercicios(ejercicios)}`
    : `bits16: ejercicios ${sonPropios(ejercicios) ? "" : "de la "}${queEjercicios(ejercicios)}`;

// La nota para aprobar, de 0 a 100, si el profesor no elige otra: la
// plataforma la da a la página, que deja los ejercicios aprobados o
// suspensos con ella.
export const NotaParaAprobar = 50;

export function manifiesto(ejercicios, version, notaParaAprobar = NotaParaAprobar) {
  if (!Number.isInteger(notaParaAprobar) || notaParaAprobar < 0 || notaParaAprobar > 100)
    throw new Error(`nota para aprobar: ${notaParaAprobar}`);
  const id = `bits16-${enUnIdentificador(ejercicios)}`;
  const titulo = xml(tituloDelPaquete(ejercicios));
  return `<?xml version="1.0" encoding="UTF-8"?>
<manifest identifier="${id}" version="${xml(version)}"
          xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"
          xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2"
          xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
          xsi:schemaLocation="http://www.imsproject.org/xsd/imscp_rootv1p1p2 imscp_rootv1p1p2.xsd http://www.adlnet.org/xsd/adlcp_rootv1p2 adlcp_rootv1p2.xsd">
  <metadata>
    <schema>ADL SCORM</schema>
    <schemaversion>1.2</schemaversion>
  </metadata>
  <organizations default="${id}-organizacion">
    <organization identifier="${id}-organizacion">
      <title>${titulo}</title>
      <item identifier="${id}-ejercicios" identifierref="${id}-pagina" isvisible="true">
        <title>${titulo}</title>
        <adlcp:masteryscore>${notaParaAprobar}</adlcp:masteryscore>
      </item>
    </organization>
  </organizations>
  <resources>
    <resource identifier="${id}-pagina" type="webcontent" adlcp:scormtype="sco" href="index.html">
      <file href="index.html"/>
    </resource>
  </resources>
</manifest>
`;
}

// La página del paquete, con sus ejercicios dentro.
export function paginaDelPaquete(plantilla, ejercicios) {
  const meta = `<meta name="bits16-ejercicios" content="${xml(parametrosDe(ejercicios))}">`;
  const conMeta = plantilla.replace(/<meta charset="utf-8">/i, (m) => `${m}\n  ${meta}`);
  if (conMeta === plantilla) throw new Error("la página del paquete no tiene <meta charset>");
  return conMeta.replace(/<title>[^<]*<\/title>/, `<title>${xml(tituloDelPaquete(ejercicios))}</title>`);
}

// Con una fecha fija para cada fichero (en la hora local, que es la que
// escribe zip): los mismos ejercicios dan los mismos bytes.
const Fecha = new Date(1980, 0, 1, 12, 0, 0);

export function paqueteScorm(plantilla, ejercicios, version, notaParaAprobar = NotaParaAprobar) {
  const opcionesDeZip = { mtime: Fecha, level: 9 };
  return zipSync(
    {
      "imsmanifest.xml": [strToU8(manifiesto(ejercicios, version, notaParaAprobar)), opcionesDeZip],
      "index.html": [strToU8(paginaDelPaquete(plantilla, ejercicios)), opcionesDeZip],
    },
    opcionesDeZip,
  );
}

export const nombreDelPaquete = (ejercicios) => `bits16-scorm-${enUnNombre(ejercicios)}.zip`;
