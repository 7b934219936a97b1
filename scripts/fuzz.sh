#!/bin/sh
# Pasa cada objetivo de libFuzzer durante los segundos pedidos. Sale con
# error ante el primer hallazgo; lo que lo provoca queda en build-fuzz/hallazgos/.
set -eu
segundos=${1:-60}
dir=build-fuzz/tests/fuzz
mkdir -p build-fuzz/hallazgos
for objetivo in teclas entrada sesion; do
    trabajo=build-fuzz/corpus/$objetivo
    mkdir -p "$trabajo"
    echo "== fuzz_$objetivo: $segundos s"
    "$dir/fuzz_$objetivo" "$trabajo" "tests/fuzz/semillas/$objetivo" \
        -max_total_time="$segundos" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix=build-fuzz/hallazgos/ 2>&1 |
        grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|Done|==[0-9]+==|SUMMARY|.*(ERROR|BINGO|crash|leak|timeout|deadly))' || true
    # grep se come el estado del objetivo: un hallazgo deja su fichero.
    if ls build-fuzz/hallazgos/* >/dev/null 2>&1; then
        echo "fuzz_$objetivo encontró un fallo: build-fuzz/hallazgos/" >&2
        exit 1
    fi
done
