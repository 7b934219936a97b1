# La instalación en Debian y su paquete.
include(GNUInstallDirs)
install(TARGETS bits16 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Debian quiere las páginas de manual comprimidas, y sin fecha en el gzip.
add_custom_command(
    OUTPUT bits16.1.gz
    COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/man/bits16.1 > bits16.1.gz
    DEPENDS man/bits16.1)
add_custom_target(manual ALL DEPENDS bits16.1.gz)
install(FILES ${PROJECT_BINARY_DIR}/bits16.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
add_custom_command(
    OUTPUT changelog.gz
    COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/paquete/changelog > changelog.gz
    DEPENDS paquete/changelog)
add_custom_target(cambios ALL DEPENDS changelog.gz)
install(FILES README.md paquete/copyright ${PROJECT_BINARY_DIR}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DOCDIR})
# El menú de aplicaciones del escritorio: la entrada abre el programa en un
# terminal.
install(FILES paquete/bits16.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES paquete/bits16.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bits16)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Los autores de bits16 <bits16@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "bits y bytes de un entero de 16 bits / bits and bytes of a 16-bit integer")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Programa de terminal, en castellano, para aprender cómo son por dentro los bits\n"
    "y los bytes de un entero sin signo de 16 bits: binario y decimal, extracción de\n"
    "campos de bits, rotaciones, inversión del orden de los bits y bytes.\n"
    "\n"
    "A terminal program, in Spanish, that teaches the bits and bytes of a 16-bit\n"
    "unsigned integer: binary and decimal, bit-field extraction, rotations, bit\n"
    "reversal and byte operations.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
