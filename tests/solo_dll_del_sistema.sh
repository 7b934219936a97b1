#!/bin/sh
# bits16.exe lleva dentro todo lo suyo: solo importa DLL de Windows.
set -eu
dll=$("$1" -p "$2" | awk '/DLL Name:/ { print $3 }' | sort)
echo "importa:" $dll
for d in $dll; do
    case $(echo "$d" | tr 'A-Z' 'a-z') in
        kernel32.dll | msvcrt.dll | user32.dll | advapi32.dll) ;;
        *) echo "no es del sistema: $d" >&2; exit 1 ;;
    esac
done
