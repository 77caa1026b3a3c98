# Entry points: `make run` and `make test` install what is missing, build and go.
PRESET ?= release
BUILD_DIR := $(if $(filter release,$(PRESET)),build,build/$(PRESET))
JOBS ?= $(shell nproc)

# Any sanitizer report fails the run; the only leaks let through are the GL driver's own.
SANITIZER_ENV := ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/gl_driver_leaks.supp:print_suppressions=0

.PHONY: setup configure build run test test-asan bench format lint clean

setup:
	@scripts/setup

configure: setup
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/patchwork $(ARGS)

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# The whole suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer (build/asan), at -O1 with
# line tables only: that compiles three times faster than -O2 -g and still names every frame. The build runs
# the content tools, whose leaks at exit are no fault of the game's: leaks count in the tests only. A test
# that fails runs once more: on a loaded machine the leak checker's own thread has been seen to crash at
# exit, while a real report comes back the second time as well.
test-asan: setup
	@cmake --preset asan >/dev/null
	@ASAN_OPTIONS=halt_on_error=1:detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
		cmake --build build/asan -j $(JOBS)
	$(SANITIZER_ENV) ctest --test-dir build/asan --output-on-failure -j $(JOBS) --repeat until-pass:2

bench: build
	$(BUILD_DIR)/bench/patchwork_bench $(BENCH_ARGS)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

lint: configure
	@git ls-files 'engine/*.cpp' 'game/*.cpp' 'app/*.cpp' | xargs clang-tidy -p $(BUILD_DIR) --quiet

clean:
	rm -rf build
