#!/usr/bin/env bash
# Installs what is missing, builds LedRix twice and runs every test in both:
#   build/test  Debug with AddressSanitizer, LeakSanitizer and UndefinedBehavior-
#               Sanitizer, compiled in unity batches;
#   build/opt   optimised without sanitizers, one file at a time, so a missing
#               include or a fault that only optimised code shows fails here.
# Warnings are errors in both. Extra arguments go to ctest, e.g. -R platform_dispatch.
#   --sanitizers-only   skip the optimised build
# LEDRIX_JOBS sets the number of parallel jobs (default: all cores).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
OPTIMISED=1
CTEST_ARGS=()
for a in "$@"; do
  case "$a" in
    --sanitizers-only) OPTIMISED=0 ;;
    *) CTEST_ARGS+=("$a") ;;
  esac
done

"$ROOT/scripts/setup.sh"
JOBS="${LEDRIX_JOBS:-$(nproc)}"
# Lets a fresh clone in another folder reuse the compiler cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$ROOT}"
SECONDS=0

build_and_test() { # <name> <build folder> <cmake arguments...>
  local name="$1" build="$2"
  shift 2
  echo "== Configuring the $name build in $build"
  cmake -S "$ROOT" -B "$build" -G Ninja -DLEDRIX_BUILD_TESTS=ON -DLEDRIX_WERROR=ON "$@"
  echo "== Building ($JOBS jobs; the first build takes several minutes, later ones reuse the cache)"
  cmake --build "$build" -j "$JOBS"
  echo "== Running the tests of the $name build"
  (cd "$build" && ctest --output-on-failure -j "$JOBS" ${CTEST_ARGS[@]+"${CTEST_ARGS[@]}"})
  echo "== $name build done after ${SECONDS}s"
}

build_and_test sanitizer "${LEDRIX_BUILD_DIR:-$ROOT/build/test}" \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
  -DLEDRIX_SANITIZE=ON -DCMAKE_UNITY_BUILD=ON
if ((OPTIMISED)); then
  build_and_test optimised "$ROOT/build/opt" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DLEDRIX_SANITIZE=OFF -DCMAKE_UNITY_BUILD=OFF
fi
