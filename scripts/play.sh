#!/usr/bin/env bash
# Builds the game host and starts it; every argument is passed on to `zelta`.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/deps.sh" >&2
cmake -S "$root" --preset release >/dev/null
# The build's progress goes to stderr: the first build takes several minutes.
echo "building the game host (build/release) ..." >&2
cmake --build "$root/build/release" --target zelta -j "$(nproc)" >&2
exec "$root/build/release/app/zelta" "$@"
