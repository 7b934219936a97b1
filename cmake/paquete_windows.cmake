# Windows: bits16.exe con el README y la licencia, en un zip y en un
# instalador de NSIS que pone un acceso en el menú Inicio.
install(TARGETS bits16 RUNTIME DESTINATION .)
install(FILES README.md DESTINATION .)
install(FILES LICENSE DESTINATION . RENAME LICENSE.txt)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME bits16)
set(CPACK_PACKAGE_VENDOR "Los autores de bits16")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME bits16-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Los bits y los bytes de un entero de 16 bits")
set(CPACK_PACKAGE_INSTALL_DIRECTORY bits16)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# El acceso del menú Inicio abre bits16.exe, un programa de consola: Windows
# le da su ventana de consola.
set(CPACK_PACKAGE_EXECUTABLES bits16 bits16)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_DISPLAY_NAME bits16)
set(CPACK_NSIS_PACKAGE_NAME bits16)
set(CPACK_NSIS_INSTALLED_ICON_NAME bits16.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# Un instalador de 64 bits, como el programa, en la carpeta de programas de
# 64 bits.
# Sin las fechas de los ficheros dentro del instalador (el sistema pone la de
# la instalación): así la misma versión da los mismos bytes.
set(CPACK_NSIS_DEFINES "Target amd64-unicode\nSetDateSave off")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
include(CPack)
