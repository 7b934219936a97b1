// Lo que una pantalla del programa muestra, dicho con números para quien lo
// explica al lado: la página dibuja con ello los bits y su explicación. Los
// valores son los que el programa calculó y mostró, nunca otros.
#pragma once

#include <cstdint>

struct Anotacion {
    int opcion = 0;      // 0: el menú; 1 a 6: la opción en pantalla
    bool hecha = false;  // false: la opción empieza; true: ya mostró su resultado
    uint16_t valor = 0;  // el valor actual, tal como se muestra
    uint16_t resultado = 0;
    // Los bits que la opción señala en el valor y en el resultado: el campo
    // de la opción 3, los que dan la vuelta en la 4.
    uint16_t marcadosEnValor = 0;
    uint16_t marcadosEnResultado = 0;
    // Otros dos valores en pantalla: las rotaciones de un lugar a la
    // izquierda y a la derecha (opción 4), los bytes alto y bajo (opción 6).
    uint16_t primero = 0;
    uint16_t segundo = 0;
    uint16_t N = 0;  // el ancho de la opción 3 o la cuenta de la 4, sin signo
    int16_t Pos = 0;
    bool entradaFallida = false;  // una lectura de número ya falló en esta ejecución
};
