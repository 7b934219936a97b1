# La web: bits16.js y bits16.wasm, un módulo que la página crea de nuevo para
# cada ejecución, y la carpeta entera de la página con xterm.js.
target_link_options(bits16 PRIVATE
    -sASYNCIFY                  # una lectura espera a la página sin bloquearla
    -sMODULARIZE=1 -sEXPORT_NAME=crearBits16
    -sENVIRONMENT=web -sFILESYSTEM=0
    -sINITIAL_MEMORY=2MB -sTOTAL_STACK=256KB)

set(xterm ${PROJECT_SOURCE_DIR}/web/node_modules/@xterm/xterm)
if(NOT EXISTS ${xterm}/lib/xterm.js)
    message(FATAL_ERROR "Falta xterm.js: antes, (cd web && npm ci)")
endif()
set(ficheros_de_la_pagina
    ${PROJECT_SOURCE_DIR}/web/index.html
    ${PROJECT_SOURCE_DIR}/web/pagina.js
    ${PROJECT_SOURCE_DIR}/web/cola.js
    ${PROJECT_SOURCE_DIR}/web/estilo.css
    ${xterm}/lib/xterm.js
    ${xterm}/css/xterm.css)
add_custom_target(pagina ALL
    COMMAND ${CMAKE_COMMAND} -E copy ${ficheros_de_la_pagina} ${PROJECT_BINARY_DIR}
    DEPENDS ${ficheros_de_la_pagina}
    COMMENT "La página, en ${PROJECT_BINARY_DIR}")
add_dependencies(pagina bits16)
