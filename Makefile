# The two Quick-start commands:
#   make run [PROGRAM=kwel|puxan|zepin]   build (Release) and start a program in run/
#   make test                             build and run every test
# Installing:
#   make install [PREFIX=DIR]             build and install programs, tools, manual pages and
#                                         examples (PREFIX: /usr/local as root, else ~/.local)
#   make deb                              build a Debian package in $(DEB_BUILD)/
# The web page:
#   make web                              build it into $(WEB_BUILD)/site (Debian's emscripten)
#   make run-web                          build it and serve it on 127.0.0.1
# Both install the Debian packages they need when they are missing
# (tools/packages/build.txt, test.txt; `make bench` also bench.txt).
# Fuzzing (Clang's libFuzzer, tools/packages/fuzz.txt):
#   make fuzz [FUZZ_TIME=S] [FUZZ_TARGETS="..."] [FUZZ_JOBS=N]   every fuzz target for S seconds
#
# run/ is the work folder of `make run` (git-ignored): it is seeded with copies of the
# example circuits and scripts of examples/, never overwriting a file already there, so
# what the user saves stays in run/ and examples/ stays as it is tracked.

PROGRAM ?= kwel
BUILD ?= build
RUN_DIR ?= run
JOBS ?= $(shell n=$$(nproc 2>/dev/null || echo 2); [ $$n -gt 8 ] && n=8; echo $$n)
CMAKE_FLAGS ?=
# Warnings are errors here and in CI; a packager's plain configure leaves them warnings.
CONFIGURE = cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DSUITE_BENCH=OFF -DSUITE_WERROR=ON $(CMAKE_FLAGS)
PACKAGES := $(shell cat tools/packages/build.txt)
TEST_PACKAGES := $(shell cat tools/packages/test.txt)
WEB_PACKAGES := $(shell cat tools/packages/web.txt)
WEB_BUILD ?= build-web
WEB_PORT ?= 8013
BENCH_PACKAGES := $(shell cat tools/packages/bench.txt)
DEB_PACKAGES := $(shell cat tools/packages/deb.txt)
# The tools README calls by name are built with the program, so that they are there
# after the quick start (in $(BUILD)/tools/, on PATH after `make install`).
TOOLS := obr2png circuit2spice circuit2csv spice2circuit
# Root installs for everyone; a user into the home folder, whose bin/ Debian's
# ~/.profile puts on PATH.
PREFIX ?= $(shell [ "$$(id -u)" -eq 0 ] && echo /usr/local || echo "$$HOME/.local")
DEB_BUILD ?= build-deb
FUZZ_PACKAGES := $(shell cat tools/packages/fuzz.txt)
FUZZ_BUILD ?= build-fuzz
FUZZ_TIME ?= 300
FUZZ_JOBS ?= 2
FUZZ_TARGETS ?=
PROGRAMS := $(strip $(foreach p,kwel puxan zepin,$(if $(wildcard $(p)/CMakeLists.txt),$(p))))
ifneq ($(filter run,$(MAKECMDGOALS)),)
ifeq ($(filter $(PROGRAM),$(PROGRAMS)),)
$(error PROGRAM=$(PROGRAM) is not built: the programs here are $(PROGRAMS))
endif
endif

# No "Entering directory" lines from the make that CMake's build runs.
MAKEFLAGS += --no-print-directory

.PHONY: run test build deps test-deps bench-deps bench fuzz-deps fuzz clean install deb

deps:
	@tools/install-packages.sh $(PACKAGES)

test-deps:
	@tools/install-packages.sh $(PACKAGES) $(TEST_PACKAGES)

bench-deps:
	@tools/install-packages.sh $(PACKAGES) $(BENCH_PACKAGES)

build: deps
	$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS)

# Quiet: the configure output goes to $(BUILD)/configure.log (shown only when it
# fails) and only the program's own target and the tools are built.
run:
	@tools/install-packages.sh $(PACKAGES)
	@mkdir -p $(BUILD)
	@$(CONFIGURE) > $(BUILD)/configure.log 2>&1 || { cat $(BUILD)/configure.log; exit 1; }
	@cmake --build $(BUILD) -j $(JOBS) --target $(PROGRAM) $(TOOLS)
	@mkdir -p $(RUN_DIR)
	@cp -Rn examples/. $(RUN_DIR)/  # the examples with their script folders; nothing overwritten
	@echo "$(PROGRAM) starts in $(RUN_DIR)/"
	@cd $(RUN_DIR) && "$(CURDIR)/$(BUILD)/$(PROGRAM)/$(PROGRAM)" $(ARGS)

test: test-deps
	$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure --no-tests=error -j $(JOBS)

bench: bench-deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DSUITE_BENCH=ON -DSUITE_TESTS=OFF -DSUITE_WERROR=ON
	cmake --build build-bench -j $(JOBS)
	for b in build-bench/bench/*/*bench*; do [ -f "$$b" ] && [ -x "$$b" ] && "$$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true; done; true
	bench/peers/run_peers.sh build-bench

# The install prints what went where (cmake's lines) and whether PREFIX/bin is on PATH.
install: build
	cmake --install $(BUILD) --prefix "$(PREFIX)"
	@case ":$$PATH:" in *":$(PREFIX)/bin:"*) ;; *) echo "note: $(PREFIX)/bin is not on PATH";; esac

# A package for /usr, built apart from $(BUILD) (whose programs look for their
# front-end modules under its own prefix); its dependencies come from dpkg-shlibdeps.
deb:
	@tools/install-packages.sh $(PACKAGES) $(DEB_PACKAGES)
	cmake -S . -B $(DEB_BUILD) -DCMAKE_BUILD_TYPE=Release -DSUITE_BENCH=OFF -DSUITE_TESTS=OFF -DSUITE_WERROR=ON \
	  -DCMAKE_INSTALL_PREFIX=/usr $(CMAKE_FLAGS)
	cmake --build $(DEB_BUILD) -j $(JOBS)
	cd $(DEB_BUILD) && cpack -G DEB
	@ls $(DEB_BUILD)/*.deb

fuzz-deps:
	@tools/install-packages.sh $(PACKAGES) $(FUZZ_PACKAGES)

# The fuzz targets built with Clang under ASan and UBSan, each run for FUZZ_TIME
# seconds on copies of its corpus; the inputs they add are kept in
# $(FUZZ_BUILD)/corpus/ for the next run, findings go to $(FUZZ_BUILD)/fuzz-findings/.
fuzz: fuzz-deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_FUZZ=ON \
	  -DSUITE_TESTS=OFF -DSUITE_WINDOW=OFF -DSUITE_BENCH=OFF -DSUITE_WERROR=ON $(CMAKE_FLAGS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets
	FUZZ_JOBS=$(FUZZ_JOBS) FUZZ_CORPUS_DIR=$(abspath $(FUZZ_BUILD))/corpus fuzz/run_fuzzers.sh $(FUZZ_BUILD) $(FUZZ_TIME) $(FUZZ_TARGETS)

web-deps:
	@tools/install-packages.sh $(WEB_PACKAGES)

web: web-deps
	JOBS=$(JOBS) sh web/build.sh . $(WEB_BUILD)

run-web: web
	@echo "The page: http://127.0.0.1:$(WEB_PORT)/  (Ctrl-C ends the server)"
	cd $(WEB_BUILD)/site && python3 -m http.server $(WEB_PORT) --bind 127.0.0.1

clean:
	rm -rf $(BUILD) build-bench build-asan $(WEB_BUILD) $(DEB_BUILD) $(FUZZ_BUILD)
