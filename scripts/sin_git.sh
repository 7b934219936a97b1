#!/usr/bin/env bash
# Lo publicado en DIST se construye sin git, como lo haría quien solo tiene
# la versión: del tarball, make run, make test y make package dan el mismo
# paquete de fuentes y el mismo .deb; del .dsc, dpkg-source -x y
# dpkg-buildpackage -b, como un reconstructor de Debian, el mismo .deb.
set -euo pipefail
cd "$(dirname "$0")/.."
dist=$(cd "${1:?uso: sin_git.sh DIST}" && pwd)
falla() { echo "sin git: $*" >&2; exit 1; }
v=$(./scripts/version.sh)
vd=$(./scripts/version.sh --debian)
arq=$(dpkg --print-architecture)
base=$(mktemp -d /tmp/bits16-sin-git.XXXXXX)
trap 'rm -rf "$base"' EXIT

igual() {  # igual QUE FICHERO_CONSTRUIDO
    cmp -s "$dist/$(basename "$2")" "$2" || falla "$1: $(basename "$2") no es el de $dist"
    echo "igual:    $1, $(basename "$2")"
}

# El tarball junto a su carpeta, como lo deja quien lo descarga y lo abre:
# es también el .orig del paquete.
cp "$dist/bits16-$v.tar.gz" "$base/"
tar -xzf "$base/bits16-$v.tar.gz" -C "$base"
fuentes=$base/bits16-$v
[[ ! -e $fuentes/.git ]] || falla "el tarball trae .git"
(
    cd "$fuentes"
    echo q | make run
    make test
    make package
) >"$base/tarball.log" 2>&1 || { tail -n 40 "$base/tarball.log"; falla "no se construye del tarball"; }
grep -q 'tests passed, 0 tests failed' "$base/tarball.log" || falla "make test del tarball no pasó pruebas"
for f in "bits16_$vd.dsc" "bits16_$v.orig.tar.gz" "bits16_$vd.debian.tar.xz" "bits16_${vd}_$arq.deb"; do
    igual "del tarball" "$fuentes/build-debian/$f"
done

mkdir "$base/dsc"
dpkg-source -x "$dist/bits16_$vd.dsc" "$base/dsc/bits16-$v" >/dev/null
(cd "$base/dsc/bits16-$v" && dpkg-buildpackage -us -uc -b) >"$base/dsc.log" 2>&1 ||
    { tail -n 40 "$base/dsc.log"; falla "no se construye del .dsc"; }
igual "del .dsc" "$base/dsc/bits16_${vd}_$arq.deb"
echo "sin git: el tarball y el .dsc dan los mismos bytes"
