#!/usr/bin/env bash
# ./scripts/run.sh without a cloud address starts the stand-in cloud, points the
# application at it and stops it when the application quits; with a configured
# address it starts none. The application is replaced by a probe that reports
# the address it was given and whether something listens there.
#   run_command_test.sh <checkout> <build folder with standin_cloud>
set -euo pipefail
ROOT="$1"
BUILD="$2"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
cat >"$WORK/probe" <<'PROBE'
#!/usr/bin/env bash
echo "dispatch=${LEDRIX_DISPATCH_URL:-}"
case "${LEDRIX_DISPATCH_URL:-}" in
  http://127.0.0.1:*)
    port="${LEDRIX_DISPATCH_URL#http://127.0.0.1:}"
    port="${port%/}"
    if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then echo "listening=$port"; fi ;;
esac
PROBE
chmod +x "$WORK/probe"
fail() { echo "FAIL: $*" >&2; exit 1; }

# No address: a stand-in on a loopback port, serving while the application runs.
env -u LEDRIX_DISPATCH_URL LEDRIX_SKIP_BUILD=1 LEDRIX_BUILD_DIR="$BUILD" LEDRIX_APP="$WORK/probe" \
  "$ROOT/scripts/run.sh" >"$WORK/out" 2>&1 || fail "run.sh failed: $(cat "$WORK/out")"
port="$(sed -n 's/^listening=//p' "$WORK/out")"
[ -n "$port" ] || fail "nothing listened at the address the application got: $(cat "$WORK/out")"
grep -q "^dispatch=http://127.0.0.1:$port/\$" "$WORK/out" || fail "unexpected address: $(cat "$WORK/out")"
grep -q "Demo store: " "$WORK/out" || fail "the demo credentials were not shown: $(cat "$WORK/out")"
# Stopped with the application.
for _ in $(seq 1 50); do
  (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null || break
  sleep 0.1
done
if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then fail "the stand-in still listens on $port after the application quit"; fi

# A configured address: the application gets it, and no stand-in starts.
LEDRIX_DISPATCH_URL="https://cloud.example.com/" LEDRIX_SKIP_BUILD=1 LEDRIX_BUILD_DIR="$BUILD" \
  LEDRIX_APP="$WORK/probe" "$ROOT/scripts/run.sh" >"$WORK/out2" 2>&1 || fail "run.sh failed: $(cat "$WORK/out2")"
grep -q '^dispatch=https://cloud.example.com/$' "$WORK/out2" || fail "the configured address was not kept: $(cat "$WORK/out2")"
if grep -q "stand-in" "$WORK/out2"; then fail "a stand-in started although an address was configured: $(cat "$WORK/out2")"; fi
echo "run command: OK"
