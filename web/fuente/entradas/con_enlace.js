// Lo que solo usa la página con un enlace o dentro del paquete de un curso:
// leer el enlace, sus ejercicios y la plataforma del curso. Va aparte: la
// página sin enlace de un estudiante no lo pide (del_enlace.js).
export { enlaceDeEjercicios, leerEnlace } from "../enlaces/enlace.js";
export { ejerciciosDe } from "../comun/ejercicios.js";
export { VistaDeEjercicios } from "../practica/ejercicios.js";
export { Tanda } from "../practica/tanda.js";
export { repasoDe } from "../practica/repaso.js";
export { abrirCurso, enlaceDelPaquete, nombreEnElCurso, tareaEnElCurso } from "../profesor/curso.js";
