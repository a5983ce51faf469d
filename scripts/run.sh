#!/usr/bin/env bash
# Installs what is missing, builds LedRix and starts it. Extra arguments go to the app.
#
# With no cloud address configured (LEDRIX_DISPATCH_URL unset or empty) the
# application talks to the stand-in cloud and its demo store (README, "Trying
# it with the demo store"): standin_cloud is built too, started on a free
# loopback port, the cloud settings point at it, and it stops when the
# application quits. A configured address starts none.
#
# For the script's own test: LEDRIX_SKIP_BUILD=1 uses what is built in the
# build folder as it is, and LEDRIX_APP names the program started in place of
# the application.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${LEDRIX_BUILD_DIR:-$ROOT/build/app}"
STANDIN=0
[ -n "${LEDRIX_DISPATCH_URL:-}" ] || STANDIN=1

if [ "${LEDRIX_SKIP_BUILD:-0}" != 1 ]; then
  "$ROOT/scripts/setup.sh"
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$ROOT}"
  # Files compiled with a precompiled header are cached only with these.
  export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
  TARGETS=(ledrix)
  # The stand-in cloud is a test fixture: it is configured with the tests.
  ((STANDIN)) && TARGETS+=(standin_cloud)
  echo "== Configuring the application build in $BUILD"
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLEDRIX_BUILD_TESTS=$( ((STANDIN)) && echo ON || echo OFF)
  echo "== Building (the first build takes a few minutes)"
  cmake --build "$BUILD" -j "${LEDRIX_JOBS:-$(nproc)}" --target "${TARGETS[@]}"
fi

APP=("$BUILD/src/app/ledrix")
[ -n "${LEDRIX_APP:-}" ] && APP=("$LEDRIX_APP")

if ! ((STANDIN)); then
  echo "== Starting ${APP[0]} (cloud at $LEDRIX_DISPATCH_URL)"
  exec "${APP[@]}" "$@"
fi

CLOUD_LOG="$(mktemp)"
"$BUILD/tests/support/cloud/standin_cloud" >"$CLOUD_LOG" 2>&1 &
CLOUD_PID=$!
stop_cloud() {
  kill "$CLOUD_PID" 2>/dev/null || true
  wait "$CLOUD_PID" 2>/dev/null || true
  rm -f "$CLOUD_LOG"
}
trap stop_cloud EXIT
trap 'exit 130' INT TERM

URL=""
for _ in $(seq 1 100); do
  URL="$(sed -n 's/^stand-in cloud at //p' "$CLOUD_LOG")"
  [ -n "$URL" ] && break
  kill -0 "$CLOUD_PID" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$URL" ]; then
  echo "the stand-in cloud did not start:" >&2
  cat "$CLOUD_LOG" >&2
  exit 1
fi
export LEDRIX_DISPATCH_URL="$URL" LEDRIX_SERVICE_URL="$URL" LEDRIX_STORE_API_URL="$URL" \
  LEDRIX_IMAGE_URL="$URL" LEDRIX_REGISTER_URL="$URL"
echo "== No cloud address configured: the stand-in cloud serves the demo store at $URL"
sed -n 's/^demo store /== Demo store: /p' "$CLOUD_LOG"
echo "== Starting ${APP[0]}"
status=0
"${APP[@]}" "$@" || status=$?
exit "$status"
