# La instalación en Linux: el programa, su página de manual, el README y la
# entrada del menú del escritorio con su icono. El paquete de Debian la toma
# de aquí (debian/): comprimir, quitar símbolos y el registro de cambios son
# cosa de las herramientas de Debian.
include(GNUInstallDirs)
install(TARGETS bits16 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# La página de manual lleva el título de cmake/version.cmake: la versión y
# la fecha de debian/changelog, que no se escriben en ella.
configure_file(man/bits16.1.in ${PROJECT_BINARY_DIR}/bits16.1 @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/bits16.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
# El menú de aplicaciones del escritorio: la entrada abre el programa en un
# terminal.
install(FILES identidad/bits16.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES identidad/bits16.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
