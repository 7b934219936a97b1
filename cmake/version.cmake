# La versión de bits16 y su fecha salen de la primera entrada de
# debian/changelog, el único sitio donde se escriben: project() toma de aquí
# la versión, y la página de manual el mes y el año. Con cmake -P, escribe
# la línea del título que debe llevar la página de manual.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog entrada LIMIT_COUNT 1)
# La revisión de Debian, la que sea (-1, -0ubuntu1, -1~bpo12+1, -1ppa1), como
# en scripts/version.sh; sin ella no hay paquete de fuentes 3.0 (quilt).
if(NOT entrada MATCHES "^bits16 \\(([0-9]+(\\.[0-9]+)*)(-[0-9A-Za-z.+~]+)\\) ")
    message(FATAL_ERROR "debian/changelog no empieza por una versión de bits16: «${entrada}»")
endif()
set(BITS16_VERSION ${CMAKE_MATCH_1})

file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog firma REGEX "^ -- " LIMIT_COUNT 1)
if(NOT firma MATCHES ", +[0-9]+ ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "debian/changelog no da la fecha de la versión: «${firma}»")
endif()
set(anio ${CMAKE_MATCH_2})
set(meses_en_ingles Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(meses enero febrero marzo abril mayo junio julio agosto septiembre octubre noviembre diciembre)
list(FIND meses_en_ingles ${CMAKE_MATCH_1} mes)
if(mes LESS 0)
    message(FATAL_ERROR "debian/changelog da un mes que no existe: «${firma}»")
endif()
list(GET meses ${mes} nombre_del_mes)
set(BITS16_FECHA_DEL_MANUAL "${nombre_del_mes} de ${anio}")
set(BITS16_TITULO_DEL_MANUAL
    ".TH BITS16 1 \"${BITS16_FECHA_DEL_MANUAL}\" \"bits16 ${BITS16_VERSION}\" \"Órdenes de usuario\"")

if(CMAKE_SCRIPT_MODE_FILE)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${BITS16_TITULO_DEL_MANUAL}")
endif()
