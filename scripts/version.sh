#!/bin/sh
# La versión de bits16: la de project() en CMakeLists.txt, el único sitio
# donde se escribe.
sed -n 's/^project(bits16 VERSION \([0-9][0-9.]*\) .*/\1/p' "$(dirname "$0")/../CMakeLists.txt"
