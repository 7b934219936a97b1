#!/usr/bin/env bash
# La versión se escribe solo en debian/changelog: una subida llega a CMake y
# a la página de manual, y scripts/comprobar_version.sh, que mira lo que
# dice cada pieza publicada por dentro, falla con una que se quedó atrás.
# Las piezas son de mentira, salvo el .deb y los zip, que se leen de verdad.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/../.." && pwd)
base=$(mktemp -d)
trap 'rm -rf "$base"' EXIT
arq=$(dpkg --print-architecture)
fallos=0

# Un proyecto con lo que lee la comprobación: sus guiones, cmake/version.cmake
# y debian/changelog, con una entrada nueva si se da una versión.
proyecto() {
    local t=$1 nueva=${2:-} revision=${3--1}
    mkdir -p "$t/scripts" "$t/cmake" "$t/debian"
    cp "$raiz"/scripts/{version,comprobar_version}.sh "$t/scripts/"
    cp "$raiz/cmake/version.cmake" "$t/cmake/"
    if [[ -n $nueva ]]; then
        printf 'bits16 (%s%s) unstable; urgency=medium\n\n  * Otra.\n\n -- x <x@example.org>  Fri, 01 Jan 2027 12:00:00 +0000\n\n' \
            "$nueva" "$revision" >"$t/debian/changelog"
    fi
    cat "$raiz/debian/changelog" >>"$t/debian/changelog"
}

# Las piezas de la versión v en $t/dist, con el título de manual y el pie dados.
piezas() {
    local t=$1 v=$2 titulo=$3 pie=$4
    local d=$t/dist
    mkdir -p "$d" "$t/deb/DEBIAN" "$t/deb/usr/share/man/man1" "$t/web/bits16-$v-web"
    printf 'Package: bits16\nVersion: %s\nArchitecture: %s\nMaintainer: x <x@example.org>\nDescription: x\n' \
        "$v-1" "$arq" >"$t/deb/DEBIAN/control"
    printf '%s\n.SH NOMBRE\n' "$titulo" | gzip -9n >"$t/deb/usr/share/man/man1/bits16.1.gz"
    dpkg-deb --build "$t/deb" "$d/bits16_${v}-1_$arq.deb" >/dev/null
    echo "Version: $v-1" >"$d/bits16_$v-1.dsc"
    echo fuentes >"$d/bits16_$v.orig.tar.gz"
    echo debian >"$d/bits16_$v-1.debian.tar.xz"
    echo zip >"$d/bits16-$v-win64.zip"
    echo exe >"$d/bits16-$v-win64.exe"
    echo fuentes >"$d/bits16-$v.tar.gz"
    echo "<footer>$pie</footer>" >"$d/bits16-$v.html"
    cp "$d/bits16-$v.html" "$t/web/bits16-$v-web/index.html"
    (cd "$t/web" && zip -qr "$d/bits16-$v-web.zip" "bits16-$v-web")
    mkdir -p "$t/scorm"
    cp "$d/bits16-$v.html" "$t/scorm/index.html"
    echo "<manifest version=\"$v\"/>" >"$t/scorm/imsmanifest.xml"
    (cd "$t/scorm" && zip -q "$d/bits16-$v-scorm.zip" index.html imsmanifest.xml)
}

# caso NOMBRE ESPERADO(0 o falla) TEXTO: comprueba $t/dist con el proyecto en $t.
caso() {
    local nombre=$1 esperado=$2 texto=$3 t=$4
    local estado=0 salida
    salida=$("$t/scripts/comprobar_version.sh" "$t/dist" 2>&1) || estado=$?
    if [[ ($esperado == 0 && $estado -eq 0 || $esperado != 0 && $estado -ne 0) && $salida == *"$texto"* ]]; then
        echo "bien: $nombre"
    else
        echo "MAL: $nombre (estado $estado)"$'\n'"$salida"
        fallos=$((fallos + 1))
    fi
}

v=$("$raiz/scripts/version.sh")
titulo=$(cmake -P "$raiz/cmake/version.cmake")
nuevo() { local t=$base/$1; proyecto "$t" "${2:-}"; echo "$t"; }

t=$(nuevo todo-en-su-sitio); piezas "$t" "$v" "$titulo" "bits16 $v"
caso todo-en-su-sitio 0 "en cada pieza" "$t"
t=$(nuevo manual-viejo); piezas "$t" "$v" "${titulo/bits16 $v/bits16 0.9.0}" "bits16 $v"
caso manual-viejo falla "página de manual" "$t"
t=$(nuevo fecha-vieja); piezas "$t" "$v" "${titulo/ de / de 19}" "bits16 $v"
caso fecha-vieja falla "página de manual" "$t"
t=$(nuevo pie-viejo); piezas "$t" "$v" "$titulo" "bits16 0.9.0"
caso pie-viejo falla "pie" "$t"
t=$(nuevo zip-viejo); piezas "$t" "$v" "$titulo" "bits16 $v"
echo "<footer>bits16 0.9.0</footer>" >"$t/web/bits16-$v-web/index.html"
rm "$t/dist/bits16-$v-web.zip"
(cd "$t/web" && zip -qr "$t/dist/bits16-$v-web.zip" "bits16-$v-web")
caso zip-viejo falla "bits16-$v-web.zip" "$t"
t=$(nuevo scorm-viejo); piezas "$t" "$v" "$titulo" "bits16 $v"
echo "<manifest version=\"0.9.0\"/>" >"$t/scorm/imsmanifest.xml"
(cd "$t/scorm" && zip -q "$t/dist/bits16-$v-scorm.zip" imsmanifest.xml)
caso scorm-viejo falla "el manifiesto de bits16-$v-scorm.zip" "$t"
t=$(nuevo instalador-viejo); piezas "$t" "$v" "$titulo" "bits16 $v"
mv "$t/dist/bits16-$v-win64.exe" "$t/dist/bits16-0.9.0-win64.exe"
caso instalador-viejo falla "falta bits16-$v-win64.exe" "$t"
t=$(nuevo pieza-de-otra-version); piezas "$t" "$v" "$titulo" "bits16 $v"
echo zip >"$t/dist/bits16-0.9.0-win64.zip"
caso pieza-de-otra-version falla "no es de esta versión" "$t"

# Una subida, escrita solo en debian/changelog: la dicen version.sh, CMake y
# la página de manual que configura; lo publicado antes ya no vale.
t=$(nuevo subida 1.0.1)
[[ $("$t/scripts/version.sh") == 1.0.1 ]] || { echo "MAL: version.sh no dice 1.0.1"; fallos=$((fallos + 1)); }
nuevo_titulo=$(cmake -P "$t/cmake/version.cmake")
[[ $nuevo_titulo == '.TH BITS16 1 "enero de 2027" "bits16 1.0.1" "Órdenes de usuario"' ]] ||
    { echo "MAL: el título de la subida es $nuevo_titulo"; fallos=$((fallos + 1)); }
piezas "$t" "$v" "$titulo" "bits16 $v"
caso subida-con-lo-de-antes falla "falta bits16_1.0.1-1.dsc" "$t"
rm -rf "$t/dist"
piezas "$t" 1.0.1 "$nuevo_titulo" "bits16 1.0.1"
caso subida 0 "versión 1.0.1" "$t"

# Cada forma de revisión: version.sh y version.cmake leen la misma versión,
# o las dos la rechazan.
for forma in "1.0.1 -1 bien" "1.0.1 -0ubuntu1 bien" "1.0.1 -1~bpo12+1 bien" "1.0.1 -1ppa1 bien" \
    "1.0.1 -12 bien" "1.0.1 '' mal" "1.x -1 mal"; do
    read -r nueva revision esperado <<<"$forma"
    [[ $revision == "''" ]] && revision=""
    f=$base/forma$revision-$nueva; proyecto "$f" "$nueva" "$revision"
    dice=$("$f/scripts/version.sh" 2>/dev/null) || dice=mal
    debian=$("$f/scripts/version.sh" --debian 2>/dev/null) || debian=mal
    cm=$(cmake -P "$f/cmake/version.cmake" 2>/dev/null) || cm=mal
    if [[ $esperado == bien ]]; then
        [[ $dice == "$nueva" && $debian == "$nueva$revision" && $cm == *"\"bits16 $nueva\""* ]] ||
            { echo "MAL: $nueva$revision: version.sh dice $dice ($debian), version.cmake $cm"; fallos=$((fallos + 1)); }
    else
        [[ $dice == mal && $cm == mal ]] ||
            { echo "MAL: $nueva$revision se aceptó: version.sh $dice, version.cmake $cm"; fallos=$((fallos + 1)); }
    fi
done

# Lo que configura CMake con esa subida: project() y la página de manual.
fuentes=$base/fuentes
mkdir -p "$fuentes"
(cd "$raiz" && ./scripts/fuentes.sh | tar --null -T - -cf -) | tar -xf - -C "$fuentes"
cp "$t/debian/changelog" "$fuentes/debian/changelog"
cmake -S "$fuentes" -B "$fuentes/build" -DBITS16_PRUEBAS=OFF >/dev/null
[[ $(head -n 1 "$fuentes/build/bits16.1") == "$nuevo_titulo" ]] ||
    { echo "MAL: CMake configura $(head -n 1 "$fuentes/build/bits16.1")"; fallos=$((fallos + 1)); }
grep -qx 'CMAKE_PROJECT_VERSION:STATIC=1.0.1' "$fuentes/build/CMakeCache.txt" ||
    { echo "MAL: project() no tiene la 1.0.1"; fallos=$((fallos + 1)); }
[[ $fallos -eq 0 ]] || { echo "comprobar_version.sh: $fallos casos mal"; exit 1; }
echo "la versión, de debian/changelog a cada pieza"
