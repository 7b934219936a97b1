#!/usr/bin/env bash
# La versión se escribe en un solo sitio, project() de CMakeLists.txt: el
# registro de cambios de Debian dice la misma, y el instalador de Windows y
# la página la toman de allí.
set -euo pipefail
raiz=$(dirname "$0")/..
v=$("$raiz/scripts/version.sh")
falla() { echo "versión $v: $*" >&2; exit 1; }
[ -n "$v" ] || falla "CMakeLists.txt no la dice"
head -n 1 "$raiz/debian/changelog" | grep -q "^bits16 ($v) " ||
    falla "debian/changelog empieza por: $(head -n 1 "$raiz/debian/changelog")"
grep -q 'CPACK_PACKAGE_VERSION ${PROJECT_VERSION}' "$raiz/cmake/paquete_windows.cmake" ||
    falla "el instalador no la toma de project()"
grep -q '@VERSION@' "$raiz/web/fuente/index.html" || falla "la página no la toma al construirse"
grep -q 'PROJECT_VERSION' "$raiz/cmake/pagina_web.cmake" || falla "la página no la recibe de CMake"
echo "versión $v en todas partes"
