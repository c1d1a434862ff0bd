#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "engine/core/Vector3.h"

namespace engine {

class Vehicle;

// The ground a bus covers, seen from above: one oriented rectangle per body
// part (a rigid bus has one; a bus in two halves may give one per half).
// Traffic treats the bus by this outline, so a bus standing across a lane
// with only its nose in it is still in the way.
class BusFootprint {
public:
    static constexpr std::size_t kMaxParts = 2;

    struct Part {
        Vector3 centre;   // on the ground plane (y ignored)
        Vector3 forward;  // unit, on the ground plane
        float halfLength = 0;
        float halfWidth = 0;

        Vector3 right() const { return {forward.z, 0, -forward.x}; }
        // Half the part's extent along a flat unit axis.
        float Reach(Vector3 axis) const;
        // Whether the part, grown by `margin` all round, overlaps the other.
        bool Overlaps(const Part& other, float margin = 0) const;
        // Points round the outline no farther than `spacing` apart, corners
        // included; returns how many were written (at most out.size()).
        std::size_t Outline(float spacing, std::span<Vector3> out) const;
    };

    static BusFootprint Of(const Vehicle& bus);

    std::span<const Part> parts() const { return {parts_.data(), count_}; }
    void Add(const Part& part);
    // The radius round `centre` of part 0 that holds every part.
    float Radius() const;

private:
    std::array<Part, kMaxParts> parts_{};
    std::size_t count_ = 0;
};

}  // namespace engine
