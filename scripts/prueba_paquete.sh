#!/usr/bin/env bash
# Revisa con lintian el paquete de fuentes y el binario (los de make package),
# instala el binario en esta máquina, prueba lo instalado y lo quita. Hace
# falta ser root.
set -euo pipefail
cambios=$(ls build-debian/bits16_*_amd64.changes | tail -n 1)
paquete=$(ls build-debian/bits16_*_amd64.deb | tail -n 1)
./scripts/dependencias.sh man-db lintian desktop-file-utils
falla() { echo "paquete: $*" >&2; exit 1; }

# Ni errores ni avisos, tampoco en el paquete de fuentes; lo informativo y lo
# pedante se muestra, pero la prueba no lo exige. El aviso de lintian por
# ejecutarse como root no es del paquete.
informe=$(lintian --fail-on error,warning --display-info --pedantic "$cambios" 2>&1) ||
    { echo "$informe" >&2; falla "lintian no lo acepta"; }
echo "$informe" | grep -v '^running with root privileges' || true

dpkg -i "$paquete"
trap 'dpkg -r bits16 >/dev/null' EXIT

salida=$(printf '14660\nx6x' | /usr/bin/bits16)
for linea in "Intercambio de bytes    : 0011010000010010" "Digite un número entero en base decimal(0 al 65536): 0001001000110100"; do
    printf '%s\n' "$salida" | grep -qF "$linea" || falla "falta en la salida: $linea"
done

avisos=$(man --warnings -l /usr/share/man/man1/bits16.1.gz 2>&1 >/dev/null)
[ -z "$avisos" ] || falla "man avisa: $avisos"
man -w bits16 >/dev/null
for f in README.md.gz copyright changelog.gz; do
    [ -f "/usr/share/doc/bits16/$f" ] || falla "falta /usr/share/doc/bits16/$f"
done

# Donde el escritorio busca las aplicaciones y sus iconos.
entrada=/usr/share/applications/bits16.desktop
icono=/usr/share/icons/hicolor/scalable/apps/bits16.svg
desktop-file-validate "$entrada" || falla "$entrada no es válida"
grep -qx 'Icon=bits16' "$entrada" || falla "la entrada no nombra su icono"
grep -qx 'Exec=bits16' "$entrada" || falla "la entrada no abre bits16"
grep -q '<svg' "$icono" || falla "falta el icono $icono"

trap - EXIT
dpkg -r bits16
for f in /usr/bin/bits16 "$entrada" "$icono"; do
    [ ! -e "$f" ] || falla "dpkg -r dejó $f"
done
echo "paquete: revisado, instalado, probado y quitado"
