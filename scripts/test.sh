#!/usr/bin/env bash
# Installs what is missing, builds LedRix twice and runs every test in both:
#   build/test  Debug with AddressSanitizer, LeakSanitizer and UndefinedBehavior-
#               Sanitizer, compiled in unity batches;
#   build/opt   optimised without sanitizers, one file at a time, so a missing
#               include or a fault that only optimised code shows fails here.
# Warnings are errors in both. Extra arguments go to ctest, e.g. -R platform_dispatch.
#   --sanitizers-only   skip the optimised build
#   --tsan              instead, build the threaded test programs (dispatch, core, api)
#                       with ThreadSanitizer in build/tsan and run them (or what the
#                       ctest arguments pick)
# LEDRIX_JOBS sets the number of parallel jobs (default: all cores).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
OPTIMISED=1
TSAN=0
CTEST_ARGS=()
for a in "$@"; do
  case "$a" in
    --sanitizers-only) OPTIMISED=0 ;;
    --tsan) TSAN=1 ;;
    *) CTEST_ARGS+=("$a") ;;
  esac
done

"$ROOT/scripts/setup.sh"
JOBS="${LEDRIX_JOBS:-$(nproc)}"
# Lets a fresh clone in another folder reuse the compiler cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$ROOT}"
# Files compiled with a precompiled header are cached only with these.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
SECONDS=0

build_and_test() { # <name> <build folder> <cmake arguments...>
  local name="$1" build="$2"
  shift 2
  echo "== Configuring the $name build in $build"
  cmake -S "$ROOT" -B "$build" -G Ninja -DLEDRIX_BUILD_TESTS=ON -DLEDRIX_WERROR=ON -DLEDRIX_SHARED_LIBS=ON "$@"
  echo "== Building ($JOBS jobs; the first build takes several minutes, later ones reuse the cache)"
  cmake --build "$build" -j "$JOBS"
  echo "== Running the tests of the $name build"
  (cd "$build" && ctest --output-on-failure -j "$JOBS" ${CTEST_ARGS[@]+"${CTEST_ARGS[@]}"})
  echo "== $name build done after ${SECONDS}s"
}

if ((TSAN)); then
  TSAN_TESTS=(platform_dispatch core core_screens api api_facade)
  ((${#CTEST_ARGS[@]})) || CTEST_ARGS=(-R "^($(IFS='|'; echo "${TSAN_TESTS[*]}"))\$")
  BUILD="$ROOT/build/tsan"
  echo "== Configuring the ThreadSanitizer build in $BUILD"
  # No -Werror here: GCC sees false maybe-uninitialized paths in code instrumented
  # for threads; the other two builds hold the warnings.
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DLEDRIX_BUILD_TESTS=ON -DLEDRIX_WERROR=OFF -DLEDRIX_SHARED_LIBS=ON \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DLEDRIX_SANITIZE=OFF -DCMAKE_UNITY_BUILD=ON \
    -DCMAKE_CXX_FLAGS="-fsanitize=thread" -DCMAKE_C_FLAGS="-fsanitize=thread" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=thread"
  echo "== Building the threaded test programs ($JOBS jobs)"
  cmake --build "$BUILD" -j "$JOBS" --target "${TSAN_TESTS[@]/#/test_}"
  # Qt, glib and OpenSSL are not instrumented: only our own code's accesses are checked.
  # QProcess starts programs with vfork, which would otherwise stop the test program.
  export TSAN_OPTIONS="${TSAN_OPTIONS:-ignore_noninstrumented_modules=1 die_after_fork=0 second_deadlock_stack=1 history_size=4 suppressions=$ROOT/tests/support/tsan.supp}"
  echo "== Running the tests of the ThreadSanitizer build"
  (cd "$BUILD" && ctest --output-on-failure -j "$JOBS" "${CTEST_ARGS[@]}")
  echo "== ThreadSanitizer build done after ${SECONDS}s"
  exit
fi

build_and_test sanitizer "${LEDRIX_BUILD_DIR:-$ROOT/build/test}" \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
  -DLEDRIX_SANITIZE=ON -DCMAKE_UNITY_BUILD=ON
if ((OPTIMISED)); then
  build_and_test optimised "$ROOT/build/opt" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DLEDRIX_SANITIZE=OFF -DCMAKE_UNITY_BUILD=OFF
fi
