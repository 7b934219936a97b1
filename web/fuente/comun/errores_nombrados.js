// Cómo se nombran los errores de siempre de cada opción (los que da
// practica/errores_de_siempre.js, en el mismo orden): la letra que los
// nombra en los resultados, que no cambia nunca ni se usa para otro (un
// código de antes dice lo mismo con otras palabras), y cómo se dicen en la
// tabla de la clase, de uno y de varios estudiantes.
export const Nombrados = {
  1: [
    { letra: "o", profesor: ["leyó en decimal un número en octal", "leyeron en decimal un número en octal"] },
    { letra: "x", profesor: ["se quedó con el 0 de «0x»", "se quedaron con el 0 de «0x»"] },
    { letra: "s", profesor: ["puso el signo y la magnitud", "pusieron el signo y la magnitud"] },
    { letra: "t", profesor: ["se quedó en 65535", "se quedaron en 65535"] },
    { letra: "e", profesor: ["puso los bits en orden inverso", "pusieron los bits en orden inverso"] },
    { letra: "d", profesor: ["contó cada peso el doble", "contaron cada peso el doble"] },
  ],
  2: [
    { letra: "p", profesor: ["contó los 16 primeros caracteres", "contaron los 16 primeros caracteres"] },
    { letra: "u", profesor: ["contó como 1 lo que no es 0 ni 1", "contaron como 1 lo que no es 0 ni 1"] },
    { letra: "s", profesor: ["se saltó lo que no es 0 ni 1", "se saltaron lo que no es 0 ni 1"] },
    { letra: "d", profesor: ["contó cada peso el doble", "contaron cada peso el doble"] },
    { letra: "r", profesor: ["leyó la cadena al revés", "leyeron la cadena al revés"] },
  ],
  3: [
    { letra: "f", profesor: ["tomó los bits que sí están en el valor", "tomaron los bits que sí están en el valor"] },
    { letra: "c", profesor: ["cambió N y la posición", "cambiaron N y la posición"] },
    { letra: "b", profesor: ["no bajó el campo", "no bajaron el campo"] },
    { letra: "i", profesor: ["contó las posiciones desde la izquierda", "contaron las posiciones desde la izquierda"] },
    { letra: "z", profesor: ["contó las posiciones desde 0", "contaron las posiciones desde 0"] },
    {
      letra: "e",
      profesor: ["tomó el campo hacia la derecha de la posición", "tomaron el campo hacia la derecha de la posición"],
    },
  ],
  4: [
    { letra: "g", profesor: ["giró al revés", "giraron al revés"] },
    { letra: "d", profesor: ["desplazó en vez de rotar", "desplazaron en vez de rotar"] },
  ],
  5: [
    { letra: "b", profesor: ["intercambió los bytes", "intercambiaron los bytes"] },
    { letra: "c", profesor: ["complementó los bits", "complementaron los bits"] },
    { letra: "y", profesor: ["hizo el espejo de cada byte", "hicieron el espejo de cada byte"] },
  ],
  6: [
    { letra: "e", profesor: ["hizo el espejo de los 16 bits", "hicieron el espejo de los 16 bits"] },
    { letra: "i", profesor: ["dejó el valor sin cambiar", "dejaron el valor sin cambiar"] },
    { letra: "a", profesor: ["dio solo el byte más significativo", "dieron solo el byte más significativo"] },
    { letra: "b", profesor: ["dio solo el byte menos significativo", "dieron solo el byte menos significativo"] },
    { letra: "n", profesor: ["intercambió las mitades de cada byte", "intercambiaron las mitades de cada byte"] },
  ],
};

// Las letras de los errores de una opción, en su orden, y el de una letra
// ({ letra, profesor }), o null si no es de ninguno.
export const letrasDeErrores = (opcion) => (Nombrados[opcion] ?? []).map((e) => e.letra).join("");
export const errorDeLetra = (opcion, letra) => Nombrados[opcion]?.find((e) => e.letra === letra) ?? null;
