// La página del navegador, para la plataforma de la web: cada función de
// pagina.h llama a lo que la página dio al crear el módulo (web/fuente).
#include "console/web/pagina.h"

#include <emscripten.h>

// Fuera de todo espacio de nombres: Emscripten busca cada una por su nombre.
EM_ASYNC_JS(int, JsEsperarByte, (), { return await Module.tomarByte(); });
EM_JS(int, JsHayBytesEnLaCola, (), { return Module.hayBytes() ? 1 : 0; });
// xterm.js procesa después, y la memoria del módulo puede moverse: una copia.
EM_JS(void, JsEscribirEnLaPagina, (const char* bytes, std::size_t cuantos),
      { Module.escribir(HEAPU8.slice(bytes, bytes + cuantos)); });
EM_JS(void, JsAvisarFin, (), { Module.alTerminar(); });
// En WebAssembly de 32 bits, cada valor ocupa 4 bytes.
EM_JS(void, JsAnotarEnLaPagina,
      (const char* nombres, const std::intptr_t* valores, const char* tipos), {
          if (!Module.anotar) return;
          var anotacion = {};
          UTF8ToString(nombres).split(",").slice(0, -1).forEach(function(nombre, i) {
              var valor = HEAP32[(valores >> 2) + i];
              var tipo = HEAPU8[tipos + i];
              anotacion[nombre] = tipo == 4
                                      ? Array.from(HEAP16.subarray(valor >> 1, (valor >> 1) + 16))
                                  : tipo == 3 ? (valor ? UTF8ToString(valor) : "")
                                  : tipo == 2 ? Array.from(HEAP8.subarray(valor, valor + 16))
                                  : tipo == 1 ? valor != 0
                                              : valor;
          });
          Module.anotar(anotacion);
      });
// El programa se queda suspendido sin volver nunca.
EM_ASYNC_JS(void, JsNoVolverNunca, (), { await new Promise(function(){}); });

static_assert(sizeof(std::intptr_t) == 4, "la página lee cada valor como 4 bytes");

int EsperarByte() {
    return JsEsperarByte();
}
bool HayBytesEnLaCola() {
    return JsHayBytesEnLaCola() != 0;
}
void EscribirEnLaPagina(const char* bytes, std::size_t cuantos) {
    JsEscribirEnLaPagina(bytes, cuantos);
}
void AvisarFin() {
    JsAvisarFin();
}
void AnotarEnLaPagina(const char* nombres, const std::intptr_t* valores, const char* tipos) {
    JsAnotarEnLaPagina(nombres, valores, tipos);
}
void NoVolverNunca() {
    JsNoVolverNunca();
    __builtin_unreachable();
}
