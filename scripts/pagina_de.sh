#!/usr/bin/env bash
# La página de otra versión del proyecto (un commit), construida aparte en
# un árbol de trabajo temporal, para medirla junto a esta en la misma
# ejecución: OTRA_CARPETA=<carpeta> node web/medidas/cifras.js.
#   scripts/pagina_de.sh <commit> <carpeta>
set -euo pipefail

if [[ $# -ne 2 ]]; then
    echo "uso: $0 <commit> <carpeta>" >&2
    exit 2
fi
commit=$1
destino=$(realpath -m "$2")
raiz=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
arbol=$(mktemp -d)
trap 'git -C "$raiz" worktree remove --force "$arbol"' EXIT

git -C "$raiz" worktree add --detach "$arbol" "$commit"
(cd "$arbol/web" && npm ci --no-audit --no-fund)
cd "$arbol"
NODE_PATH=/usr/share/nodejs cmake --preset web -DBITS16_PAGINA="$destino" \
    -DBITS16_UN_FICHERO="$arbol/bits16.html" -DBITS16_PAQUETE_SCORM="$arbol/bits16-scorm.zip"
NODE_PATH=/usr/share/nodejs cmake --build --preset web -j "$(nproc)"
if [[ ! -f $destino/index.html ]]; then
    echo "$0: la construcción de $commit no ha dejado $destino/index.html" >&2
    exit 1
fi
echo "La página de $commit, en $destino"
