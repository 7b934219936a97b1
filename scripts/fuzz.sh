#!/usr/bin/env bash
# Pasa cada objetivo de libFuzzer durante los segundos pedidos. Falla si
# falta un objetivo o sus semillas, si un objetivo no ejecutó ninguna
# entrada, o ante el primer hallazgo, que queda en build-fuzz/hallazgos/.
set -euo pipefail
cd "$(dirname "$0")/.."
segundos=${1:-60}
[[ $segundos =~ ^[1-9][0-9]*$ ]] || { echo "fuzz: segundos no válidos: $segundos" >&2; exit 1; }
dir=build-fuzz/tests/fuzz
falla() { echo "fuzz: $*" >&2; exit 1; }

# Cada pasada empieza sin hallazgos: los de antes no son de esta.
rm -rf build-fuzz/hallazgos
mkdir -p build-fuzz/hallazgos
for objetivo in teclas entrada sesion; do
    programa=$dir/fuzz_$objetivo
    semillas=tests/fuzz/semillas/$objetivo
    [[ -x $programa ]] || falla "falta el objetivo $programa"
    [[ -n $(ls -A "$semillas" 2>/dev/null) ]] || falla "faltan las semillas de $objetivo ($semillas)"
    trabajo=build-fuzz/corpus/$objetivo
    registro=build-fuzz/fuzz_$objetivo.log
    mkdir -p "$trabajo"
    echo "== fuzz_$objetivo: $segundos s"
    estado=0
    "$programa" "$trabajo" "$semillas" \
        -max_total_time="$segundos" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix=build-fuzz/hallazgos/ >"$registro" 2>&1 || estado=$?
    # Lo que interesa del registro, que queda entero en build-fuzz/.
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|Done|==[0-9]+==|SUMMARY|.*(ERROR|BINGO|crash|leak|timeout|deadly))' \
        "$registro" || true
    [[ -z $(ls -A build-fuzz/hallazgos) ]] || falla "fuzz_$objetivo encontró un fallo: build-fuzz/hallazgos/"
    [[ $estado -eq 0 ]] || falla "fuzz_$objetivo acabó con el estado $estado (registro: $registro)"
    ejecutadas=$(sed -n 's/^stat::number_of_executed_units: *\([0-9]*\).*/\1/p' "$registro")
    [[ ${ejecutadas:-0} -gt 0 ]] || falla "fuzz_$objetivo no ejecutó ninguna entrada"
    echo "fuzz_$objetivo: $ejecutadas entradas en $segundos s"
done
