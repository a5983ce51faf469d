#!/usr/bin/env bash
# Runs clang-tidy (the narrow checks of .clang-tidy) on the C++ files changed
# since a base revision (default: origin/main if present, else HEAD), using the
# compile commands of build/tidy (one file at a time, no precompiled headers:
# clang cannot read GCC's).
#   ./scripts/tidy.sh              changed files against the base
#   ./scripts/tidy.sh --base REV   another base
#   ./scripts/tidy.sh --format     also show clang-format's changes to those files' changed lines
#   ./scripts/tidy.sh FILE...      just these files
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
BASE=""
FORMAT=0
files=()
while (($#)); do
  case "$1" in
    --base) BASE="$2"; shift 2 ;;
    --format) FORMAT=1; shift ;;
    *) files+=("$1"); shift ;;
  esac
done

need=()
command -v clang-tidy >/dev/null || need+=(clang-tidy)
command -v clang-format >/dev/null || need+=(clang-format)
if ((${#need[@]})); then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "== Installing ${need[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${need[@]}"
fi

if [ -z "$BASE" ]; then
  if git rev-parse -q --verify origin/main >/dev/null; then BASE=origin/main; else BASE=HEAD; fi
fi
if ((${#files[@]} == 0)); then
  mapfile -t files < <( { git diff --name-only --diff-filter=ACMR "$BASE" -- '*.cpp' '*.h';
                          git ls-files --others --exclude-standard -- '*.cpp' '*.h'; } | sort -u)
fi
if ((${#files[@]} == 0)); then
  echo "No changed C++ files against $BASE."
  exit 0
fi

BUILD="${LEDRIX_TIDY_BUILD_DIR:-$ROOT/build/tidy}"
if [ ! -f "$BUILD/compile_commands.json" ]; then
  echo "== Configuring $BUILD for its compile commands"
  "$ROOT/scripts/setup.sh"
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLEDRIX_BUILD_TESTS=ON \
    -DCMAKE_UNITY_BUILD=OFF -DLEDRIX_PRECOMPILED_HEADERS=OFF
fi
# Generated headers (moc, resources) must exist for clang-tidy to parse.
cmake --build "$BUILD" --target ledrix_logic_autogen ledrix_gui_autogen >/dev/null 2>&1 || true

status=0
for f in "${files[@]}"; do
  [ -f "$f" ] || continue
  case "$f" in *.cpp)
    echo "== clang-tidy $f"
    clang-tidy -p "$BUILD" --quiet "$f" 2>/dev/null || status=1 ;;
  esac
  if ((FORMAT)); then
    git diff -U0 "$BASE" -- "$f" | clang-format-diff -p1 -style=file 2>/dev/null || true
  fi
done
exit $status
