# The two commands of the README: `make play` and `make test`.
.PHONY: play test setup build-release build-dev bench fuzz soak crash-test format clean package \
	test-package web serve-web test-web bench-web balance

setup:
	@bash scripts/setup

build-release: setup
	@cmake --preset release >/dev/null
	@cmake --build --preset release

build-dev: setup
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev

play: build-release
	./build/release/spotlight-sprint $(ARGS)

test: build-dev
	ctest --preset dev

# The Debian package, from the release build, into build/release/; test-package checks it.
package: build-release
	@bash scripts/setup --package
	@cmake --build --preset release --target package-assets
	@cd build/release && cpack -G DEB >/dev/null && ls -1 "$$PWD"/spotlight-sprint_*.deb

test-package: package
	@bash scripts/test-package build/release/spotlight-sprint_*.deb

bench: build-release
	./build/release/bench/spotlight-bench

# The browser build (WebAssembly + WebGL 2) in build/web; its tests drive headless Chromium.
# Debian's emscripten finds Debian's node modules (acorn) there, whichever node runs it.
export NODE_PATH := /usr/share/nodejs
PORT ?= 8080

web:
	@bash scripts/setup --web
	@cmake --preset web >/dev/null
	@cmake --build --preset web

serve-web: web
	@python3 scripts/serve-web $(PORT)

test-web: web build-dev
	python3 tests/web/run_tests.py

# The browser build's figures: download sizes, first frame, a race's frame rate, headless speed.
bench-web: web build-release
	python3 bench/web_bench.py

# Fuzz targets with clang's libFuzzer: FUZZ_SECONDS (default 60) each, up to 4 at a time.
fuzz:
	@bash scripts/setup --fuzz
	@bash scripts/fuzz

# The balance lab: batches of headless races and a report with charts in build/balance/.
balance: build-release
	@bash scripts/setup --balance
	@/usr/bin/python3 scripts/balance $(ARGS)

# Long runs, by hand: N seeded autoplay races of the sanitizer build; kills around saves.
soak: build-dev
	@bash scripts/soak $(ARGS)

crash-test: build-dev
	@bash scripts/crash-test $(ARGS)

format:
	@find src tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format -i

clean:
	rm -rf build
