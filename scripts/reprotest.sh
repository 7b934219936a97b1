#!/usr/bin/env bash
# reprotest sobre el paquete de fuentes de make package: como un
# reconstructor de Debian, dpkg-source -x y dpkg-buildpackage dos veces, la
# segunda con cada variación que reprotest sabe hacer (hora, zona horaria,
# idioma, umask, ruta, usuario y grupo, nombre de máquina y de dominio,
# orden de los ficheros con disorderfs, núcleo, ASLR, número de CPU, HOME,
# PATH, entorno), y los mismos .deb. Hace falta ser root.
set -euo pipefail
cd "$(dirname "$0")/.."
falla() { echo "reprotest: $*" >&2; exit 1; }
v=$(./scripts/version.sh)
vd=$(./scripts/version.sh --debian)
paquete=("build-debian/bits16_$vd.dsc" "build-debian/bits16_$v.orig.tar.gz" "build-debian/bits16_$vd.debian.tar.xz")
for f in "${paquete[@]}"; do
    [[ -f $f ]] || falla "falta $f: antes, make package"
done
./scripts/dependencias.sh reprotest disorderfs faketime locales-all sudo diffoscope-minimal
# La variación de usuario construye como otro usuario: uno del sistema, solo
# para esto, sin casa ni intérprete.
usuario=bits16-reprotest
id -u "$usuario" >/dev/null 2>&1 ||
    useradd --system --user-group --home-dir /nonexistent --shell /usr/sbin/nologin "$usuario"

trabajo=$(mktemp -d /tmp/bits16-reprotest.XXXXXX)
trap 'rm -rf "$trabajo"' EXIT
cp "${paquete[@]}" "$trabajo/"
# reprotest (0.7.23) llama a "sudo -h localhost ...", y sudo 1.9 solo acepta
# -h al listar permisos: sin esto no hay variación de usuario ni de máquina.
# Quita ese -h y deja a sudo todo lo demás.
mkdir "$trabajo/bin"
cat >"$trabajo/bin/sudo" <<'FIN'
#!/bin/sh
if [ "$1" = -h ] && [ "$2" = localhost ]; then shift 2; fi
exec /usr/bin/sudo "$@"
FIN
chmod +x "$trabajo/bin/sudo"
registro=$PWD/build-debian/reprotest.log
# Con otro usuario, el nombre de máquina también se cambia con sudo. La hora
# siempre se falsea (reprotest, si no, a veces la deja como está).
(cd "$trabajo" && PATH="$trabajo/bin:$PATH" reprotest --verbose --store-dir="$trabajo/salida" \
    --variations=+all --vary=time.faketimes+=+400days+5hours \
    --vary=user_group.available+="$usuario:$usuario" --vary=domain_host.use_sudo=1 \
    "bits16_$vd.dsc" -- null) >"$registro" 2>&1 || { tail -n 60 "$registro"; falla "falló (registro: $registro)"; }
grep -q '^INFO:reprotest.build:FAKETIME variation: faketime = ' "$registro" ||
    falla "la hora no se falseó (registro: $registro)"
grep -q '^Reproduction successful' "$registro" || falla "no dice que se reproduzca (registro: $registro)"
! grep -q '^ERROR' "$registro" || falla "con errores (registro: $registro)"
# Lo que varió en la segunda construcción, según el propio reprotest.
grep -E '^INFO:reprotest:build "experiment-1"|^INFO:reprotest.build:[A-Z_]+ variation' "$registro" | sort -u
echo "reprotest: las dos construcciones dan los mismos .deb"
