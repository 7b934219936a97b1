#!/bin/sh
# Todo lo de una versión en dist/, con SHA256SUMS: el paquete de fuentes de
# Debian y el .deb (build-debian/), el zip y el instalador de Windows
# (build-windows/), la página en un zip y en un solo fichero, y el tarball
# de fuentes de la versión guardada. Antes: make package windows web.
set -eu
cd "$(dirname "$0")/.."
v=$(./scripts/version.sh)
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
falla() { echo "dist: $*" >&2; exit 1; }

rm -rf dist
mkdir dist
cp build-debian/bits16_"$v".dsc build-debian/bits16_"$v".tar.xz \
    build-debian/bits16_"$v"_amd64.deb dist/
cp build-windows/bits16-"$v"-win64.zip build-windows/bits16-"$v"-win64.exe dist/
cp bits16.html dist/bits16-"$v".html

# La página: la carpeta entera, bajo bits16-<versión>-web/, con las fechas
# fijas y los ficheros en orden.
web=$(mktemp -d)
trap 'rm -rf "$web"' EXIT
cp -R pagina "$web/bits16-$v-web"
chmod -R u=rwX,go=rX "$web"
(cd "$web" && TZ=UTC zip -q -X -r "$OLDPWD/dist/bits16-$v-web.zip" "bits16-$v-web")
strip-nondeterminism --timestamp "$SOURCE_DATE_EPOCH" dist/bits16-"$v"-web.zip

git archive --format=tar --prefix="bits16-$v/" HEAD | gzip -9n > dist/bits16-"$v".tar.gz

# Cada pieza dice la misma versión que CMakeLists.txt.
[ "$(dpkg-deb -f dist/bits16_"$v"_amd64.deb Version)" = "$v" ] || falla "el .deb no es la $v"
grep -qx "Version: $v" dist/bits16_"$v".dsc || falla "el .dsc no es la $v"
grep -q "bits16 $v" pagina/index.html || falla "la página no dice la versión $v"

(cd dist && sha256sum -- * > SHA256SUMS)
cat dist/SHA256SUMS
