#pragma once

#include "Vessel.h"

#include <SFML/System/Vector2.hpp>

// What a run measures about the flow through the hole, besides the count:
// where a centre stands against the partition, and whether it lies in the
// interior of the small volume, far from its walls and from the hole, where
// the density of the gas is taken. Lengths are pixels.
class PartitionGauge {
public:
    // How far the interior keeps from the small volume's side lines: the
    // faces (2t) and this much more; from the partition, more again, so that
    // the gas missing in front of the hole does not thin the interior.
    static constexpr double sideClearance = 20;
    static constexpr double partitionClearance = 80;

    explicit PartitionGauge(const Vessel& vessel);

    // The distance of a centre from the partition line, along the partition's
    // normal into the small volume: positive on the small volume's side.
    float depth(sf::Vector2f centre) const;
    // Whether a centre lies across the hole from the small volume to the
    // large one (within a wall's thickness of either end), where a crossing
    // of the partition line is a passage through the hole.
    bool facesHole(sf::Vector2f centre) const;
    bool inInterior(sf::Vector2f centre) const;
    double interiorArea() const { return interiorArea_; }

private:
    float partitionSum_;  // x + y on the partition line
    float holeDifferenceMin_, holeDifferenceMax_;  // x - y at the ends of the hole, widened
    Vessel::Region interior_;
    double interiorArea_;
};
