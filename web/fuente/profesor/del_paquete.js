// Los ejercicios de la página dentro de un paquete para una plataforma de
// cursos (<meta name="bits16-ejercicios">, como van tras «#»); fuera de un
// paquete, null.
export const ejerciciosDelPaquete = document.querySelector('meta[name="bits16-ejercicios"]')?.content ?? null;
