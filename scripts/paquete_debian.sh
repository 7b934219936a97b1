#!/bin/sh
# El paquete de Debian, hecho con las herramientas de Debian: una copia de
# los ficheros del proyecto en build-debian/bits16-<versión>/ y, en ella,
# dpkg-buildpackage. Deja en build-debian/ el paquete de fuentes (.dsc y
# .tar.xz) y el binario (.deb). Las fechas, de la última versión guardada.
set -eu
cd "$(dirname "$0")/.."
version=$(./scripts/version.sh)
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
export SOURCE_DATE_EPOCH

fuentes=build-debian/bits16-$version
rm -rf build-debian
mkdir -p "$fuentes"
# Los ficheros que guarda git, tal como están; con los mismos permisos y
# fechas en cualquier máquina, para que el tarball de fuentes sea el mismo.
git ls-files -z | tar --null -T - -cf - | tar -xf - -C "$fuentes"
chmod -R u=rwX,go=rX "$fuentes"
find "$fuentes" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +

cd "$fuentes"
dpkg-buildpackage -us -uc
