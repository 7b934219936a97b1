# Atajos sobre los presets de CMake.
NUCLEOS := $(shell nproc 2>/dev/null || echo 2)
# La arquitectura de Debian de esta máquina, la del .deb.
ARQUITECTURA = $(shell dpkg --print-architecture)
# Lo que necesitan el programa y sus pruebas está en los Build-Depends de
# debian/control (scripts/dependencias_de_construccion.sh los instala);
# aquí, solo lo que usan algunas pruebas de desarrollo, fuera del paquete:
# las de los guiones de publicación construyen un .deb y un zip, y strace
# mira cómo escribe el programa.
PAQUETES_PRUEBAS := make g++ time strace zip unzip strip-nondeterminism
DEPENDENCIAS := ./scripts/dependencias_de_construccion.sh

.PHONY: run build test test-asan

# Construye y arranca el programa: solo hacen falta un compilador y CMake.
run: build
	./build/bits16

build:
	cmake --preset default -DBITS16_PRUEBAS=OFF >/dev/null
	cmake --build --preset default --target bits16 -j $(NUCLEOS)

# Construye y pasa todas las pruebas: las del programa y, sin navegador, las
# reglas de la página sobre lo que anota este programa (web/pruebas/*.test.js,
# todas las que haya), con las bibliotecas que la página lleva dentro (las
# de npm que no son de desarrollo, fijadas por web/package-lock.json).
test:
	$(DEPENDENCIAS) $(PAQUETES_PRUEBAS) nodejs
	cmake --preset default -DBITS16_PRUEBAS=ON
	cmake --build --preset default -j $(NUCLEOS)
	ctest --preset default -j $(NUCLEOS)
	./scripts/comprobar_node.sh
	command -v npm >/dev/null || ./scripts/dependencias.sh nodejs npm
	cd web && npm ci --omit=dev --no-audit --no-fund
	node --test web/pruebas/*.test.js
	# Cada equivalente de las pruebas de mutación es aún de un mutante.
	node tests/mutacion/mutar.mjs --equivalentes

# Las mismas pruebas con AddressSanitizer y UndefinedBehaviorSanitizer.
test-asan:
	$(DEPENDENCIAS) $(PAQUETES_PRUEBAS)
	cmake --preset asan
	cmake --build --preset asan -j $(NUCLEOS)
	ctest --preset asan -j $(NUCLEOS)

# Los objetivos de libFuzzer, cada uno SEGUNDOS segundos.
SEGUNDOS ?= 60
# clang y su biblioteca de ejecución, los dos sin versión: siempre casan.
PAQUETES_FUZZ := cmake make clang libclang-rt-dev

.PHONY: fuzz
fuzz:
	./scripts/dependencias.sh $(PAQUETES_FUZZ)
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(NUCLEOS)
	./scripts/fuzz.sh $(SEGUNDOS)

# Las pruebas de mutación de las reglas de la página (StrykerJS, con
# web/stryker.config.json): cada cambio de un módulo, ante sus pruebas sin
# navegador; la tabla por módulo, al final, y el informe entero en
# build-web-pruebas/mutacion.json. Tarda: no es parte de "make test".
.PHONY: mutacion
mutacion: test
	# StrykerJS es de las dependencias de desarrollo, que «make test» no pone.
	cd web && npm ci --no-audit --no-fund
	cd web && BITS16_RAIZ=$(CURDIR)/ npx stryker run --concurrency $(NUCLEOS)

# Las del programa (tests/mutacion/mutar.mjs): cada mutante del núcleo, su
# plataforma de Linux, las operaciones, los diálogos y el menú, construido en
# una de COPIAS copias del proyecto y pasado por CTest y, si sobrevive, por
# las pruebas de la página sin navegador. La tabla por fichero, al final, y
# el informe en build-mutacion/informe.json; los equivalentes, con su
# porqué, en tests/mutacion/equivalentes.txt. Tarda: no es parte de
# "make test".
COPIAS ?= $(shell echo $$(( $(NUCLEOS) / 2 > 0 ? $(NUCLEOS) / 2 : 1 )))
.PHONY: mutacion-cpp
mutacion-cpp: test
	./scripts/dependencias.sh ninja-build
	node tests/mutacion/mutar.mjs --copias $(COPIAS)

# bits16.exe para la consola de Windows, con mingw-w64, y su zip y su
# instalador (build-windows/bits16-<versión>-win64.zip y .exe).
PAQUETES_WINDOWS := cmake make g++-mingw-w64-x86-64-posix nsis strip-nondeterminism dpkg-dev
# El zip y el instalador; el zip, con la fecha de la versión y sus ficheros
# en orden.
EMPAQUETAR_WINDOWS := fecha=$$(./scripts/fecha.sh) && cd build-windows && cpack && \
	strip-nondeterminism --timestamp "$$fecha" bits16-*-win64.zip

.PHONY: windows test-windows
windows:
	./scripts/dependencias.sh $(PAQUETES_WINDOWS)
	cmake --preset windows -DBITS16_PRUEBAS=OFF
	cmake --build --preset windows -j $(NUCLEOS)
	$(EMPAQUETAR_WINDOWS)

# Las pruebas de Windows bajo Wine: las de unidad, las transcripciones por
# tubería, las pantallas en la consola de Wine, las DLL y el instalador.
PAQUETES_WINE := $(PAQUETES_WINDOWS) $(PAQUETES_PRUEBAS) googletest wine wine64
test-windows:
	$(DEPENDENCIAS) $(PAQUETES_WINE)
	cmake --preset windows -DBITS16_PRUEBAS=ON
	cmake --build --preset windows -j $(NUCLEOS)
	$(EMPAQUETAR_WINDOWS)
	./scripts/wine.sh cmd /c exit  # el prefijo de Wine, la primera vez
	# Bajo Wine, con muchas a la vez, alguna vez una prueba acaba en 0,02 s
	# sin llegar a ejecutarse: se repite una vez, y la que falla dos, falla.
	ctest --preset windows -j $(NUCLEOS) --output-on-failure --repeat until-pass:2
	cmake --preset windows-pruebas
	cmake --build --preset windows-pruebas -j $(NUCLEOS)
	ctest --preset windows-pruebas  # de una en una: Wine va lento si se junta
	./scripts/prueba_instalador.sh
	# El servidor de Wine se acaba solo tras la última ejecución.
	WINEPREFIX=$(CURDIR)/build-windows/wine timeout 60 wineserver -w

# La página web: pagina/, la carpeta de ficheros estáticos que se publica,
# con el programa en WebAssembly y la página juntada por esbuild con xterm.js
# (los dos de npm, fijados por web/package-lock.json), y bits16.html, la
# página entera en un fichero. Los
# iconos salen del SVG del proyecto con rsvg-convert, y optipng los deja en
# menos bytes. El emscripten de
# Debian busca sus módulos de Node en /usr/share/nodejs.
PAQUETES_WEB := cmake make emscripten librsvg2-bin optipng
WEB_NODE := NODE_PATH=/usr/share/nodejs

.PHONY: web web-serve test-web
web:
	./scripts/dependencias.sh $(PAQUETES_WEB)
	command -v npm >/dev/null || ./scripts/dependencias.sh nodejs npm
	cd web && npm ci --no-audit --no-fund
	$(WEB_NODE) cmake --preset web
	$(WEB_NODE) cmake --build --preset web -j $(NUCLEOS)

# Para probarla en casa: http://127.0.0.1:8000/
web-serve: web
	node web/servidor/servidor.js pagina 8000

# Las pruebas de la página en Chromium (web/pruebas/prueba_*.js, todas las
# que haya): servida y en un solo fichero sin red, en teléfonos, sin red tras
# una visita, con axe-core; con la tabla de pantallas de las demás
# plataformas. Luego, sus cifras.
# Las dos letras monoespaciadas con que se prueba la primera pantalla, y la
# hoja de cálculo que abre el CSV de la clase.
LETRAS_WEB := fonts-dejavu-core fonts-liberation
HOJA_WEB := libreoffice-calc-nogui
test-web: web
	$(DEPENDENCIAS) $(PAQUETES_PRUEBAS) chromium $(LETRAS_WEB) $(HOJA_WEB)
	cmake --preset default -DBITS16_PRUEBAS=ON >/dev/null
	cmake --build --preset default --target pantallas_json anotaciones_json -j $(NUCLEOS)
	mkdir -p build-web-pruebas
	build/tests/pantallas_json > build-web-pruebas/pantallas.json
	./scripts/comprobar_node.sh
	node --test --test-concurrency=1 web/pruebas/prueba_*.js
	# Una versión nueva, con solo una entrada más en debian/changelog.
	$(WEB_NODE) tests/publicacion/prueba_subida_web.sh
	node web/medidas/cifras.js

# Las cifras de rendimiento del programa de "make run" y del del paquete; los
# bancos, el suelo y el guion salen del preset release.
PAQUETES_BANCOS := cmake make g++ libbenchmark-dev hyperfine strace time

.PHONY: bench
bench: build
	./scripts/dependencias.sh $(PAQUETES_BANCOS)
	cmake --preset release
	cmake --build --preset release -j $(NUCLEOS)
	cmake --preset paquete >/dev/null
	cmake --build --preset paquete -j $(NUCLEOS) --target bits16
	./scripts/bench.sh

# El paquete de Debian con dpkg-buildpackage: el de fuentes y el binario en
# build-debian/, y una copia de bits16_<versión>_<arquitectura>.deb en esta
# carpeta. dh_auto_test pasa las pruebas de Linux, salvo con
# DEB_BUILD_OPTIONS=nocheck.
PAQUETES_PAQUETE := make g++

.PHONY: package
package:
	$(DEPENDENCIAS) $(PAQUETES_PAQUETE)
	./scripts/paquete_debian.sh
	cp build-debian/bits16_*_$(ARQUITECTURA).deb .

# Todo lo de una versión en dist/, con SHA256SUMS; los mismos bytes en
# cada construcción (scripts/reproducible.sh lo comprueba).
.PHONY: dist
dist: package windows web
	./scripts/dependencias.sh zip strip-nondeterminism
	./scripts/dist.sh

# clang-tidy sobre el programa y clang-format sobre todo el C++; ESLint y
# Prettier (de npm, fijados por web/package-lock.json) sobre la página, su
# construcción, sus pruebas y sus medidas. clang no
# entiende algunas opciones de LTO de GCC, y no son asunto suyo. La
# plataforma de Windows, con las órdenes de mingw-w64 y su destino; la de la
# web se construye con otro compilador.
PAQUETES_LINT := cmake make g++ clang-tidy clang-format g++-mingw-w64-x86-64-posix
TIDY := clang-tidy --quiet --extra-arg=-Wno-ignored-optimization-argument

.PHONY: lint
lint:
	./scripts/dependencias.sh $(PAQUETES_LINT)
	cmake --preset default >/dev/null
	$(TIDY) -p build $$(git ls-files 'src/*.cpp' ':!src/console/windows/*' ':!src/console/web/*' ':!src/web/*')
	cmake --preset windows >/dev/null
	$(TIDY) -p build-windows --extra-arg=--target=x86_64-w64-mingw32 \
		$$(c=$$(x86_64-w64-mingw32-g++-posix -print-file-name=include)/c++; \
		   echo --extra-arg=-isystem$$c --extra-arg=-isystem$$c/x86_64-w64-mingw32) \
		$$(git ls-files 'src/console/windows/*.cpp')
	clang-format --dry-run --Werror $$(git ls-files '*.cpp' '*.h')
	command -v npm >/dev/null || ./scripts/dependencias.sh nodejs npm
	./scripts/comprobar_node.sh
	cd web && npm ci --no-audit --no-fund && npx eslint . && npx prettier --check .
	cd web && npx prettier --check --config .prettierrc.json ../tests/mutacion
