// Contact detection over plain columns: for each fighter, the first enemy in row (spawn) order whose
// circle it overlaps strictly. The all-pairs scan is the reference; the grid gives the same answer.
// Row ranges [begin, end) let batches run on any thread: each writes only its own rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include <glm/vec2.hpp>

#include "app/types/PlayerType.h"

namespace brevok::Gameplays {

struct CollisionInput {
    std::span<const app::PlayerType> Owners;
    std::span<const glm::vec2> Positions;
    std::span<const float> Radii;
    // Empty without amounts.
    std::span<const int> InAmounts;
};

struct CollisionOutput {
    std::span<std::uint8_t> Collisions;
    std::span<app::PlayerType> Killers;
    // Empty without amounts.
    std::span<int> OutAmounts;
};

namespace FighterCollisionKernels {

inline constexpr std::size_t NoContact = static_cast<std::size_t>(-1);

inline bool Overlaps(const CollisionInput& in, std::size_t i, std::size_t j) {
    const glm::vec2 d = in.Positions[i] - in.Positions[j];
    const float reach = in.Radii[i] + in.Radii[j];
    return d.x * d.x + d.y * d.y < reach * reach;
}

inline void Write(const CollisionInput& in, const CollisionOutput& out, std::size_t i, std::size_t j) {
    // Without a branch on the contact: in a crowd contacts come and go unpredictably.
    const bool hit = j != NoContact;
    const std::size_t other = hit ? j : i;
    out.Collisions[i] = hit ? 1 : 0;
    out.Killers[i] = hit ? in.Owners[other] : app::PlayerType::Neutral;
    if (!out.OutAmounts.empty()) {
        out.OutAmounts[i] = hit ? in.InAmounts[i] - in.InAmounts[other] : 0;
    }
}

// The reference: every other fighter, in order.
inline void AllPairs(const CollisionInput& in, const CollisionOutput& out, std::size_t begin,
                     std::size_t end) {
    const std::size_t count = in.Owners.size();
    for (std::size_t i = begin; i < end; ++i) {
        std::size_t first = NoContact;
        for (std::size_t j = 0; j < count; ++j) {
            if (j != i && in.Owners[j] != in.Owners[i] && Overlaps(in, i, j)) {
                first = j;
                break;
            }
        }
        Write(in, out, i, first);
    }
}

}  // namespace FighterCollisionKernels
}  // namespace brevok::Gameplays
