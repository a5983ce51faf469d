#!/usr/bin/env bash
# Installs what is missing, builds LedRix and starts it. Extra arguments go to the app.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/setup.sh"
BUILD="${LEDRIX_BUILD_DIR:-$ROOT/build/app}"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLEDRIX_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD" --target ledrix
exec "$BUILD/src/app/ledrix" "$@"
