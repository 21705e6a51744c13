# The two Quick-start commands:
#   make run [PROGRAM=kwel|puxan|zepin]   build (Release) and start a program in examples/
#   make test                             build and run every test
# Both install the Debian packages the build needs when they are missing.

PROGRAM ?= kwel
BUILD ?= build
JOBS ?= $(shell n=$$(nproc 2>/dev/null || echo 2); [ $$n -gt 8 ] && n=8; echo $$n)
CMAKE_FLAGS ?=
PACKAGES := $(shell cat tools/packages/build.txt)
TEST_PACKAGES := $(shell cat tools/packages/test.txt)

.PHONY: run test build deps test-deps bench clean

deps:
	@tools/install-packages.sh $(PACKAGES)

test-deps:
	@tools/install-packages.sh $(PACKAGES) $(TEST_PACKAGES)

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DSUITE_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd examples && ../$(BUILD)/$(PROGRAM)/$(PROGRAM) $(ARGS)

test: test-deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DSUITE_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DSUITE_BENCH=ON -DSUITE_TESTS=OFF
	cmake --build build-bench -j $(JOBS)
	for b in build-bench/bench/*/*_bench build-bench/bench/ac/*; do [ -f "$$b" ] && [ -x "$$b" ] && "$$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true; done; true
	bench/peers/run_peers.sh build-bench

clean:
	rm -rf $(BUILD) build-bench build-asan
