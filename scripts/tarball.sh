#!/usr/bin/env bash
# El tarball de fuentes de la versión, de git archive: el que se publica y
# el .orig del paquete de Debian, los mismos bytes. Del commit guardado; con
# --con-cambios, de lo que hay en la copia (los ficheros que guarda git, con
# sus cambios sin guardar), para construir el paquete mientras se trabaja.
#   tarball.sh [--con-cambios] SALIDA
set -euo pipefail
cd "$(dirname "$0")/.."
arbol=HEAD
if [[ ${1:-} == --con-cambios ]]; then
    shift
    cambiado=$(git stash create)
    arbol=${cambiado:-HEAD}
fi
salida=${1:?uso: tarball.sh [--con-cambios] SALIDA}
v=$(./scripts/version.sh)
git archive --format=tar --prefix="bits16-$v/" "$arbol" >"$salida.tar"
gzip -9n <"$salida.tar" >"$salida"
rm "$salida.tar"
