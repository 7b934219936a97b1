#!/usr/bin/env bash
# Una versión nueva se sube con una sola edición: en una copia del proyecto
# con otra entrada en debian/changelog, la página construida lleva esa
# versión, y las pruebas que la miran (que la leen de scripts/version.sh)
# pasan con ella.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/../.." && pwd)
copia=$(mktemp -d)
trap 'rm -rf "$copia"' EXIT
cd "$raiz"

# Los ficheros del proyecto, como están ahora; las bibliotecas de la página,
# las ya instaladas.
git ls-files -z | tar --null -T - -cf - | tar -xf - -C "$copia"
ln -s "$raiz/web/node_modules" "$copia/web/node_modules"

antes=$(scripts/version.sh)
nueva=$(awk -F. -v OFS=. '{ $NF = $NF + 1; print }' <<<"$antes")
{
    printf 'bits16 (%s-1) unstable; urgency=medium\n\n  * Prueba de una subida.\n\n' "$nueva"
    printf ' -- Prueba <prueba@example.org>  Fri, 01 Jan 2027 12:00:00 +0000\n\n'
    cat debian/changelog
} >"$copia/debian/changelog"
[[ $("$copia/scripts/version.sh") == "$nueva" ]] || { echo "subida: la copia no dice $nueva" >&2; exit 1; }

cd "$copia"
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)" >/dev/null
grep -q "<footer>bits16 $nueva</footer>" pagina/index.html || { echo "subida: la página no dice $nueva" >&2; exit 1; }
grep -q "<footer>bits16 $nueva</footer>" bits16.html || { echo "subida: el fichero solo no dice $nueva" >&2; exit 1; }
if grep -rq "bits16 $antes\b" pagina bits16.html; then echo "subida: queda $antes en la página" >&2; exit 1; fi

PANTALLAS="$raiz/build-web-pruebas/pantallas.json" node --test --test-concurrency=1 \
    web/pruebas/prueba_construir.js web/pruebas/prueba_sin_red.js web/pruebas/prueba_publicar.js
echo "subida: $antes → $nueva, la página y sus pruebas la siguen"
