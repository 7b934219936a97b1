#!/usr/bin/env bash
# La versión de bits16: la de project() en CMakeLists.txt, el único sitio
# donde se escribe.
set -euo pipefail
v=$(sed -n 's/^project(bits16 VERSION \([0-9][0-9.]*\) .*/\1/p' "$(dirname "$0")/../CMakeLists.txt")
[[ $v =~ ^[0-9]+(\.[0-9]+)*$ ]] || { echo "version: CMakeLists.txt no dice la versión" >&2; exit 1; }
echo "$v"
