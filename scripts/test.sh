#!/usr/bin/env bash
# Installs what is missing, builds LedRix with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test. Extra arguments go to ctest
# (for example -R platform_dispatch).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/setup.sh"
BUILD="${LEDRIX_BUILD_DIR:-$ROOT/build/test}"
JOBS="${LEDRIX_JOBS:-$(nproc)}"
# Lets a fresh clone in another folder reuse the compiler cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$ROOT}"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DLEDRIX_SANITIZE=ON -DLEDRIX_BUILD_TESTS=ON -DCMAKE_UNITY_BUILD=ON \
  -DCMAKE_CXX_FLAGS="-O1 -g1" >/dev/null
cmake --build "$BUILD" -j "$JOBS"
cd "$BUILD"
ctest --output-on-failure -j "$JOBS" "$@"
