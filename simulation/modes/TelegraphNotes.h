#pragma once

#include "Language.h"
#include "TelegraphBox.h"

#include <string>

// What the telegraph's window says under its plot: which half each level of
// the signal stands for, and, where the tracked disc cannot change halves,
// why the signal stays where it is.

// The tracked disc cannot pass the partition: there is no hole, or the hole
// is no wider than the disc (its centre must stay a radius from both ends).
enum class Passage { Open, Closed, NarrowerThanDisc };
Passage telegraphPassage(const TelegraphBox& box, float particleRadius);

// "+1: левая половина, −1: правая половина".
std::string telegraphSidesNote(Language language);
// Why the signal stays where it is; empty while the passage is open.
std::string telegraphPassageNote(Passage passage, Language language);
