#pragma once

#include "KineticTheory.h"
#include "Vessel.h"

#include <cstddef>
#include <cstdint>

// The width of the hole as the frame step lets discs through, measured: single
// discs are sent at the partition, each alone in the vessel, and followed
// with the program's own frame step until they are through or back.
//
// A disc is aimed at a point of the line where its bounding square first
// touches the partition's inner face, uniformly along the hole and a margin
// beyond each end, with a velocity drawn from the law and counted with the
// weight of its speed towards the partition (the outward flux). It starts
// a random part of a frame's step in front of that line, so that the frame at
// which it meets the faces falls anywhere in its step. The passing width is
// the span of the aim times the flux-weighted share of the discs that get
// through: the width of hole that an outward flux of this law passes.
struct PassageWidth {
    double width = 0;          // pixels
    double standardError = 0;  // pixels
    std::size_t launches = 0;
    std::size_t undecided = 0;  // neither through nor back after the longest follow
};

PassageWidth measurePassageWidth(const Vessel& vessel, float radius, float maxSpeed,
                                 Velocities velocities, std::size_t launches,
                                 std::uint32_t seed);
