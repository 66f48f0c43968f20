/*
 * Loads one JSON text with several kinds of bad entry and checks that AlbumsConfig::Load keeps
 * going, retains the usable parts and logs one warning per problem. The kept values are checked
 * first, then the complete list of warnings in order.
 */
#include "albums/core/config/AlbumsConfig.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/LogCapture.h"

namespace {

using namespace brevok::App::Albums;

TEST(AlbumsConfig, BadEntriesAreLoggedWithTheirPlaceAndSkipped) {
    const nlohmann::json json = nlohmann::json::parse(R"({
      "isEnabled": false, "colour": "red",
      "stickersSets": [
        {"id": "forest", "title": "albums/forest", "titleColor": "#11223344",
         "stickers": [{"id": "f1"}, {"title": "no id"}, {"id": "f2", "icon": "images/f2.png"}]},
        {"title": "a set without id"},
        {"id": "empty", "titleColor": "green", "stickers": []}],
      "stickersPackStyles": "blue",
      "safeStyles": [{"id": "bronze", "giftBox": {"isEnabled": true, "closed": "c.png"}}]})");
    testing_support::LogCapture log;

    const AlbumsConfig config = AlbumsConfig::Load(json, "albums.json");

    EXPECT_FALSE(config.IsEnabled());
    EXPECT_FALSE(config.IgnoreRemoteConfig());
    // Two of three sets remain: the one without an id is dropped, while "empty" is kept although
    // it has no stickers and its colour is unreadable.
    ASSERT_EQ(config.StickersSets().size(), 2u);
    const StickersSetConfig& forest = config.StickersSets()[0];
    // The hex digits are taken in pairs from left to right, so 44 ends up as the fourth argument.
    EXPECT_EQ(forest.TitleColor(), platform::Color::Rgb(0x11, 0x22, 0x33, 0x44));
    ASSERT_EQ(forest.StickerConfigs().size(), 2u);
    EXPECT_EQ(forest.GetStickerConfig("f2").IconSprite(), "images/f2.png");
    EXPECT_TRUE(config.StickersPackStyles().StickersPackStyleConfigs.empty());
    EXPECT_TRUE(config.SafesStyles().GetConfig("bronze").GiftBoxData.IsEnabled);
    const std::vector<std::string> warnings = log.Warnings();
    // Indexes are positions in the input, not in the loaded list, so "empty" is reported as [2]
    // although it is loaded as the second set. A set's own warnings precede the one that skips it,
    // and the unknown key comes last even though it stands near the top of the JSON.
    const std::vector<std::string> expected = {
        "AlbumsConfig->Load: albums.json stickersSets[0]: stickers[1] has no id; skipped",
        "AlbumsConfig->Load: albums.json stickersSets[1]: set '' has no stickers",
        "AlbumsConfig->Load: albums.json: stickersSets[1] has no id; skipped",
        "AlbumsConfig->Load: albums.json stickersSets[2]: 'titleColor' green is not a colour; white kept",
        "AlbumsConfig->Load: albums.json stickersSets[2]: set 'empty' has no stickers",
        "AlbumsConfig->Load: albums.json: 'stickersPackStyles' is not a list; nothing read",
        "AlbumsConfig->Load: albums.json: 'stickersPackStyles' is empty",
        "AlbumsConfig->Load: albums.json: unknown key 'colour' skipped",
    };
    EXPECT_EQ(warnings, expected);
}

}  // namespace
