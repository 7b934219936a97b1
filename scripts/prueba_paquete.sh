#!/bin/sh
# Instala el paquete de Debian en esta máquina, prueba lo instalado y lo quita.
# Hace falta ser root.
set -eu
paquete=$(ls bits16_*_amd64.deb | tail -n 1)
./scripts/dependencias.sh man-db
dpkg -i "$paquete"
trap 'dpkg -r bits16 >/dev/null' EXIT

salida=$(printf '14660\nx6x' | /usr/bin/bits16)
for linea in "Intercambio de bytes    : 0011010000010010" "Digite un número entero en base decimal(0 al 65536): 0001001000110100"; do
    printf '%s\n' "$salida" | grep -qF "$linea" || { echo "falta en la salida: $linea" >&2; exit 1; }
done

avisos=$(man --warnings -l /usr/share/man/man1/bits16.1.gz 2>&1 >/dev/null)
[ -z "$avisos" ] || { echo "man avisa: $avisos" >&2; exit 1; }
man -w bits16 >/dev/null
for f in /usr/share/doc/bits16/README.md /usr/share/doc/bits16/copyright; do [ -f "$f" ]; done

trap - EXIT
dpkg -r bits16
[ ! -e /usr/bin/bits16 ] || { echo "dpkg -r dejó /usr/bin/bits16" >&2; exit 1; }
echo "paquete: instalado, probado y quitado"
