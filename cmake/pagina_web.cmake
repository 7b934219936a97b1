# La web: bits16.js y bits16.wasm, un módulo que la página crea de nuevo para
# cada ejecución; bits16-solo.js, el mismo con el WebAssembly dentro, para la
# página de un solo fichero. web/construir.js arma con ellos la carpeta que
# se publica (BITS16_PAGINA) y la página en un fichero (BITS16_UN_FICHERO).
set(opciones_web
    -sASYNCIFY                  # una lectura espera a la página sin bloquearla
    -sMODULARIZE=1 -sEXPORT_NAME=crearBits16
    -sENVIRONMENT=web -sFILESYSTEM=0
    -sINITIAL_MEMORY=2MB -sTOTAL_STACK=256KB)
target_link_options(bits16 PRIVATE ${opciones_web})
add_executable(bits16-solo src/main.cpp)
target_link_libraries(bits16-solo PRIVATE menu plataforma)
target_link_options(bits16-solo PRIVATE ${opciones_web} -sSINGLE_FILE=1)

set(BITS16_PAGINA ${PROJECT_SOURCE_DIR}/pagina CACHE PATH "La carpeta de la página")
set(BITS16_UN_FICHERO ${PROJECT_SOURCE_DIR}/bits16.html CACHE FILEPATH "La página en un fichero")
set(xterm ${PROJECT_SOURCE_DIR}/web/node_modules/@xterm)
if(NOT EXISTS ${xterm}/xterm/lib/xterm.mjs OR NOT EXISTS ${xterm}/addon-fit/lib/addon-fit.mjs)
    message(FATAL_ERROR "Faltan xterm.js y su addon-fit: antes, (cd web && npm ci)")
endif()
set(fuentes_de_la_pagina
    web/construir.js web/index.html web/pagina.js web/cola.js web/estilo.css web/sw.js
    paquete/bits16.svg ${xterm}/xterm/lib/xterm.mjs ${xterm}/xterm/css/xterm.css
    ${xterm}/addon-fit/lib/addon-fit.mjs)
add_custom_target(pagina ALL
    COMMAND node ${PROJECT_SOURCE_DIR}/web/construir.js ${PROJECT_BINARY_DIR}
        ${BITS16_PAGINA} ${BITS16_UN_FICHERO} ${PROJECT_VERSION}
    DEPENDS ${fuentes_de_la_pagina}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "La página, en ${BITS16_PAGINA} y en ${BITS16_UN_FICHERO}")
add_dependencies(pagina bits16 bits16-solo)
