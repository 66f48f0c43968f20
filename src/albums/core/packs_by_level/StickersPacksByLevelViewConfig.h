// How the packs-by-wins views animate: the counter and the bar run over their durations and eases,
// and the bump scales the view's bump target by (1, 1, 1) + Strength over its duration (each way).
// Loaded from configs/stickers_packs_by_level_view.json:
//   {"Animations": {"Counter": {"Duration": s, "Ease": "OutCubic"}, "Progress": {...},
//                   "Bump": {"Duration": s, "Strength": [x, y, z]}}}
// A missing value keeps its default; a negative duration, an unknown ease or a strength that is not
// three numbers is logged with its source and keeps its default; unknown keys are logged.
#pragma once

#include <string_view>

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "platform/tween/Ease.h"

namespace brevok::App::Albums::StickersPacksByLevel {

struct StickersPacksByLevelViewConfig {
    struct ValueAnimation {
        float Duration = 0.6f;
        platform::Ease Ease = platform::Ease::OutCubic;
    };
    struct BumpAnimation {
        float Duration = 0.15f;
        glm::vec3 Strength{0.12f, 0.12f, 0.0f};
    };
    struct AnimationSettings {
        ValueAnimation Counter;
        ValueAnimation Progress;
        BumpAnimation Bump;
    };

    AnimationSettings Animations;

    [[nodiscard]] static StickersPacksByLevelViewConfig Load(const nlohmann::json& json,
                                                             std::string_view source);
    // The documented defaults, for a view that has no config bound.
    [[nodiscard]] static const StickersPacksByLevelViewConfig& Default();
};

}  // namespace brevok::App::Albums::StickersPacksByLevel
