#!/usr/bin/env bash
# El programa no necesita en marcha más biblioteca que la de C: ni libstdc++
# ni libgcc_s, que alargan el arranque.
set -euo pipefail
necesita=$(objdump -p "$1" | awk '$1 == "NEEDED" { print $2 }')
echo "necesita: $necesita"
[ "$necesita" = "libc.so.6" ]
