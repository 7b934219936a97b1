#!/usr/bin/env bash
# Lo que hace falta para construir y probar el programa tiene una sola
# lista: los Build-Depends de debian/control. Este guion los instala con
# apt-get build-dep si faltan (como root; si no, dice cuáles faltan), y
# también los paquetes que se le dan, los que solo usan algunas pruebas.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/dependencias.sh dpkg-dev "$@"
dpkg-checkbuilddeps debian/control 2>/dev/null && exit 0
if [ "$(id -u)" -ne 0 ]; then
    dpkg-checkbuilddeps debian/control || true
    echo "Instale lo que falta con: sudo apt-get build-dep ./" >&2
    exit 1
fi
exec 9>"${TMPDIR:-/tmp}/bits16-dependencias.lock"
flock 9
dpkg-checkbuilddeps debian/control 2>/dev/null && exit 0
apt-get update -q
DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -q ./
dpkg-checkbuilddeps debian/control
