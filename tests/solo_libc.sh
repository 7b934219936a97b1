#!/bin/sh
# El programa no necesita en marcha más biblioteca que la de C: ni libstdc++
# ni libgcc_s, que alargan el arranque.
set -eu
necesita=$(objdump -p "$1" | awk '$1 == "NEEDED" { print $2 }')
echo "necesita: $necesita"
[ "$necesita" = "libc.so.6" ]
