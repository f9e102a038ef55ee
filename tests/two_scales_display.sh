#!/usr/bin/env bash
# Runs a command on a display of its own: a screen at scale 1 (1280 x 1024)
# beside one at scale 2 (2560 x 2048 pixels, 1280 x 1024 at its scale), two
# monitors of one Xvfb screen, so that a test can move a window from one
# scale to the other.
set -euo pipefail
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 3840x2048x24 -nolisten tcp -noreset 3>"$display_file" &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null; rm -f "$display_file"' EXIT
for _ in $(seq 100); do
  [ -s "$display_file" ] && break
  sleep 0.1
done
[ -s "$display_file" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(cat "$display_file")"
# The left monitor takes the screen's output, so no monitor spans both.
xrandr --setmonitor single 1280/338x1024/270+0+0 screen >/dev/null
xrandr --setmonitor twice 2560/676x2048/541+1280+0 none >/dev/null
QT_SCREEN_SCALE_FACTORS="single=1;twice=2" "$@"
