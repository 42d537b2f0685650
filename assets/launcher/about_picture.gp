# Source of About.jpg (make_pictures.sh runs it and converts the result):
# the decay demonstration as the simulation window shows it — the vessel with
# the gas leaving the small volume, and the count in the small volume against
# time beside the exponential curve.
set terminal pngcairo size 1090,600 font "DejaVu Sans,13" background rgb "#f4f8fb"
set output ARG1

N0 = 400.0
lambda = 0.12
seed = rand(20251215)

set multiplot

# Left: the vessel seen from above. Small volume on the left, large volume on
# the right, the partition with its hole between them.
set origin 0.0, 0.0
set size 0.5, 1.0
unset border; unset tics; unset key
set size ratio -1
set xrange [0:100]
set yrange [0:100]
wall = "fc rgb '#0b2f3d' fs solid 1.0 noborder"
set object 1 rect from 4,8 to 96,10 @wall
set object 2 rect from 4,90 to 96,92 @wall
set object 3 rect from 4,8 to 6,92 @wall
set object 4 rect from 94,8 to 96,92 @wall
set object 5 rect from 38,10 to 40,46 @wall
set object 6 rect from 38,54 to 40,90 @wall
set object 7 rect from 6,10 to 38,90 fc rgb "#fde2da" fs solid 1.0 noborder behind
set label 1 "малый объём" at 22,95 center
set label 2 "большой объём" at 67,95 center
set label 3 "Распад атомов" at 50,3 center font "DejaVu Sans,15"
inside_small(i) = 8 + 28 * rand(0)
inside_large(i) = 42 + 50 * rand(0)
inside_height(i) = 12 + 76 * rand(0)
set samples 180
plot '+' using (inside_small(0)):(inside_height(0)):(0.9) with circles fc rgb "#d9482b" fs solid 0.9 noborder, \
     '+' using (inside_large(0)):(inside_height(0)):(0.9) every 3 with circles fc rgb "#2b7bd9" fs solid 0.9 noborder

# Right: the count in the small volume against time.
unset object; unset label
set origin 0.5, 0.06
set size 0.48, 0.88
set size noratio
set border 3
set tics nomirror
set key top right spacing 1.6
set grid
set title "Число частиц в малом объёме"
set xlabel "время, с"
set ylabel "N"
set xrange [0:20]
set yrange [0:N0 * 1.05]
set samples 31
measured(t) = N0 * exp(-lambda * t) + sqrt(N0 * exp(-lambda * t)) * invnorm(rand(0))
plot N0 * exp(-lambda * x) with lines lw 3 lc rgb "#1f5f7a" title "N·e^{−λt}", \
     '+' using 1:(measured($1)) with linespoints pt 7 ps 0.8 lc rgb "#d9482b" title "измерение"

unset multiplot
