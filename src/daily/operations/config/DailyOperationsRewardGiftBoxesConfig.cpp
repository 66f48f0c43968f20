/*
 * Turns the gift box JSON into a list and hands out boxes by mission number. Load is lenient: an
 * element with bad values still takes its place in the list. Whether a box can be used is decided
 * only at lookup, which throws for a box that is absent, disabled or without sprites, so a config
 * that loaded may still refuse a mission.
 */
#include "daily/operations/config/DailyOperationsRewardGiftBoxesConfig.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/store/JsonRecordReader.h"

namespace brevok::App::DailyOperations::Configs {
namespace {

// The inner format fills in the mission number; its result enters the outer one as an argument, so
// it is not parsed for placeholders again. fmt::runtime is needed because text is a parameter, not
// a compile-time constant.
[[noreturn]] void Fail(const char* text, int missionNumber) {
    throw std::logic_error(
        fmt::format("DailyOperationsRewardGiftBoxesConfig->GetGiftBoxDataByMissionNumber: {}",
                    fmt::format(fmt::runtime(text), missionNumber)));
}

}  // namespace

const GiftBoxData& DailyOperationsRewardGiftBoxesConfig::GetGiftBoxDataByMissionNumber(
    int missionNumber) const {
    // Mission numbers start at 1: with 3 boxes, 1 to 3 pass while 0 and 4 throw, so the index
    // below stays within 0 to 2.
    if (missionNumber < 1 || missionNumber > static_cast<int>(_giftBoxesData.size())) {
        Fail("gift box config is missing for mission {}", missionNumber);
    }
    const GiftBoxData& box = _giftBoxesData[static_cast<std::size_t>(missionNumber - 1)];
    if (!box.IsEnabled) {
        Fail("gift box data is disabled for mission {}", missionNumber);
    }
    if (box.ClosedSprite.empty() || box.OpenedSprite.empty()) {
        Fail("gift box sprites are not configured for mission {}", missionNumber);
    }
    return box;
}

DailyOperationsRewardGiftBoxesConfig DailyOperationsRewardGiftBoxesConfig::Load(const nlohmann::json& json,
                                                                                std::string_view source) {
    std::vector<GiftBoxData> boxes;
    if (!json.is_object()) {
        return DailyOperationsRewardGiftBoxesConfig(std::move(boxes));
    }
    platform::JsonRecordReader reader(json, std::string(source), "DailyOperationsRewardGiftBoxesConfig");
    const nlohmann::json& list = reader.Child("giftBoxes");
    if (!list.is_array()) {
        reader.Warn("'giftBoxes' is not a list; no gift boxes");
        return DailyOperationsRewardGiftBoxesConfig(std::move(boxes));
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        GiftBoxData box;
        platform::JsonRecordReader item(list[i], fmt::format("{} giftBoxes[{}]", source, i),
                                        "DailyOperationsRewardGiftBoxesConfig");
        item.Read("isEnabled", box.IsEnabled);
        item.Read("closedSprite", box.ClosedSprite);
        item.Read("openedSprite", box.OpenedSprite);
        const nlohmann::json& glow = item.Child("glowRect");
        // Size and element types are tested first because get<float> throws on a value that is not
        // a number. A null glowRect keeps the default without a warning.
        if (glow.is_array() && glow.size() == 4 &&
            std::all_of(glow.begin(), glow.end(), [](const nlohmann::json& v) { return v.is_number(); })) {
            box.GlowRect = {{glow[0].get<float>(), glow[1].get<float>()},
                            {glow[2].get<float>(), glow[3].get<float>()}};
        } else if (!glow.is_null()) {
            item.Warn("'glowRect' is not [x, y, width, height]; default kept");
        }
        // The box is added even when its values were bad: its position is its mission number, and
        // leaving it out would shift every later box to the wrong mission.
        boxes.push_back(std::move(box));
    }
    return DailyOperationsRewardGiftBoxesConfig(std::move(boxes));
}

}  // namespace brevok::App::DailyOperations::Configs
