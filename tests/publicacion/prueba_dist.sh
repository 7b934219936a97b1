#!/usr/bin/env bash
# scripts/dist.sh falla cerrado: con una etapa rota (el tarball, una pieza
# que falta), con cambios sin guardar o sin git no deja SHA256SUMS; con todo
# en su sitio, sí, y dice qué commit publicó. Las piezas son de mentira,
# salvo el .deb, que dpkg-deb lee.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/../.." && pwd)
base=$(mktemp -d)
trap 'rm -rf "$base"' EXIT
v=$("$raiz/scripts/version.sh")
vd=$("$raiz/scripts/version.sh" --debian)
arq=$(dpkg --print-architecture)
fallos=0

# Un proyecto de mentira con todo lo que make package windows web deja.
proyecto() {
    local t=$1
    mkdir -p "$t/scripts" "$t/debian" "$t/src" "$t/build-debian" "$t/build-windows" "$t/pagina" "$t/cmake"
    cp "$raiz"/scripts/{dist,version,fecha,comprobar_version,tarball}.sh "$t/scripts/"
    cp "$raiz/cmake/version.cmake" "$t/cmake/"
    cp "$raiz/CMakeLists.txt" "$raiz/.gitignore" "$t/"
    cp "$raiz/debian/changelog" "$t/debian/"
    echo 'int main() {}' >"$t/src/main.cpp"
    echo "Version: $vd" >"$t/build-debian/bits16_$vd.dsc"
    echo debian >"$t/build-debian/bits16_$vd.debian.tar.xz"
    mkdir -p "$t/deb/DEBIAN" "$t/deb/usr/share/man/man1"
    printf 'Package: bits16\nVersion: %s\nArchitecture: %s\nMaintainer: x <x@example.org>\nDescription: x\n' \
        "$vd" "$arq" >"$t/deb/DEBIAN/control"
    cmake -P "$raiz/cmake/version.cmake" | gzip -9n >"$t/deb/usr/share/man/man1/bits16.1.gz"
    dpkg-deb --build "$t/deb" "$t/build-debian/bits16_${vd}_$arq.deb" >/dev/null
    rm -rf "$t/deb"
    echo zip >"$t/build-windows/bits16-$v-win64.zip"
    echo exe >"$t/build-windows/bits16-$v-win64.exe"
    echo "<footer>bits16 $v</footer>" >"$t/pagina/index.html"
    cp "$t/pagina/index.html" "$t/bits16.html"
    mkdir "$t/scorm"
    cp "$t/pagina/index.html" "$t/scorm/"
    echo "<manifest version=\"$v\"/>" >"$t/scorm/imsmanifest.xml"
    (cd "$t/scorm" && zip -q -X ../bits16-scorm.zip index.html imsmanifest.xml)
    rm -rf "$t/scorm"
    git -C "$t" init -q
    git -C "$t" add -A
    git -C "$t" -c user.name=x -c user.email=x@example.org commit -qm uno
    (cd "$t" && ./scripts/tarball.sh "build-debian/bits16_$v.orig.tar.gz")
}

# caso NOMBRE ESPERADO(0 o falla) TEXTO ROMPER: ROMPER estropea el proyecto
# en $t antes de dist.sh; el PATH de mentira va primero.
caso() {
    local nombre=$1 esperado=$2 texto=$3 romper=$4
    local t=$base/$nombre
    proyecto "$t"
    mkdir -p "$t/.falsos"
    (cd "$t" && eval "$romper")
    local estado=0 salida
    salida=$(cd "$t" && PATH="$t/.falsos:$PATH" ./scripts/dist.sh 2>&1) || estado=$?
    local bien=1
    if [[ $esperado == 0 ]]; then
        [[ $estado -eq 0 && $(wc -l <"$t/dist/SHA256SUMS") -eq 10 && $salida == *"$texto"* ]] || bien=0
    else
        [[ $estado -ne 0 && ! -e $t/dist/SHA256SUMS && $salida == *"$texto"* ]] || bien=0
    fi
    if [[ $bien -eq 1 ]]; then
        echo "bien: $nombre"
    else
        echo "MAL: $nombre (estado $estado)"$'\n'"$salida"
        fallos=$((fallos + 1))
    fi
}

caso todo-en-su-sitio 0 "del commit" ":"
caso gzip-falla falla "" 'printf "#!/bin/sh\nexit 1\n" >.falsos/gzip; chmod +x .falsos/gzip'
caso git-archive-falla falla "" 'printf "#!/bin/sh\n[ \"\$1\" = archive ] && exit 1\nexec /usr/bin/git \"\$@\"\n" >.falsos/git; chmod +x .falsos/git'
caso falta-el-deb falla "" 'rm build-debian/*.deb'
caso scorm-de-otra-version falla "el manifiesto de bits16-$v-scorm.zip" 'echo "<manifest version=\"0.0.1\"/>" >imsmanifest.xml; zip -q bits16-scorm.zip imsmanifest.xml; rm imsmanifest.xml'
caso orig-de-otro-commit falla "el .orig del paquete no es el tarball" 'echo otro | gzip -n >build-debian/bits16_'"$v"'.orig.tar.gz'
caso cambios-sin-guardar falla "cambios sin guardar" 'echo otra >src/main.cpp'
caso un-fichero-nuevo falla "cambios sin guardar" 'echo nuevo >src/nuevo.cpp'
caso sin-git falla "copia de git" 'rm -rf .git'
[[ $fallos -eq 0 ]] || { echo "dist.sh: $fallos casos mal"; exit 1; }
