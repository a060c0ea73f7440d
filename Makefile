# The two commands of the README:
#   make run    set up, build, and run pawedge on the shipped example
#   make test   set up, build, and run every test (plain and sanitized builds, short fuzz run)
.PHONY: run test setup build build-asan fuzz bench clean

JOBS ?= $(shell nproc)

setup:
	@bash scripts/setup.sh

build: setup
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build build -j $(JOBS)

build-asan: setup
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DPAWEDGE_SANITIZE=ON >/dev/null
	cmake --build build-asan -j $(JOBS)

run: build
	@bash scripts/run-example.sh

test: build build-asan
	cd build && ctest --output-on-failure -j $(JOBS)
	cd build-asan && ctest --output-on-failure -j $(JOBS)
	@bash scripts/fuzz.sh 60

bench: build
	@for b in $$(find build -type f -executable -name 'bench_*' | sort); do echo "== $$b"; "$$b"; done

clean:
	rm -rf build build-asan build-fuzz
