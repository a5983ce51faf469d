#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/<name>/) with clang's libFuzzer, ASan and UBSan,
# and runs each for a bounded time.
#
#   ./scripts/fuzz.sh [seconds] [name...]    # default: 60 seconds, every target
#
# The growing corpus stays in build/fuzz/corpus/<name>. An input that fails is
# copied to fuzz/<name>/regressions/, where the target's GoogleTest replays it on
# every ctest run: fix the fault, then commit the input with the fix.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SECONDS_EACH="${1:-60}"
shift || true
if ! [[ "$SECONDS_EACH" =~ ^[0-9]+$ ]] || [ "$SECONDS_EACH" -lt 1 ]; then
  echo "usage: $0 [seconds] [name...]" >&2
  exit 2
fi

"$ROOT/scripts/setup.sh"

# clang and its libFuzzer runtime, only for those who fuzz.
FUZZ_PACKAGES=(clang libclang-rt-dev)
missing=()
for p in "${FUZZ_PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

BUILD="${LEDRIX_FUZZ_BUILD_DIR:-$ROOT/build/fuzz}"
JOBS="${LEDRIX_JOBS:-$(nproc)}"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$ROOT}"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DLEDRIX_SANITIZE=ON -DLEDRIX_BUILD_TESTS=OFF -DLEDRIX_BUILD_FUZZ=ON \
  -DCMAKE_C_FLAGS="-O1 -g -fsanitize=fuzzer-no-link" \
  -DCMAKE_CXX_FLAGS="-O1 -g -fsanitize=fuzzer-no-link" >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target ledrix_fuzz_all

names=("$@")
if ((${#names[@]} == 0)); then
  for exe in "$BUILD"/fuzz-bin/fuzz_*; do
    [ -x "$exe" ] && names+=("${exe##*/fuzz_}")
  done
fi

failed=()
for name in "${names[@]}"; do
  exe="$BUILD/fuzz-bin/fuzz_$name"
  if [ ! -x "$exe" ]; then
    echo "no fuzz target named $name" >&2
    failed+=("$name")
    continue
  fi
  corpus="$BUILD/corpus/$name"
  crashes="$BUILD/crashes/$name"
  mkdir -p "$corpus" "$crashes" "$BUILD/logs"
  rm -f "$crashes"/*
  args=(-max_total_time="$SECONDS_EACH" -timeout=10 -artifact_prefix="$crashes/" -print_final_stats=1)
  [ -f "$ROOT/fuzz/$name/$name.dict" ] && args+=(-dict="$ROOT/fuzz/$name/$name.dict")
  seeds=()
  for d in "$ROOT/fuzz/$name/seeds" "$ROOT/fuzz/$name/regressions"; do
    [ -d "$d" ] && seeds+=("$d")
  done
  log="$BUILD/logs/$name.log"
  echo "fuzz_$name: ${SECONDS_EACH}s (log: $log)"
  if "$exe" "${args[@]}" "$corpus" "${seeds[@]}" >"$log" 2>&1; then
    grep -E "^stat::number_of_executed_units|^Done" "$log" | sed 's/^/  /' || true
  else
    failed+=("$name")
    mkdir -p "$ROOT/fuzz/$name/regressions"
    kept=0
    for f in "$crashes"/*; do
      [ -f "$f" ] || continue
      cp "$f" "$ROOT/fuzz/$name/regressions/"
      echo "  kept fuzz/$name/regressions/${f##*/}"
      kept=$((kept + 1))
    done
    grep -E "fuzz check failed|ERROR: |SUMMARY: " "$log" | head -5 | sed 's/^/  /' || true
    ((kept)) || echo "  failed without an input to keep; see the log"
  fi
done

if ((${#failed[@]})); then
  echo "Failed: ${failed[*]}"
  exit 1
fi
echo "Every fuzz target ran ${SECONDS_EACH}s without a failure."
