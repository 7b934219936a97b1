#!/usr/bin/env bash
# El paquete de Debian de make package, con las herramientas de Debian:
# lintian revisa el de fuentes y el binario; autopkgtest pasa sus pruebas
# (debian/tests) con el paquete instalado en esta máquina; y una
# construcción con DEB_BUILD_OPTIONS="noopt nocheck" no lleva el -O3 del
# proyecto ni pasa las pruebas. Hace falta ser root.
set -euo pipefail
cd "$(dirname "$0")/.."
falla() { echo "paquete: $*" >&2; exit 1; }
v=$(./scripts/version.sh --debian)
arq=$(dpkg --print-architecture)
cambios=build-debian/bits16_${v}_$arq.changes
paquete=build-debian/bits16_${v}_$arq.deb
fuentes=build-debian/bits16_$v.dsc
for f in "$cambios" "$paquete" "$fuentes"; do
    [[ -f $f ]] || falla "falta $f: antes, make package"
done
./scripts/dependencias.sh lintian autopkgtest
trabajo=$(mktemp -d)
trap 'rm -rf "$trabajo"' EXIT

# Ni errores ni avisos, tampoco en el paquete de fuentes; lo informativo y lo
# pedante se muestra, pero la prueba no lo exige. El aviso de lintian por
# ejecutarse como root no es del paquete.
informe=$(lintian --fail-on error,warning --display-info --pedantic "$cambios" 2>&1) ||
    { echo "$informe" >&2; falla "lintian no lo acepta"; }
grep -v '^running with root privileges' <<<"$informe" || true

# Solo 0 es pasar: 2 (alguna se saltó) y 8 (ninguna prueba) también fallan.
# Lo instalado se quita al acabar, pase o no.
estado=0
autopkgtest --output-dir "$trabajo/autopkgtest" "$paquete" "$fuentes" -- null || estado=$?
dpkg -r bits16 >/dev/null 2>&1 || true
cat "$trabajo/autopkgtest/summary" 2>/dev/null || true
[[ $estado -eq 0 ]] || falla "autopkgtest acabó con el estado $estado"
[[ $(grep -c ' PASS$' "$trabajo/autopkgtest/summary") -eq $(grep -c '^Tests:' debian/tests/control) ]] ||
    falla "autopkgtest no pasó todas las pruebas de debian/tests/control"
for f in /usr/bin/bits16 /usr/share/applications/bits16.desktop; do
    [[ ! -e $f ]] || falla "dpkg -r dejó $f"
done

# DEB_BUILD_OPTIONS, desde el paquete de fuentes, como lo construye Debian.
dpkg-source -x "$fuentes" "$trabajo/fuentes" >/dev/null
(cd "$trabajo/fuentes" && DEB_BUILD_OPTIONS="noopt nocheck" dpkg-buildpackage -us -uc -b) \
    >"$trabajo/noopt.log" 2>&1 || { tail -n 40 "$trabajo/noopt.log"; falla "no se construye con noopt nocheck"; }
grep -q -- '-DBITS16_OPTIMIZAR=OFF' "$trabajo/noopt.log" || falla "noopt no llegó a CMake"
grep -q -- ' -O0 ' "$trabajo/noopt.log" || falla "noopt no compiló con -O0"
! grep -q -e ' -O3 ' -e '-flto' "$trabajo/noopt.log" || falla "con noopt aún se compila con -O3 o LTO"
! grep -q 'tests passed' "$trabajo/noopt.log" || falla "con nocheck aún se pasan las pruebas"
echo "paquete: lintian, autopkgtest y DEB_BUILD_OPTIONS, bien"
