// The fighter layouts the collision benchmarks time and the collision tests check, so a test covers
// exactly the scenes the figures come from. Every fighter is 0.2 wide (the default fighter's radius)
// and carries 1 to 5 units.
#pragma once

#include <cmath>
#include <cstddef>
#include <random>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "app/types/PlayerType.h"

namespace battle_testing {

enum class CollisionLayout {
    // Two owners on a lattice of unit spacing: no contact at all, and most of a fine grid's cells empty.
    Sparse,
    // Four owners in a small square, each fighter anywhere in it whatever its row: dense contacts,
    // and the worst order for a search in rows.
    Crowded,
    // The crowd as a battle makes it: every 16 rows are one send of one owner, close together.
    Waves,
};

inline constexpr CollisionLayout CollisionLayouts[] = {CollisionLayout::Sparse, CollisionLayout::Crowded,
                                                       CollisionLayout::Waves};

inline std::string_view NameOf(CollisionLayout layout) {
    switch (layout) {
        case CollisionLayout::Sparse:
            return "sparse";
        case CollisionLayout::Crowded:
            return "crowded";
        case CollisionLayout::Waves:
            return "waves";
    }
    return "?";
}

struct CollisionScene {
    static constexpr float Radius = 0.2f;

    CollisionScene(std::size_t count, CollisionLayout layout) {
        std::mt19937 random(5);
        const float side = std::sqrt(static_cast<float>(count));
        std::uniform_real_distribution<float> coordinate(0.0f, side * 0.6f);
        std::uniform_real_distribution<float> spread(-1.2f, 1.2f);
        const std::size_t columns = static_cast<std::size_t>(side) + 1;
        glm::vec2 wave{0.0f, 0.0f};
        for (std::size_t i = 0; i < count; ++i) {
            switch (layout) {
                case CollisionLayout::Sparse:
                    Owners.push_back(static_cast<app::PlayerType>(1 + i % 2));
                    Positions.push_back({static_cast<float>(i % columns), static_cast<float>(i / columns)});
                    break;
                case CollisionLayout::Crowded:
                    Owners.push_back(static_cast<app::PlayerType>(1 + i % 4));
                    Positions.push_back({coordinate(random), coordinate(random)});
                    break;
                case CollisionLayout::Waves: {
                    constexpr std::size_t WaveSize = 16;
                    if (i % WaveSize == 0) {
                        wave = {coordinate(random), coordinate(random)};
                    }
                    Owners.push_back(static_cast<app::PlayerType>(1 + i / WaveSize % 4));
                    Positions.push_back(wave + glm::vec2{spread(random), spread(random)});
                    break;
                }
            }
            Radii.push_back(Radius);
            Amounts.push_back(1 + static_cast<int>(i % 5));
        }
    }

    std::vector<app::PlayerType> Owners;
    std::vector<glm::vec2> Positions;
    std::vector<float> Radii;
    std::vector<int> Amounts;
};

}  // namespace battle_testing
