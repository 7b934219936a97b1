#!/usr/bin/env bash
# La fecha de la versión, en segundos desde 1970: la de su entrada en
# debian/changelog, la que toma dpkg-buildpackage. Así es la misma desde git,
# desde el tarball y desde el paquete de fuentes.
set -euo pipefail
cd "$(dirname "$0")/.."
fecha=$(dpkg-parsechangelog -l debian/changelog -STimestamp)
[[ $fecha =~ ^[0-9]+$ ]] || { echo "fecha: debian/changelog no da una fecha" >&2; exit 1; }
echo "$fecha"
