#!/usr/bin/env bash
# bits16.exe lleva dentro todo lo suyo: solo importa DLL de Windows.
set -euo pipefail
dll=$("$1" -p "$2" | awk '/DLL Name:/ { print $3 }' | sort)
[[ -n $dll ]] || { echo "no se leyó ninguna DLL de $2" >&2; exit 1; }
echo "importa:" $dll
for d in $dll; do
    case $(echo "$d" | tr 'A-Z' 'a-z') in
        kernel32.dll | msvcrt.dll | user32.dll | advapi32.dll) ;;
        *) echo "no es del sistema: $d" >&2; exit 1 ;;
    esac
done
