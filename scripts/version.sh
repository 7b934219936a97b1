#!/usr/bin/env bash
# La versión de bits16: la de la primera entrada de debian/changelog, el
# único sitio donde se escribe. Sin la revisión de Debian, la del programa
# (1.0.0); con --debian, la del paquete (1.0.0-1). La revisión es cualquiera
# de las de Debian, de Ubuntu, de una adaptación o de un PPA (-1, -0ubuntu1,
# -1~bpo12+1, -1ppa1): la misma regla que cmake/version.cmake.
set -euo pipefail
v=$(dpkg-parsechangelog -l "$(dirname "$0")/../debian/changelog" -SVersion)
[[ $v =~ ^[0-9]+(\.[0-9]+)*-[0-9A-Za-z.+~]+$ ]] || { echo "version: debian/changelog no dice la versión" >&2; exit 1; }
if [[ ${1:-} == --debian ]]; then echo "$v"; else echo "${v%-*}"; fi
