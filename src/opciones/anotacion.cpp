// Los hechos de una pantalla, de la estructura a la lista con nombres que
// lleva la consola.
#include "opciones/anotacion.h"

#include "console/consola.h"

void Anotar(const Anotacion& anotacion) {
    // En una consola de verdad, nada: ni siquiera se hace la lista.
    if (!HayQuienAnote()) return;
    const Hecho hechos[] = {
#define BITS16_DE_LA_OPCION(tipo, nombre) BITS16_HECHO(tipo, nombre, anotacion),
        BITS16_CAMPOS_DE_ANOTACION(BITS16_DE_LA_OPCION)
#undef BITS16_DE_LA_OPCION
    };
    AnotarHechos(hechos, sizeof hechos / sizeof hechos[0]);
}
