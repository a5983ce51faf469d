#!/usr/bin/env bash
# Builds the benchmarks optimised and runs them.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/setup.sh"
BUILD="${LEDRIX_BUILD_DIR:-$ROOT/build/bench}"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DLEDRIX_BUILD_TESTS=OFF -DLEDRIX_BUILD_BENCH=ON >/dev/null
cmake --build "$BUILD"
for b in "$BUILD"/bench/*/bench_*; do
  if [ -f "$b" ] && [ -x "$b" ]; then "$b" "$@"; fi
done
