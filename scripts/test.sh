#!/usr/bin/env bash
# Builds and runs the whole test suite under AddressSanitizer and UBSan (routines and object
# lifetimes are where memory faults would hide); the plain debug build runs the same tests and stays
# the local preset for day-to-day work (cmake --preset dev). Then the optimised build that
# scripts/play.sh starts (the host and the benchmarks) must build and reach the main scene: it links
# and inlines differently from the debug builds; installed with `cmake --install`, it must play the
# same. Last, the fuzz targets run briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)

cmake --preset asan -DZELTA_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build --preset asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset asan -j "$jobs"

cmake --preset release -DZELTA_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build --preset release -j "$jobs"
smoke=$(mktemp -d)
printf 'wait 8\nplay Level_Pullover\nscreen\n' > "$smoke/script.txt"
build/release/app/zelta --fixed-step --data-dir "$smoke/data" --script "$smoke/script.txt" > "$smoke/out.txt"
if ! grep -q "MainSceneNew (active)" "$smoke/out.txt"; then
    echo "the release host did not reach the main scene:" >&2
    cat "$smoke/out.txt" >&2
    exit 1
fi
echo "release host: reached the main scene"
# The developer commands are not in a release host.
if ! grep -q "unknown command 'play'" "$smoke/out.txt" || grep -q "Level_Pullover (active)\|scenes:.*Level_Pullover" "$smoke/out.txt"; then
    echo "the release host knows the developer command play:" >&2
    cat "$smoke/out.txt" >&2
    exit 1
fi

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

# Each fuzz target a few seconds on its seed corpus, under ASan and UBSan. New inputs go to a
# scratch folder, so the checked-in corpus stays as it is; a crash stops the script.
cmake --preset fuzz -DZELTA_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build --preset fuzz -j "$jobs"
fuzz_scratch=$(mktemp -d)
for corpus in fuzz/corpus/*/; do
    name=$(basename "$corpus")
    mkdir -p "$fuzz_scratch/$name"
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ASAN_OPTIONS=detect_leaks=1 \
        "build/fuzz/fuzz/fuzz_$name" -max_total_time=5 -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$fuzz_scratch/$name-" "$fuzz_scratch/$name" "$corpus" 2> "$fuzz_scratch/$name.log" || {
        echo "fuzz_$name found a fault:" >&2
        tail -40 "$fuzz_scratch/$name.log" >&2
        exit 1
    }
    echo "fuzz_$name: $(grep -o 'Done [0-9]* runs' "$fuzz_scratch/$name.log")"
done
rm -rf "$fuzz_scratch"
