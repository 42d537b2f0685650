#include "TelegraphSide.h"

#include <cmath>

int signalSide(float centreX, float centreLine, int lastSide)
{
    // Truncated in floating point: a particle that has flown beyond any
    // integer, or to infinity or NaN, has a whole x too (NaN keeps the side).
    const float wholeX = std::trunc(centreX);
    if (wholeX > centreLine)
        return rightSide;
    if (wholeX < centreLine)
        return leftSide;
    return lastSide;
}

int startSide(float centreX, float centreLine)
{
    return centreX > centreLine ? rightSide : leftSide;
}
