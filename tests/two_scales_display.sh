#!/usr/bin/env bash
# Runs a command on a display of its own: a screen at scale 1 (1280 x 1024)
# beside one at scale 2 (2560 x 2048 pixels, 1280 x 1024 at its scale), two
# monitors of one Xvfb screen, so that a test can move a window from one
# scale to the other.
set -euo pipefail
source "$(dirname "$0")/../scripts/xvfb-display"
ferlo_start_xvfb 3840x2048x24
trap ferlo_stop_xvfb EXIT
# The left monitor takes the screen's output, so no monitor spans both.
xrandr --setmonitor single 1280/338x1024/270+0+0 screen >/dev/null
xrandr --setmonitor twice 2560/676x2048/541+1280+0 none >/dev/null
QT_SCREEN_SCALE_FACTORS="single=1;twice=2" "$@"
