/*
 * Reads the gift box in two levels, the box and then its glow rectangle, filling a default record
 * field by field so that a partial file still gives a usable config.
 */
#include "quests/game/rewards/TrophyRoadRewardIssueConfig.h"

#include "platform/store/Json.h"
#include "platform/store/JsonRecordReader.h"

namespace brevok::Quests::TrophyRoad {

TrophyRoadRewardIssueConfig TrophyRoadRewardIssueConfig::FromAssets(const std::filesystem::path& assetsRoot) {
    const std::string source = (assetsRoot / "configs" / "trophy_road_reward_issue.json").string();
    nlohmann::json json;
    // A file that does not parse, or whose root is not an object, gives the default config.
    if (!platform::Json::TryParseFile(source, json) || !json.is_object()) {
        return {};
    }
    platform::JsonRecordReader file(json, source, "TrophyRoadRewardIssueConfig");
    const nlohmann::json& box = file.Child("giftBox");
    if (!box.is_object()) {
        return {};
    }
    project::Rewards::GiftBoxData giftBox;
    platform::JsonRecordReader reader(box, source + ": giftBox", "TrophyRoadRewardIssueConfig");
    reader.Read("isEnabled", giftBox.IsEnabled);
    reader.Read("closedSprite", giftBox.ClosedSprite);
    reader.Read("openedSprite", giftBox.OpenedSprite);
    // A missing glowRect costs only the rectangle: the fields read above stay. With just
    // "isEnabled": true, the box is enabled with default sprites and a default rectangle.
    const nlohmann::json& glow = reader.Child("glowRect");
    if (glow.is_object()) {
        platform::JsonRecordReader rect(glow, source + ": giftBox.glowRect", "TrophyRoadRewardIssueConfig");
        rect.Read("x", giftBox.GlowRect.x);
        rect.Read("y", giftBox.GlowRect.y);
        rect.Read("width", giftBox.GlowRect.width);
        rect.Read("height", giftBox.GlowRect.height);
    }
    return TrophyRoadRewardIssueConfig(std::move(giftBox));
}

}  // namespace brevok::Quests::TrophyRoad
