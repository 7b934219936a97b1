// Sin enlace no hay nada que leer: ni los ejercicios de un paquete ni nada
// tras «#» (hash: "" o «#» y lo que siga). Aparte de enlace.js, que solo
// llega con lo que lee un enlace: para saber que no hay ninguno no hace falta.
export const sinEnlace = (paquete, hash) => paquete === null && hash.length <= 1;
