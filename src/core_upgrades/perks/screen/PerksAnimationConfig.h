// How the perks screen animates: the background's move and every animated scroll take
// _backgroundAnimationDuration seconds with _scrollEase, a connection line's fill takes
// _perkConnectionsAnimationDuration. Read from assets/configs/perks_animation.json; a value
// that is missing or of the wrong kind keeps its default and is logged. A value record.
#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/tween/Ease.h"

namespace brevok::CoreUpgrades::Perks {

class PerksAnimationConfig {
public:
    // Keys "backgroundAnimationDuration", "perkConnectionsAnimationDuration" (seconds, >= 0) and
    // "scrollEase" (an ease name such as "OutQuad"); unknown keys are logged and skipped.
    [[nodiscard]] static PerksAnimationConfig Load(const nlohmann::ordered_json& json,
                                                   const std::string& source);
    // The file under assetsRoot/configs; a missing or broken file is logged and gives the defaults.
    [[nodiscard]] static PerksAnimationConfig FromAssets(const std::filesystem::path& assetsRoot);

    [[nodiscard]] float BackgroundAnimationDuration() const { return _backgroundAnimationDuration; }
    [[nodiscard]] float PerkConnectionsAnimationDuration() const { return _perkConnectionsAnimationDuration; }
    [[nodiscard]] platform::Ease ScrollEase() const { return _scrollEase; }

    float _backgroundAnimationDuration = 0.35f;
    float _perkConnectionsAnimationDuration = 0.35f;
    platform::Ease _scrollEase = platform::Ease::OutQuad;
};

}  // namespace brevok::CoreUpgrades::Perks
