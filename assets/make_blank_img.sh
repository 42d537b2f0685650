#!/usr/bin/env bash
# Makes blank_img.png: the plain white 720 x 480 picture the plot area shows until gnuplot has drawn.
set -euo pipefail
cd "$(dirname "$0")"
/usr/bin/convert -size 720x480 xc:white -define png:color-type=2 PNG24:blank_img.png
