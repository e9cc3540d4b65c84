#!/bin/sh
# run_xvfb.sh COMMAND [ARG]...: runs COMMAND against a private Xvfb server (with GLX).
# The server picks a free display number itself (-displayfd), so tests that run at the same
# time never race for one, as "xvfb-run -a" can. -noreset: an X server resets when its last
# client disconnects and refuses connections meanwhile, so a test that probes the display and
# then opens it again would otherwise find it gone now and then.
#
# A test that opens several windows runs its whole script under one call, and the calls inside it
# reuse that server: CT_XVFB_DISPLAY marks the display as this test's own, and only while DISPLAY
# still names it, so a command given another display never lands on this one. Each window starts
# from what a fresh server offers (clap-host gui puts the pointer and the focus back).
if [ -n "${CT_XVFB_DISPLAY:-}" ] && [ "$CT_XVFB_DISPLAY" = "${DISPLAY:-}" ]; then
  exec "$@"
fi
command -v Xvfb >/dev/null 2>&1 || { echo "run_xvfb.sh: Xvfb is not installed" >&2; exit 1; }
tmp=$(mktemp -d) || exit 1
Xvfb -displayfd 3 -screen 0 1600x1200x24 +extension GLX -nolisten tcp -noreset 3>"$tmp/display" \
  >"$tmp/log" 2>&1 &
pid=$!
cleanup() {
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT INT TERM
n=0
# The number is written, with a newline, once the server accepts connections.
while ! grep -q '^[0-9][0-9]*$' "$tmp/display" 2>/dev/null; do
  n=$((n + 1))
  # Up to 30 s: a machine running the whole test suite in parallel can be slow to start it.
  if [ "$n" -gt 600 ] || ! kill -0 "$pid" 2>/dev/null; then
    echo "run_xvfb.sh: Xvfb did not start:" >&2
    cat "$tmp/log" >&2
    exit 1
  fi
  sleep 0.05
done
DISPLAY=":$(head -n 1 "$tmp/display")"
CT_XVFB_DISPLAY=$DISPLAY
export DISPLAY CT_XVFB_DISPLAY
unset XAUTHORITY
"$@"
rc=$?
exit $rc
