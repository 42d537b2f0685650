/*
 * Instantiates the decay animation explicitly, so that the template bodies are compiled here.
 */
#include "AtomDecayAnimation.h"

#include "GasAnimation.inl"

template class GasAnimation<DecayDemonstration>;
