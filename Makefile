# The two commands of the README:
#   make run    set up, build, and run pawedge on the shipped example
#   make test   set up, build, and run every test (plain and sanitized builds, short fuzz run)
.PHONY: run test setup build build-asan fuzz bench mutants clean

JOBS ?= $(shell nproc)

setup:
	@bash scripts/setup.sh

build: setup
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build build -j $(JOBS)

build-asan: setup
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DPAWEDGE_SANITIZE=ON >/dev/null
	cmake --build build-asan -j $(JOBS)

# Builds only the four programs, its output kept in build/build.log and
# shown only when the build fails.
run: setup
	@echo "Building pawedge, pawedge-draw, pawedge-check and pawedge-solve (log: build/build.log)"
	@mkdir -p build
	@{ cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo && \
	   cmake --build build -j $(JOBS) --target pawedge pawedge-draw pawedge-check pawedge-solve; } \
	   > build/build.log 2>&1 || \
	 { cat build/build.log; echo "The build failed; its log is build/build.log" >&2; exit 1; }
	@bash scripts/run-example.sh

# Quiet: a line per build, each suite's summary, every failure in full
# (scripts/test.sh; the logs stay in build/ and build-asan/).
test: setup
	@JOBS=$(JOBS) bash scripts/test.sh

# Not part of `make test`: every mutation of scripts/mutants.list against a
# scratch copy of the working tree (scripts/mutants.sh); MUTANTS passes it
# options, e.g. make mutants MUTANTS='-k ^reader-'.
mutants: setup
	@bash scripts/mutants.sh -j $(JOBS) $(MUTANTS)

bench: build
	@for b in $$(find build -type f -executable -name 'bench_*' | sort); do echo "== $$b"; "$$b"; done

clean:
	rm -rf build build-asan build-fuzz
