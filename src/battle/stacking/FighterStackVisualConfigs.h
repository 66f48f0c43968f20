// How each stack type looks: a scale multiplier and a brightness change per type. Filled from the
// balance sheet's "stacks" page; the look service reads it when it is created.
#pragma once

#include <utility>
#include <vector>

#include "battle/stacking/EFighterStackType.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

struct FighterVisualCategoryConfig {
    EFighterStackType Type = EFighterStackType::Small;
    float ScaleMultiplier = 1.0f;
    float BrightnessDelta = 0.0f;
    bool operator==(const FighterVisualCategoryConfig&) const = default;
};

class FighterStackVisualConfigs final {
public:
    using Inject = platform::di::Inject<>;

    [[nodiscard]] const std::vector<FighterVisualCategoryConfig>& Configs() const { return _configs; }
    void SetConfigs(std::vector<FighterVisualCategoryConfig> configs) { _configs = std::move(configs); }

private:
    std::vector<FighterVisualCategoryConfig> _configs{
        {EFighterStackType::Small, 0.85f, -0.1f},
        {EFighterStackType::Standard, 1.0f, 0.0f},
        {EFighterStackType::Big, 1.25f, 0.15f},
    };
};

}  // namespace brevok::Gameplays
