#pragma once

// The gas's two velocity laws and their moments. Lengths are pixels, speeds
// pixels per frame. Derivations: docs/physics.md, "Formulas of the code".

// The start's law (components uniform in [-v, v]; walls alone keep it,
// turned faces only swap the components) and the Maxwell law with the same
// energy, to which collisions relax it.
enum class Velocities { SquareStart, Relaxed };

// Mean square speed of the start's law: 2 v^2 / 3, which the Maxwell law
// it relaxes to keeps.
double squareStartMeanSquareSpeed(double maxSpeed);
// Mean speed <|v|> of the start's law: v (sqrt 2 + ln(1 + sqrt 2)) / 3,
// about 0.765 v.
double squareStartMeanSpeed(double maxSpeed);
// Mean speed of the two-dimensional Maxwell (Rayleigh) law of the same mean
// square speed: v sqrt(pi / 6), about 0.724 v.
double relaxedMeanSpeed(double maxSpeed);
// Mean speed of the Rayleigh law with this mean square speed.
double rayleighMeanSpeed(double meanSquareSpeed);

// The mean outward normal speed through a hole: <|v|> / pi for isotropic
// velocities; v / (3 sqrt 2) for the start's law through the partition
// turned by 45 degrees.
double isotropicOutwardSpeed(double meanSpeed);
double squareStartDiagonalOutwardSpeed(double maxSpeed);
// The speed with which a gas of this law crosses the partition, per unit
// of density and of hole width.
double partitionOutwardSpeed(double maxSpeed, Velocities velocities);
