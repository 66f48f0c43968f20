// How the mission list shows each mission's reward: one gift box per mission number (element 0 for
// mission 1) with its closed and opened sprites (image asset paths) and the rectangle of its glow.
// Loaded from configs/daily_operations_gift_boxes.json. Plain data.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/render/Rect.h"

namespace brevok::App::DailyOperations::Configs {

struct GiftBoxData {
    bool IsEnabled = false;
    std::string ClosedSprite;
    std::string OpenedSprite;
    platform::Rect GlowRect;
};

class DailyOperationsRewardGiftBoxesConfig {
public:
    DailyOperationsRewardGiftBoxesConfig() = default;
    explicit DailyOperationsRewardGiftBoxesConfig(std::vector<GiftBoxData> giftBoxes)
        : _giftBoxesData(std::move(giftBoxes)) {}

    [[nodiscard]] const std::vector<GiftBoxData>& GiftBoxesData() const { return _giftBoxesData; }
    // The box of the mission; throws std::logic_error "DailyOperationsRewardGiftBoxesConfig->
    // GetGiftBoxDataByMissionNumber: " followed by "gift box config is missing for mission {n}" (no
    // element), "gift box data is disabled for mission {n}" or "gift box sprites are not configured for
    // mission {n}".
    [[nodiscard]] const GiftBoxData& GetGiftBoxDataByMissionNumber(int missionNumber) const;

    // Reads {"giftBoxes": [{"isEnabled", "closedSprite", "openedSprite", "glowRect": [x, y, w, h]}]};
    // a bad value is logged with source and keeps its default.
    [[nodiscard]] static DailyOperationsRewardGiftBoxesConfig Load(const nlohmann::json& json,
                                                                   std::string_view source);

private:
    std::vector<GiftBoxData> _giftBoxesData;
};

}  // namespace brevok::App::DailyOperations::Configs
