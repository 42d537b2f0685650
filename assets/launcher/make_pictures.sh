#!/usr/bin/env bash
# Makes the launcher's pictures from their sources in this folder:
#   tesk_logo.svg   hand-written, used as it is (128 x 128);
#   tesk_logo.png   from tesk_logo.svg, drawn 128 x 128, for a launcher built without Qt SVG
#                   (the Windows build);
#   molbox.ico      from tesk_logo.png, at 128, 64, 48, 32 and 16 pixels: the Windows
#                   launcher's icon (its program file, its Start-menu entry, Apps and features);
#   phys_logo.gif   from phys_logo.svg, drawn 128 x 128 and converted by ImageMagick onto the
#                   launcher's background colour;
#   About.jpg       from about_screenshot.png, a screenshot of the decay demonstration
#                   (scripts/run.sh without a display leaves one in out/decay_screenshot.png),
#                   cut to the aspect 1.817 : 1 and scaled to 1090 x 600;
#   About_en.jpg    from about_screenshot_en.png, the same demonstration in English
#                   (MOLBOX_LANG=en scripts/run.sh without a display), made the same way;
#   theory_full.png from theory.html, laid out 760 pixels wide;
#   theory_full_en.png from theory_en.html, its English page, laid out the same way.
# render/ holds the small Qt program that draws the SVG and HTML sources; it is
# built in a temporary folder. Needs: cmake, Qt 6 (Gui, Svg), ImageMagick, fonts-dejavu.
set -euo pipefail
cd "$(dirname "$0")"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake -S render -B "$work/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work/build" >/dev/null
render="$work/build/render_picture"
export QT_QPA_PLATFORM=offscreen

"$render" tesk_logo.svg tesk_logo.png 128
/usr/bin/convert tesk_logo.png -define icon:auto-resize=128,64,48,32,16 molbox.ico
"$render" phys_logo.svg "$work/phys_logo.png" 128
/usr/bin/convert "$work/phys_logo.png" -background "#add8e6" -flatten phys_logo.gif

# The 1920 x 1080 screenshot (1.778 : 1) is a little too tall for 1.817 : 1:
# keep the full width and cut rows at the bottom.
for language in "" _en; do
  /usr/bin/convert "about_screenshot$language.png" -gravity north -crop 1920x1057+0+0 +repage \
    -resize 1090x600! -quality 92 "About$language.jpg"
done

"$render" theory.html theory_full.png 760
"$render" theory_en.html theory_full_en.png 760

/usr/bin/identify phys_logo.gif About.jpg About_en.jpg theory_full.png theory_full_en.png 2>/dev/null || true
