#!/usr/bin/env bash
# Instala los paquetes de Debian que se piden si faltan y se es root; si no,
# dice en una línea cuáles instalar.
set -euo pipefail
# Los que faltan; con make -j, dos a la vez no instalan: el segundo espera
# al primero y vuelve a mirar.
faltan() {
    faltan=""
    for paquete in "$@"; do
        [[ $(dpkg-query -W -f='${Status}' "$paquete" 2>/dev/null) == "install ok installed" ]] ||
            faltan="$faltan $paquete"
    done
}
faltan "$@"
[ -z "$faltan" ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
    exec 9>"${TMPDIR:-/tmp}/bits16-dependencias.lock"
    flock 9
    faltan "$@"
    [ -z "$faltan" ] && exit 0
fi
if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null 2>&1; then
    echo "Instalando:$faltan"
    apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q $faltan
else
    echo "Faltan paquetes; instálelos con: sudo apt-get install$faltan" >&2
    exit 1
fi
