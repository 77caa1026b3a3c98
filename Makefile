# Entry points: `make run` and `make test` install what is missing, build and go.
PRESET ?= release
BUILD_DIR := $(if $(filter dev,$(PRESET)),build/dev,build)
JOBS ?= $(shell nproc)

.PHONY: setup configure build run test bench format lint clean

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

bench: build
	$(BUILD_DIR)/bench/patchwork_bench $(BENCH_ARGS)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

lint: configure
	@git ls-files 'engine/*.cpp' 'game/*.cpp' 'app/*.cpp' | xargs clang-tidy -p $(BUILD_DIR) --quiet

clean:
	rm -rf build
