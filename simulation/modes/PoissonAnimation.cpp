/*
 * Explicitly instantiates the gas animation for the arrivals, so its members are compiled here.
 */
#include "PoissonAnimation.h"

#include "GasAnimation.inl"

template class GasAnimation<ArrivalDemonstration>;
