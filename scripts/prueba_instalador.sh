#!/usr/bin/env bash
# Instala bits16 con su instalador bajo Wine, sin preguntas (/S), prueba el
# programa instalado y su acceso del menú Inicio, y lo desinstala.
set -euo pipefail
cd "$(dirname "$0")/.."
wine=./scripts/wine.sh
falla() { echo "instalador: $*" >&2; exit 1; }
# El de esta versión, por su nombre: otro que quedó de antes no cuenta.
instalador=build-windows/bits16-$(./scripts/version.sh)-win64.exe
[ -f "$instalador" ] || falla "no está $instalador: make windows"
# El prefijo y las rutas de Windows que da el propio Wine.
"$wine" cmd /c exit >/dev/null 2>&1
prefijo="${WINEPREFIX:-$PWD/build-windows/wine}"
carpeta="$prefijo/drive_c/Program Files/bits16"

"$wine" "$instalador" /S
[ -f "$carpeta/bits16.exe" ] || falla "no dejó bits16.exe en Program Files"
acceso=$(find "$prefijo/drive_c" -name 'bits16.lnk' -print -quit)
[ -n "$acceso" ] || falla "no hay acceso en el menú Inicio"

esperado=$(printf '14660\nx6x' | "$wine" build-windows/bits16.exe)
obtenido=$(printf '14660\nx6x' | "$wine" "$carpeta/bits16.exe")
[ "$obtenido" = "$esperado" ] || falla "el programa instalado no da la misma salida"
grep -qF "Intercambio de bytes    : 0011010000010010" <<<"$obtenido" ||
    falla "falta la opción 6 en la salida"

# El desinstalador se copia a otro sitio y sigue desde allí: se espera a que
# acabe, es decir, a que no quede ni el programa ni su acceso.
"$wine" "$carpeta/Uninstall.exe" /S
quedan() { [ -e "$carpeta/bits16.exe" ] || [ -n "$(find "$prefijo/drive_c" -name 'bits16.lnk')" ]; }
for _ in $(seq 150); do
    quedan || break
    sleep 0.2
done
[ ! -e "$carpeta/bits16.exe" ] || falla "el desinstalador dejó bits16.exe"
[ -z "$(find "$prefijo/drive_c" -name 'bits16.lnk')" ] || falla "el desinstalador dejó el acceso"
echo "instalador: instalado, probado y desinstalado bajo Wine"
