#!/usr/bin/env bash
# Sets up, builds and runs every test: once in a release build, once with
# AddressSanitizer and UndefinedBehaviorSanitizer (reusing the generated assets).
# Both builds treat warnings as errors, and every C++ file must be formatted.
# clang-tidy, which alone would take a quarter of this run on two cores, runs
# with `scripts/lint.sh build` before each change is committed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
start=$(date +%s)

bash scripts/build.sh build
(cd build && ctest --output-on-failure --parallel "$(nproc)" --timeout 300)
bash scripts/lint.sh build --format-only

# Unoptimised with line tables: the sanitizer build compiles in half the time
# of -O1, and its tests still run in seconds.
bash scripts/build.sh build-sanitize -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O0 -g1" \
    -DZINTRA_SANITIZE=ON \
    -DZINTRA_BUILD_BENCH=OFF -DZINTRA_GENERATED_ASSETS="$PWD/build/assets"
(cd build-sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --output-on-failure --parallel "$(nproc)" --timeout 600)

echo "all tests passed in $(($(date +%s) - start)) s on $(nproc) cores"
