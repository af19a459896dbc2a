#!/usr/bin/env bash
# Builds everything and runs the whole test suite twice: in the debug build, then under
# AddressSanitizer and UBSan (routines and object lifetimes are where memory faults would hide).
# Last, the optimised build that scripts/play.sh starts (the host and the benchmarks) must build
# and reach the main scene: it links and inlines differently from the debug builds; installed with
# `cmake --install`, it must play the same.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)

cmake --preset dev >/dev/null
cmake --build --preset dev -j "$jobs"
ctest --preset dev

cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset asan

cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
smoke=$(mktemp -d)
printf 'wait 8\nscreen\n' > "$smoke/script.txt"
build/release/app/zelta --fixed-step --data-dir "$smoke/data" --script "$smoke/script.txt" > "$smoke/out.txt"
if ! grep -q "scene MainSceneNew" "$smoke/out.txt"; then
    echo "the release host did not reach the main scene:" >&2
    cat "$smoke/out.txt" >&2
    exit 1
fi
echo "release host: reached the main scene"

# The installed host plays as the one in the tree: the same screens (log lines may interleave with
# the real-time network replies in another order).
cmake --install build/release --prefix "$smoke/prefix" >/dev/null
"$smoke/prefix/bin/zelta" --fixed-step --data-dir "$smoke/data-installed" --script "$smoke/script.txt" > "$smoke/installed.txt"
if ! diff <(grep -Ev '^(log|warning|error): ' "$smoke/out.txt") <(grep -Ev '^(log|warning|error): ' "$smoke/installed.txt") >&2; then
    echo "the installed host plays differently from the one in the tree" >&2
    exit 1
fi
rm -rf "$smoke"
echo "installed host: plays as the one in the tree"
