#!/usr/bin/env bash
# El paquete de Debian, hecho con las herramientas de Debian, en formato
# 3.0 (quilt): el .orig es el tarball de la versión, byte a byte, y las
# fuentes del paquete son ese tarball abierto en build-debian/bits16-<versión>/,
# donde se llama a dpkg-buildpackage. Deja en build-debian/ el paquete de
# fuentes (.dsc, .orig.tar.gz y .debian.tar.xz) y el binario (.deb). La
# fecha, la de debian/changelog.
#
# En una copia de git, el tarball sale de git archive (scripts/tarball.sh),
# con los cambios sin guardar si los hay. Sin git (desde el tarball de una
# versión ya abierto), hace falta ese tarball junto a su carpeta, como
# ../bits16-<versión>.tar.gz.
set -euo pipefail
cd "$(dirname "$0")/.."
falla() { echo "paquete: $*" >&2; exit 1; }
version=$(./scripts/version.sh)
SOURCE_DATE_EPOCH=$(./scripts/fecha.sh)
export SOURCE_DATE_EPOCH

rm -rf build-debian
mkdir -p build-debian
orig=build-debian/bits16_$version.orig.tar.gz
if [[ $(git rev-parse --show-toplevel 2>/dev/null) == "$PWD" ]]; then
    ./scripts/tarball.sh --con-cambios "$orig"
else
    publicado=../bits16-$version.tar.gz
    [[ -f $publicado ]] || falla "sin git hace falta el tarball de la versión junto a esta carpeta: $publicado"
    cp "$publicado" "$orig"
fi
tar -xzf "$orig" -C build-debian
fuentes=build-debian/bits16-$version
for f in CMakeLists.txt debian/control debian/rules src/main.cpp; do
    [[ -f $fuentes/$f ]] || falla "al tarball de la versión le falta $f"
done

cd "$fuentes"
dpkg-buildpackage -us -uc
