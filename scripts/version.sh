#!/usr/bin/env bash
# La versión de bits16: la de la primera entrada de debian/changelog, el
# único sitio donde se escribe, sin la revisión de Debian.
set -euo pipefail
v=$(dpkg-parsechangelog -l "$(dirname "$0")/../debian/changelog" -SVersion)
v=${v%-*}
[[ $v =~ ^[0-9]+(\.[0-9]+)*$ ]] || { echo "version: debian/changelog no dice la versión" >&2; exit 1; }
echo "$v"
