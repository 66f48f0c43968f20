// How a rebirth ghost looks and how far its flight bends: the ghost sprite and its size, the trail,
// the arrival particles (how many, how long, and in which colour; the coloured ones take the owner's
// colour) and the range the arc's height factor is drawn from. Content values, loaded from
// configs/skills/RebornAfterDieFXConfig.json with documented defaults. Immutable after loading.
#pragma once

#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

#include "platform/render/Color.h"

namespace brevok::Skills {

struct RebornAfterDieFXConfig {
    // An image path under the assets folder.
    std::string SpritePath = "images/skills/ghost.png";
    // The ghost's height in world units at a fighter scale of 1 (the width follows the image).
    float SpriteSize = 0.7f;
    float TrailWidth = 0.22f;
    // Seconds a trail point lives.
    float TrailTime = 0.35f;
    platform::Color TrailColor{255, 255, 255, 150};
    int ArrivalParticles = 10;
    int ArrivalColoredParticles = 8;
    // Seconds the arrival effect plays; the ghost's view returns to its pool after it.
    float ArrivalDuration = 0.6f;
    platform::Color ArrivalColor{255, 255, 255, 220};
    // x the minimum, y the maximum arc height factor (a fraction of the flight's length).
    glm::vec2 ArcHeightFactorRange{0.15f, 0.35f};

    // Reads a record: each bad or unknown key is warned about with source and keeps its default.
    [[nodiscard]] static RebornAfterDieFXConfig Load(const nlohmann::json& record, std::string_view source);
    // Reads the file at path: the defaults when it does not exist, the defaults with an error when it
    // cannot be read or parsed.
    [[nodiscard]] static RebornAfterDieFXConfig Load(const std::string& path);
};

}  // namespace brevok::Skills
