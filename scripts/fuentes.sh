#!/usr/bin/env bash
# Los ficheros de las fuentes, separados por NUL y en orden: en una copia de
# git, los que guarda; en el tarball de una versión o en un paquete de
# fuentes ya abierto, todos menos lo que construyen make y dpkg-buildpackage.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ $(git rev-parse --show-toplevel 2>/dev/null) == "$PWD" ]]; then
    git ls-files -z
    exit 0
fi
find . \( -path './build*' -o -path ./dist -o -path ./pagina -o -path ./bits16.html -o -path ./bits16-scorm.zip \
    -o -path './*.deb' -o -path ./web/node_modules -o -path './obj-*' \
    -o -path ./debian/.debhelper -o -path ./debian/bits16 -o -path ./debian/tmp \
    -o -path ./debian/files -o -path './debian/*.substvars' \
    -o -path ./debian/debhelper-build-stamp \) -prune -o \( -type f -o -type l \) -printf '%P\0' |
    LC_ALL=C sort -z
