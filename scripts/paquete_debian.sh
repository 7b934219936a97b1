#!/usr/bin/env bash
# El paquete de Debian, hecho con las herramientas de Debian: una copia de
# las fuentes del proyecto en build-debian/bits16-<versión>/ y, en ella,
# dpkg-buildpackage. Deja en build-debian/ el paquete de fuentes (.dsc y
# .tar.xz) y el binario (.deb). La fecha, la de debian/changelog.
set -euo pipefail
cd "$(dirname "$0")/.."
falla() { echo "paquete: $*" >&2; exit 1; }
version=$(./scripts/version.sh)
SOURCE_DATE_EPOCH=$(./scripts/fecha.sh)
export SOURCE_DATE_EPOCH

fuentes=build-debian/bits16-$version
rm -rf build-debian
mkdir -p "$fuentes"
lista=build-debian/fuentes.lista
./scripts/fuentes.sh >"$lista"
tar --null -T "$lista" -cf - | tar -xf - -C "$fuentes"
for f in CMakeLists.txt debian/control debian/rules src/main.cpp; do
    [[ -f $fuentes/$f ]] || falla "a la copia de las fuentes le falta $f"
done
# Con los mismos permisos y fechas en cualquier máquina, para que el tarball
# de fuentes sea el mismo.
chmod -R u=rwX,go=rX "$fuentes"
find "$fuentes" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +

cd "$fuentes"
dpkg-buildpackage -us -uc
