#include "TelegraphSide.h"

int signalSide(float centreX, float centreLine, int lastSide)
{
    const float wholeX = static_cast<float>(static_cast<int>(centreX));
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
