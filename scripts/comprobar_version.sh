#!/usr/bin/env bash
# Cada pieza publicada en una carpeta (dist/, si no se dice otra) es de la
# versión de debian/changelog, el único sitio donde se escribe: los nombres
# del instalador, de los archivos y de los paquetes, la versión del .deb y
# del .dsc, la línea del título de la página de manual dentro del .deb (con
# la fecha de la versión), y el pie de la página, en el fichero solo, en
# su zip y en el paquete SCORM (y la versión de su manifiesto). Falla en la
# primera que diga otra cosa o que falte, y si queda alguna pieza de otra
# versión.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
carpeta=${1:-$raiz/dist}
v=$("$raiz/scripts/version.sh")
vd=$("$raiz/scripts/version.sh" --debian)
arq=$(dpkg --print-architecture)
falla() { echo "versión $v: $*" >&2; exit 1; }
[[ -d $carpeta ]] || falla "no hay carpeta $carpeta"

piezas=(bits16_"$vd".dsc bits16_"$v".orig.tar.gz bits16_"$vd".debian.tar.xz bits16_"$vd"_"$arq".deb
    bits16-"$v"-win64.zip
    bits16-"$v"-win64.exe bits16-"$v"-web.zip bits16-"$v"-scorm.zip bits16-"$v".html bits16-"$v".tar.gz)
for pieza in "${piezas[@]}"; do
    [[ -f $carpeta/$pieza ]] || falla "falta $pieza"
done
for fichero in "$carpeta"/*; do
    nombre=$(basename "$fichero")
    [[ $nombre == SHA256SUMS ]] && continue
    [[ " ${piezas[*]} " == *" $nombre "* ]] || falla "$nombre no es de esta versión"
done

deb=$carpeta/bits16_${vd}_$arq.deb
[[ $(dpkg-deb -f "$deb" Version) == "$vd" ]] || falla "el .deb dice $(dpkg-deb -f "$deb" Version)"
grep -qx "Version: $vd" "$carpeta/bits16_$vd.dsc" || falla "el .dsc no dice Version: $vd"

titulo=$(cmake -P "$raiz/cmake/version.cmake")
manual=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/man/man1/bits16.1.gz | gzip -dc)
[[ $(head -n 1 <<<"$manual") == "$titulo" ]] ||
    falla "la página de manual del .deb dice «$(head -n 1 <<<"$manual")», no «$titulo»"

pie="<footer>bits16 $v</footer>"
grep -qF "$pie" "$carpeta/bits16-$v.html" || falla "el pie de bits16-$v.html no dice bits16 $v"
indice=$(unzip -p "$carpeta/bits16-$v-web.zip" "bits16-$v-web/index.html")
grep -qF "$pie" <<<"$indice" || falla "el pie de la página de bits16-$v-web.zip no dice bits16 $v"
scorm=$carpeta/bits16-$v-scorm.zip
grep -qF "$pie" <<<"$(unzip -p "$scorm" index.html)" || falla "el pie de la página de bits16-$v-scorm.zip no dice bits16 $v"
grep -qF "version=\"$v\"" <<<"$(unzip -p "$scorm" imsmanifest.xml)" ||
    falla "el manifiesto de bits16-$v-scorm.zip no dice version=\"$v\""
echo "versión $v en cada pieza de $carpeta"
