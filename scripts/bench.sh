#!/usr/bin/env bash
# Las cifras de rendimiento: los bancos de Google Benchmark y, con el programa
# entero, arranque, sesiones con guion, memoria y llamadas al sistema, para
# el programa de "make run" (build/) y el del paquete (build-paquete/).
set -euo pipefail
r=build-release
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT

printf q > "$t/q"
# Una tecla leída con 50 MB de línea a medio tomar: el resto se aparta.
{ printf '17 '; head -c 50000000 /dev/zero | tr '\0' a; printf '\nz2x'; } > "$t/larga"
for n in 10 10000 100000; do "$r/bench/guion" $n > "$t/guion$n"; done
"$r/bits16" < "$t/guion100000" > "$t/salida100000"

echo "== Bancos dentro del proceso"
"$r/bench/bancos" --benchmark_min_time=0.2 2>/dev/null | grep -E '^(BM_|Benchmark|-)'

# La mediana en milisegundos de cada orden de un fichero de hyperfine.
medianas() { grep '"median"' "$1" | sed 's/.*: *\([0-9.e-]*\),*/\1/' | awk '{printf "%.3f\n", $1 * 1000}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
memoria() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1; }
fila() { printf '%-44s %10s %s %10s %s %8s\n' "$1" "$2" "$4" "$3" "$4" "$(ratio "$2" "$3")"; }

mem_suelo=$(memoria sh -c "exec $r/bench/suelo < $t/q")

for programa in build/bits16 build-paquete/bits16; do
    # Todos a través del mismo intérprete, que hyperfine descuenta; el suelo y
    # el programa alternados, como el programa y cat.
    hyperfine --warmup 50 --runs 1000 --export-json "$t/arranque.json" \
        "$r/bench/suelo < $t/q" "$programa < $t/q" >/dev/null
    # El programa y cat, alternados, para que los dos vean la misma máquina.
    hyperfine --warmup 5 --runs 40 --export-json "$t/sesiones.json" \
        "$programa < $t/guion100000" "cat $t/salida100000" "$programa < $t/guion10000" >/dev/null
    set -- $(medianas "$t/arranque.json")
    suelo=$1 arranque=$2
    set -- $(medianas "$t/sesiones.json")
    cien=$1 gato=$2 diez=$3
    mem_10=$(memoria sh -c "exec $programa < $t/guion10")
    mem_100k=$(memoria sh -c "exec $programa < $t/guion100000")
    mem_larga=$(memoria sh -c "exec $programa < $t/larga")
    strace -f -c -o "$t/strace" "$programa" < "$t/guion100000" > /dev/null
    llamadas() { awk -v s="$1" '$NF == s { print $4 }' "$t/strace"; }
    bibliotecas=$(ldd "$programa")
    [[ $bibliotecas == *libstdc++* ]] && biblioteca="con libstdc++" || biblioteca="sin libstdc++"

    echo
    echo "== $programa ($(nproc) núcleos, $biblioteca; medianas)"
    printf '%-44s %12s %12s %8s\n' "medida" "bits16" "referencia" "razón"
    fila "arranque hasta el menú y salida (q)" "$arranque" "$suelo" ms
    fila "100 000 opciones frente a cat de su salida" "$cien" "$gato" ms
    fila "100 000 frente a 10 000 opciones" "$cien" "$diez" ms
    fila "memoria, 10 opciones frente al suelo" "$mem_10" "$mem_suelo" KiB
    fila "memoria, 100 000 frente a 10 opciones" "$mem_100k" "$mem_10" KiB
    fila "memoria, 50 MB apartados frente a 10 opciones" "$mem_larga" "$mem_10" KiB
    printf '%-44s %12s %12s\n' "write / read en 100 000 opciones" "$(llamadas write)" "$(llamadas read)"
done
printf '%-44s %12s %12s\n' "bytes de salida / de entrada" "$(wc -c < "$t/salida100000")" \
    "$(wc -c < "$t/guion100000")"
