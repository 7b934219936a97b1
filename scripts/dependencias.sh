#!/bin/sh
# Instala los paquetes de Debian que se piden si faltan y se es root; si no,
# dice en una línea cuáles instalar.
set -eu
faltan=""
for paquete in "$@"; do
    dpkg-query -W -f='${Status}' "$paquete" 2>/dev/null | grep -q "install ok installed" ||
        faltan="$faltan $paquete"
done
[ -z "$faltan" ] && exit 0
if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null 2>&1; then
    echo "Instalando:$faltan"
    apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q $faltan
else
    echo "Faltan paquetes; instálelos con: sudo apt-get install$faltan" >&2
    exit 1
fi
