#!/bin/sh
# Las cifras de rendimiento: los bancos de Google Benchmark y, con el programa
# entero, arranque, sesiones con guion, memoria y llamadas al sistema.
set -eu
r=build-release
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT

printf q > "$t/q"
for n in 10 10000 100000; do "$r/bench/guion" $n > "$t/guion$n"; done
"$r/bits16" < "$t/guion100000" > "$t/salida100000"

echo "== Bancos dentro del proceso"
"$r/bench/bancos" --benchmark_min_time=0.2 2>/dev/null | grep -E '^(BM_|Benchmark|-)'

# La media en milisegundos de cada orden de un fichero de hyperfine.
medias() { grep '"mean"' "$1" | sed 's/.*: *\([0-9.e-]*\),*/\1/' | awk '{printf "%.3f\n", $1 * 1000}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
memoria() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1; }

# Los dos a través del mismo intérprete, que hyperfine descuenta.
hyperfine --warmup 50 --runs 1000 --export-json "$t/suelo.json" "$r/bench/suelo < $t/q" >/dev/null
hyperfine --warmup 50 --runs 1000 --export-json "$t/arranque.json" "$r/bits16 < $t/q" >/dev/null
hyperfine --warmup 3 --runs 20 --export-json "$t/sesiones.json" \
    "$r/bits16 < $t/guion100000" "$r/bits16 < $t/guion10000" "cat $t/salida100000" >/dev/null
suelo=$(medias "$t/suelo.json")
arranque=$(medias "$t/arranque.json")
set -- $(medias "$t/sesiones.json")
cien=$1 diez=$2 gato=$3

mem_suelo=$(memoria sh -c "exec $r/bench/suelo < $t/q")
mem_10=$(memoria sh -c "exec $r/bits16 < $t/guion10")
mem_100k=$(memoria sh -c "exec $r/bits16 < $t/guion100000")

strace -f -c -o "$t/strace" "$r/bits16" < "$t/guion100000" > /dev/null
llamadas() { awk -v s="$1" '$NF == s { print $4 }' "$t/strace"; }
escrituras=$(llamadas write)
lecturas=$(llamadas read)
bytes_salida=$(wc -c < "$t/salida100000")
bytes_entrada=$(wc -c < "$t/guion100000")

echo
echo "== El programa entero (release, $(nproc) núcleos)"
printf '%-44s %12s %12s %8s\n' "medida" "bits16" "referencia" "razón"
printf '%-44s %10s ms %10s ms %8s\n' "arranque hasta el menú y salida (q)" "$arranque" "$suelo" \
    "$(ratio "$arranque" "$suelo")"
printf '%-44s %10s ms %10s ms %8s\n' "100 000 opciones frente a cat de su salida" "$cien" "$gato" \
    "$(ratio "$cien" "$gato")"
printf '%-44s %10s ms %10s ms %8s\n' "100 000 frente a 10 000 opciones" "$cien" "$diez" \
    "$(ratio "$cien" "$diez")"
printf '%-44s %9s KiB %9s KiB %8s\n' "memoria, 10 opciones frente al suelo" "$mem_10" "$mem_suelo" \
    "$(ratio "$mem_10" "$mem_suelo")"
printf '%-44s %9s KiB %9s KiB %8s\n' "memoria, 100 000 frente a 10 opciones" "$mem_100k" "$mem_10" \
    "$(ratio "$mem_100k" "$mem_10")"
printf '%-44s %12s %12s\n' "write / read en 100 000 opciones" "$escrituras" "$lecturas"
printf '%-44s %12s %12s\n' "bytes de salida / de entrada" "$bytes_salida" "$bytes_entrada"
