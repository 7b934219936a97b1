#!/usr/bin/env bash
# Las piezas de una versión que no son el paquete de Debian (de él se
# encarga scripts/reprotest.sh): dos construcciones de la misma versión
# guardada, desde dos copias limpias en dos carpetas distintas, una tras
# otra, con otra zona horaria, otro idioma y otra umask: make dist en cada
# una, y los mismos bytes en cada fichero. Si algo difiere, dice qué y lo
# muestra con diffoscope. Luego, desde lo publicado por la primera y sin
# git, el tarball y el paquete de fuentes (scripts/sin_git.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/dependencias.sh diffoscope-minimal locales-all
base=$(mktemp -d /tmp/bits16-reproducible.XXXXXX)
trap 'rm -rf "$base"' EXIT
una=$base/una
otra=$base/otra/carpeta/mas/honda
mkdir -p "$otra"
git clone -q . "$una"
git clone -q . "$otra"
(cd "$una" && umask 022 && TZ=UTC LC_ALL=C.UTF-8 make dist) >"$base/una.log" 2>&1 ||
    { tail -n 40 "$base/una.log"; exit 1; }
# La segunda, además, con make -j: las piezas se hacen a la vez.
(cd "$otra" && umask 002 && TZ=America/Bogota LC_ALL=es_ES.UTF-8 make -j3 dist) >"$base/otra.log" 2>&1 ||
    { tail -n 40 "$base/otra.log"; exit 1; }

[[ $(ls "$una/dist") == "$(ls "$otra/dist")" ]] || { echo "no son los mismos ficheros"; exit 1; }
distintos=0
for fichero in "$una"/dist/*; do
    nombre=$(basename "$fichero")
    if cmp -s "$fichero" "$otra/dist/$nombre"; then
        echo "igual:    $nombre"
    else
        echo "DISTINTO: $nombre"
        diffoscope --text - "$fichero" "$otra/dist/$nombre" | head -n 60 || true
        distintos=$((distintos + 1))
    fi
done
[[ $distintos -eq 0 ]] || { echo "reproducible: $distintos ficheros distintos"; exit 1; }
echo "reproducible: dos construcciones, los mismos bytes"
./scripts/sin_git.sh "$una/dist"
