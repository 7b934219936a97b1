#!/usr/bin/env bash
# scripts/fuzz.sh falla cerrado: con un objetivo que falta, que no ejecutó
# ninguna entrada, que acabó mal o que encontró algo, o sin semillas; y pasa
# cuando todos hicieron su trabajo. Los objetivos son de mentira: dicen lo
# que diría libFuzzer.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/../.." && pwd)
base=$(mktemp -d)
trap 'rm -rf "$base"' EXIT
fallos=0

# Un objetivo de mentira: cuántas entradas dice, su estado y si deja un hallazgo.
objetivo() {
    local destino=$1 entradas=$2 estado=$3 hallazgo=$4
    cat >"$destino" <<FIN
#!/usr/bin/env bash
echo "stat::number_of_executed_units: $entradas" >&2
if [[ $hallazgo == si ]]; then echo x >build-fuzz/hallazgos/crash-1; fi
exit $estado
FIN
    chmod +x "$destino"
}

# caso NOMBRE ESPERADO(0 o falla) TEXTO_DEL_ERROR y, por objetivo,
# "entradas estado hallazgo" o "falta".
caso() {
    local nombre=$1 esperado=$2 texto=$3
    shift 3
    local t=$base/$nombre
    mkdir -p "$t/scripts" "$t/tests/fuzz" "$t/build-fuzz/tests/fuzz"
    cp "$raiz/scripts/fuzz.sh" "$t/scripts/"
    cp -R "$raiz/tests/fuzz/semillas" "$t/tests/fuzz/"
    local i=0
    for o in teclas entrada sesion; do
        read -r -a partes <<<"${@:$((i + 1)):1}"
        i=$((i + 1))
        [[ ${partes[0]} == falta ]] && continue
        [[ ${partes[0]} == sinsemillas ]] && { rm -rf "$t/tests/fuzz/semillas/$o"; partes=(5 0 no); }
        objetivo "$t/build-fuzz/tests/fuzz/fuzz_$o" "${partes[@]}"
    done
    local estado=0 salida
    salida=$("$t/scripts/fuzz.sh" 1 2>&1) || estado=$?
    if [[ $esperado == 0 && $estado -ne 0 ]] || [[ $esperado == falla && $estado -eq 0 ]] ||
        [[ $esperado == falla && $salida != *"$texto"* ]]; then
        echo "MAL: $nombre (estado $estado)"$'\n'"$salida"
        fallos=$((fallos + 1))
    else
        echo "bien: $nombre"
    fi
}

caso todos-bien 0 "" "7 0 no" "7 0 no" "7 0 no"
caso falta-un-objetivo falla "falta el objetivo" "7 0 no" "7 0 no" "falta"
caso ninguna-entrada falla "no ejecutó ninguna entrada" "7 0 no" "0 0 no" "7 0 no"
caso un-hallazgo falla "encontró un fallo" "7 1 si" "7 0 no" "7 0 no"
caso acaba-mal falla "acabó con el estado 2" "7 0 no" "7 2 no" "7 0 no"
caso sin-semillas falla "faltan las semillas" "7 0 no" "7 0 no" "sinsemillas"
[[ $fallos -eq 0 ]] || { echo "fuzz.sh: $fallos casos mal"; exit 1; }
