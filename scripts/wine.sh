#!/usr/bin/env bash
# Ejecuta un programa de Windows bajo Wine, en el prefijo propio del
# proyecto (build-windows/wine), sin los mensajes de depuración de Wine.
# El prefijo se crea la primera vez; el servidor de Wine sigue en marcha
# unos segundos tras la última ejecución, para que la siguiente de una
# serie arranque en seguida, y luego se acaba solo.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX="${WINEPREFIX:-$raiz/build-windows/wine}"
export WINEDEBUG=-all
export LANG=C.UTF-8
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1
    wineserver -w
fi
wineserver -p10 >/dev/null 2>&1 || true
exec wine "$@"
