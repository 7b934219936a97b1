#!/usr/bin/env bash
# Todo lo de una versión en dist/, con SHA256SUMS: el paquete de fuentes de
# Debian y el .deb (build-debian/), el zip y el instalador de Windows
# (build-windows/), la página en un zip y en un solo fichero, un paquete
# SCORM con los ejercicios de siempre, y el tarball
# de fuentes de la versión guardada. Antes: make package windows web.
# Solo de una copia de git sin cambios: lo publicado es un commit, entero.
set -euo pipefail
# El orden de los ficheros (el de SHA256SUMS, el de *) no depende del idioma
# de quien publica.
export LC_ALL=C
cd "$(dirname "$0")/.."
falla() { echo "dist: $*" >&2; exit 1; }

[[ $(git rev-parse --show-toplevel 2>/dev/null) == "$PWD" ]] ||
    falla "hace falta la copia de git del proyecto (desde el tarball: make package)"
cambios=$(git status --porcelain --untracked-files=normal)
[[ -z $cambios ]] || falla "hay cambios sin guardar; guárdelos o descártelos antes:"$'\n'"$cambios"
commit=$(git rev-parse HEAD)
v=$(./scripts/version.sh)
vd=$(./scripts/version.sh --debian)
fecha=$(./scripts/fecha.sh)
arq=$(dpkg --print-architecture)

rm -rf dist
mkdir dist
cp build-debian/bits16_"$vd".dsc build-debian/bits16_"$v".orig.tar.gz \
    build-debian/bits16_"$vd".debian.tar.xz build-debian/bits16_"$vd"_"$arq".deb dist/
cp build-windows/bits16-"$v"-win64.zip build-windows/bits16-"$v"-win64.exe dist/
cp bits16.html dist/bits16-"$v".html
cp bits16-scorm.zip dist/bits16-"$v"-scorm.zip

# La página: la carpeta entera, bajo bits16-<versión>-web/, con las fechas
# fijas y los ficheros en orden.
web=$(mktemp -d)
trap 'rm -rf "$web"' EXIT
cp -R pagina "$web/bits16-$v-web"
chmod -R u=rwX,go=rX "$web"
(cd "$web" && TZ=UTC zip -q -X -r "$OLDPWD/dist/bits16-$v-web.zip" "bits16-$v-web")
strip-nondeterminism --timestamp "$fecha" dist/bits16-"$v"-web.zip

# El tarball de la versión es el .orig del paquete de Debian, byte a byte.
tarball=dist/bits16-"$v".tar.gz
./scripts/tarball.sh "$tarball"
cmp -s "$tarball" dist/bits16_"$v".orig.tar.gz ||
    falla "el .orig del paquete no es el tarball de este commit: make package otra vez"

# Cada pieza es de la versión de debian/changelog (lo que dice por dentro,
# no solo su nombre), y el tarball tiene las fuentes.
./scripts/comprobar_version.sh dist
contenido=$(tar -tzf "$tarball")
for f in CMakeLists.txt debian/changelog src/main.cpp; do
    grep -qx "bits16-$v/$f" <<<"$contenido" || falla "al tarball le falta $f"
done

(cd dist && sha256sum -- * >SHA256SUMS)
cat dist/SHA256SUMS
echo "dist: la versión $v del commit $commit"
