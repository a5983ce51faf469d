#!/usr/bin/env bash
# Installs what is missing, builds LedRix and starts it. Extra arguments go to the app.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/setup.sh"
BUILD="${LEDRIX_BUILD_DIR:-$ROOT/build/app}"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$ROOT}"
# Files compiled with a precompiled header are cached only with these.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
echo "== Configuring the application build in $BUILD"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLEDRIX_BUILD_TESTS=OFF
echo "== Building (the first build takes a few minutes)"
cmake --build "$BUILD" -j "${LEDRIX_JOBS:-$(nproc)}" --target ledrix
echo "== Starting $BUILD/src/app/ledrix"
exec "$BUILD/src/app/ledrix" "$@"
