// El menú de seis opciones: el bucle que vive lo que dura la ejecución.
#pragma once

// Muestra el menú y atiende las opciones hasta que se pulsa otra tecla.
void EjecutarMenu();
