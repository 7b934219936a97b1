// Lo que solo ve el profesor, o quien abre un resultado: su marcado va
// con su código, no en el HTML que carga cada estudiante. Se pone una vez,
// en su sitio (antes de lo que mostró el programa), hidden hasta que se
// muestra.
const Marcado = `
    <section id="profesor" hidden aria-labelledby="titulo-del-profesor">
      <h2 id="titulo-del-profesor">Material del profesor</h2>
      <p>El enlace para los estudiantes, sin respuestas: <a id="enlace-estudiantes" href="#"></a></p>
      <p id="forma-primera" hidden>Estos ejercicios se hacen de la primera forma, la de los enlaces de antes (cada tercera tarea, un caso que sorprende): sus enlaces y resultados siguen valiendo. Para unos en los que cada opción tiene su caso de siempre, y los que sorprenden van en las que se repiten: <a id="enlace-forma-nueva" href="#"></a></p>
      <section id="hoja-del-estudiante" aria-labelledby="titulo-de-la-hoja-del-estudiante">
        <h3 id="titulo-de-la-hoja-del-estudiante">Hoja del estudiante</h3>
        <p id="semilla-de-la-hoja-del-estudiante"></p>
        <p>Nombre: ______________________________</p>
        <ol id="tareas-del-estudiante"></ol>
        <button id="imprimir-hoja-del-estudiante" type="button">Imprimir la hoja del estudiante</button>
      </section>
      <section id="clase" aria-labelledby="titulo-de-la-clase">
        <h3 id="titulo-de-la-clase">Resultados de la clase</h3>
        <label for="enlaces-de-la-clase">Pegue aquí los enlaces de resultado de sus estudiantes, uno por línea o dentro de cualquier texto (un correo, una lista). No se envían ni se guardan: solo los lee esta página.</label>
        <textarea id="enlaces-de-la-clase" rows="5"></textarea>
        <p id="cuenta-de-la-clase" role="status" aria-live="polite"></p>
        <div id="tabla-de-la-clase" class="tabla-desplazable"></div>
        <ul id="parecidos-de-la-clase"></ul>
        <ul id="fuera-de-la-clase"></ul>
        <div id="resumen-de-la-clase"></div>
        <button id="descargar-hoja" type="button" hidden>Descargar la hoja de cálculo (.xlsx)</button>
        <button id="descargar-csv" type="button" hidden>Descargar la tabla (CSV)</button>
        <p id="estado-de-la-hoja" role="status" aria-live="polite"></p>
        <button id="imprimir-clase" type="button" hidden>Imprimir la tabla y el resumen</button>
        <button id="preparar-repaso" type="button" hidden>Preparar un repaso para la clase</button>
        <p id="repaso-de-la-clase" tabindex="-1"></p>
      </section>
      <section id="preparar" aria-labelledby="titulo-de-preparar">
        <h3 id="titulo-de-preparar">Preparar otros ejercicios</h3>
        <form id="de-una-semilla" novalidate>
          <fieldset>
            <legend>De una semilla (la misma semilla da a todos las mismas tareas)</legend>
            <p><label for="preparar-semilla">Semilla, de 1 a 9 cifras:</label> <input id="preparar-semilla" type="text" inputmode="numeric" autocomplete="off" size="10"></p>
            <fieldset>
              <legend>Opciones que se practican</legend>
              <label><input id="preparar-opcion-1" type="checkbox"> 1</label>
              <label><input id="preparar-opcion-2" type="checkbox"> 2</label>
              <label><input id="preparar-opcion-3" type="checkbox"> 3</label>
              <label><input id="preparar-opcion-4" type="checkbox"> 4</label>
              <label><input id="preparar-opcion-5" type="checkbox"> 5</label>
              <label><input id="preparar-opcion-6" type="checkbox"> 6</label>
            </fieldset>
            <p><label for="preparar-cuantas">Cuántas tareas, de 6 a 24:</label> <input id="preparar-cuantas" type="number" min="6" max="24" size="3"></p>
            <p><label><input id="preparar-sorpresas" type="checkbox"> Con casos que sorprenden en las tareas que repiten una opción (un 0 delante, una cadena de más de 16 caracteres, una posición por debajo de N, una cuenta de 16 o más…). Cada opción empieza siempre por una tarea de su caso de siempre.</label></p>
            <button type="submit">Preparar estos ejercicios</button>
            <p id="estado-de-la-semilla" class="estado-de-preparar" tabindex="-1"></p>
          </fieldset>
        </form>
        <form id="de-tareas-propias" novalidate>
          <fieldset>
            <legend>Con sus propias tareas (los números de su libro, por ejemplo)</legend>
            <p><label for="tareas-propias">Una tarea por línea: la opción y lo que se teclea, separados por espacios; para las opciones 3 a 6, primero el valor sobre el que se hace.</label></p>
            <p id="como-se-escriben">Por ejemplo: «1 017» (la opción 1 con el número 017), «2 10101», «3 4048 4 8» (sobre 4048, N = 4 y la posición 8), «4 3356 -9» (sobre 3356, la cuenta −9), «5 123», «6 4048». Hasta 24 tareas.</p>
            <textarea id="tareas-propias" rows="6" aria-describedby="como-se-escriben"></textarea>
            <button type="submit">Preparar estas tareas</button>
            <p id="estado-de-las-propias" class="estado-de-preparar" tabindex="-1"></p>
          </fieldset>
        </form>
      </section>
      <section id="paquete" aria-labelledby="titulo-del-paquete">
        <h3 id="titulo-del-paquete">Para la plataforma del curso</h3>
        <p>Estos ejercicios en un paquete SCORM 1.2, para subirlo como actividad a la plataforma del curso: la nota de cada estudiante llega a su libro de calificaciones.</p>
        <p><label for="nota-para-aprobar">Nota para aprobar, de 0 a 100 (la plataforma deja cada intento aprobado o suspenso con ella):</label>
          <input id="nota-para-aprobar" type="number" min="0" max="100" step="1" value="50" size="4"></p>
        <button id="paquete-scorm" type="button">Paquete SCORM</button>
        <p id="estado-del-paquete" role="status" aria-live="polite"></p>
      </section>
      <section id="hoja" aria-labelledby="titulo-de-la-hoja">
        <h3 id="titulo-de-la-hoja">Hoja de respuestas</h3>
        <p id="semilla-de-la-hoja"></p>
        <ol id="respuestas"></ol>
        <button id="imprimir-hoja" type="button">Imprimir la hoja de respuestas</button>
      </section>
    </section>
    <section id="resultado" hidden aria-labelledby="titulo-del-resultado">
      <h2 id="titulo-del-resultado">Resultado de los ejercicios</h2>
      <p id="resumen-del-resultado"></p>
      <div id="tabla-del-resultado" class="tabla-desplazable"></div>
    </section>
`;

export function ponerElMarcado() {
  if (document.getElementById("profesor") !== null) return;
  document.getElementById("transcripcion").insertAdjacentHTML("beforebegin", Marcado.trim());
}
