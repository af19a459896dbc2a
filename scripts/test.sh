#!/usr/bin/env bash
# Builds and runs the whole test suite under AddressSanitizer and UBSan (routines and object
# lifetimes are where memory faults would hide); the plain debug build runs the same tests and stays
# the local preset for day-to-day work (cmake --preset dev). Last, the optimised build that
# scripts/play.sh starts (the host and the benchmarks) must build and reach the main scene: it links
# and inlines differently from the debug builds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)

cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset asan

cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
smoke=$(mktemp -d)
printf 'wait 8\nscreen\n' > "$smoke/script.txt"
build/release/app/zelta --fixed-step --data-dir "$smoke/data" --script "$smoke/script.txt" > "$smoke/out.txt"
if ! grep -q "MainSceneNew (active)" "$smoke/out.txt"; then
    echo "the release host did not reach the main scene:" >&2
    cat "$smoke/out.txt" >&2
    exit 1
fi
rm -rf "$smoke"
echo "release host: reached the main scene"
