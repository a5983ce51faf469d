#!/usr/bin/env bash
# Builds the benchmarks optimised and runs each one on its own. A benchmark
# that fails is reported and the others still run; the exit status says
# whether any failed. Extra arguments go to every benchmark.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/setup.sh"
BUILD="${LEDRIX_BUILD_DIR:-$ROOT/build/bench}"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$ROOT}"
# Files compiled with a precompiled header are cached only with these.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
echo "== Configuring the benchmarks in $BUILD"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DLEDRIX_BUILD_TESTS=OFF -DLEDRIX_BUILD_BENCH=ON
echo "== Building"
cmake --build "$BUILD" -j "${LEDRIX_JOBS:-$(nproc)}"
failed=()
for b in "$BUILD"/bench/*/bench_*; do
  if [ -f "$b" ] && [ -x "$b" ]; then
    echo "== $(basename "$b")"
    status=0
    "$b" "$@" || status=$?
    if [ "$status" -ne 0 ]; then
      echo "!! $(basename "$b") failed with exit status $status"
      failed+=("$(basename "$b")")
    fi
  fi
done
if ((${#failed[@]})); then
  echo "Failed benchmarks: ${failed[*]}"
  exit 1
fi
echo "Every benchmark ran."
