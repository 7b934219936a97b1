# La web: bits16.js y bits16.wasm, un módulo que la página crea de nuevo para
# cada ejecución sobre el mismo WebAssembly compilado. web/construir/
# construir.js arma con ellos, y con la página que junta esbuild, la carpeta
# que se publica (BITS16_PAGINA), la página en un fichero (BITS16_UN_FICHERO,
# con el WebAssembly dentro) y un paquete SCORM (BITS16_PAQUETE_SCORM).
# Y lo que da cada error al predecir, que la página pide al mismo módulo.
target_sources(bits16 PRIVATE ${PROJECT_SOURCE_DIR}/src/web/errores.cpp)
target_link_options(bits16 PRIVATE
    -sASYNCIFY                  # una lectura espera a la página sin bloquearla
    -sMODULARIZE=1 -sEXPORT_NAME=crearBits16
    -sENVIRONMENT=web -sFILESYSTEM=0
    -sINITIAL_MEMORY=2MB -sTOTAL_STACK=256KB
    # Lo que un estudiante descarga antes de su primera tecla: el programa
    # apenas pide memoria, y el reparto pequeño le basta.
    -Oz -sMALLOC=emmalloc)

set(BITS16_PAGINA ${PROJECT_SOURCE_DIR}/pagina CACHE PATH "La carpeta de la página")
set(BITS16_UN_FICHERO ${PROJECT_SOURCE_DIR}/bits16.html CACHE FILEPATH "La página en un fichero")
set(BITS16_PAQUETE_SCORM ${PROJECT_SOURCE_DIR}/bits16-scorm.zip CACHE FILEPATH
    "Un paquete SCORM 1.2 con los ejercicios de siempre")
set(modulos ${PROJECT_SOURCE_DIR}/web/node_modules)
if(NOT EXISTS ${modulos}/@xterm/xterm/lib/xterm.mjs OR NOT EXISTS ${modulos}/esbuild/package.json)
    message(FATAL_ERROR "Faltan xterm.js y esbuild: antes, (cd web && npm ci)")
endif()
file(GLOB_RECURSE fuentes_de_la_pagina CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/fuente/*
    ${PROJECT_SOURCE_DIR}/web/construir/*.js)
list(APPEND fuentes_de_la_pagina identidad/bits16.svg web/package-lock.json)
add_custom_target(pagina ALL
    COMMAND node ${PROJECT_SOURCE_DIR}/web/construir/construir.js ${PROJECT_BINARY_DIR}
        ${BITS16_PAGINA} ${BITS16_UN_FICHERO} ${PROJECT_VERSION} ${BITS16_PAQUETE_SCORM}
    DEPENDS ${fuentes_de_la_pagina}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "La página, en ${BITS16_PAGINA}, en ${BITS16_UN_FICHERO} y en ${BITS16_PAQUETE_SCORM}")
add_dependencies(pagina bits16)
