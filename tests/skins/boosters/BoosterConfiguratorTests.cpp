// Booster definitions by id and by placement, styles by id, each with its fallback, and the
// configs as their JSON assets give them.
#include <gtest/gtest.h>

#include "skins/boosters/BoosterConfigurator.h"
#include "skins/boosters/BoosterSettings.h"
#include "skins/boosters/BoosterStylesConfig.h"
#include "skins/boosters/BoostersRig.h"
#include "support/LogCapture.h"

namespace brevok::Boosters {
namespace {

using boosters_testing::Booster;

// Covers lookup by id with a fallback, where an unknown id still succeeds and leaves a warning,
// and without one, where the lookup fails.
TEST(BoosterConfiguratorTest, AnUnknownIdGivesTheFallbackWithItsWarning) {
    testing_support::LogCapture log;
    BoosterConfigCollection collection({Booster("booster_1", 1, 1, {})}, Booster("fallback", 1, 1, {}));
    BoosterPlacementsConfig placements;
    BoosterConfigurator configurator(collection, placements);
    const BoosterConfig* config = nullptr;

    // The result is true for the fallback as well, so a caller that must know whether its own id
    // was found has to compare Id or ask ContainsBoosterConfig.
    ASSERT_TRUE(configurator.TryGetBoosterConfig("booster_9", config));

    EXPECT_EQ(config->Id(), "fallback");
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_NE(log.Warnings().front().find("BoosterConfig with id booster_9 not found. Using fallback."),
              std::string::npos);
    EXPECT_TRUE(configurator.TryGetBoosterConfig("booster_1", config));
    EXPECT_EQ(config->Id(), "booster_1");
    // Still the one warning from booster_9: finding a known id logs nothing.
    EXPECT_EQ(log.Warnings().size(), 1u);
    // ContainsBoosterConfig ignores the fallback and answers for the listed boosters only.
    EXPECT_FALSE(collection.ContainsBoosterConfig("booster_9"));

    BoosterConfigCollection withoutFallback({}, std::nullopt);
    BoosterConfigurator bare(withoutFallback, placements);
    // Before this call config points to booster_1, so the null below shows that a failed lookup
    // clears the pointer and doesn't leave the old one in place.
    EXPECT_FALSE(bare.TryGetBoosterConfig("booster_1", config));
    EXPECT_EQ(config, nullptr);
}

TEST(BoosterConfiguratorTest, PlacementsResolveByTheirFirstEntryWithABoosterId) {
    BoosterConfigCollection collection({Booster("booster_1", 1, 1, {}), Booster("booster_2", 1, 1, {})},
                                       Booster("fallback", 1, 1, {}));
    // The rows hold a duplicate placement, where the first entry wins, an entry with an empty
    // booster id, and an entry for NONE, which finds nothing although it names an existing
    // booster.
    BoosterPlacementsConfig placements({{EBoosterPlacement::PVP_LEVEL_WIN, "booster_1"},
                                        {EBoosterPlacement::PVP_LEVEL_WIN, "booster_2"},
                                        {EBoosterPlacement::PVP_LEAGUE_COLLECT, ""},
                                        {EBoosterPlacement::NONE, "booster_2"}});
    BoosterConfigurator configurator(collection, placements);
    struct Case {
        EBoosterPlacement placement;
        const char* booster;
    };
    const Case cases[] = {{EBoosterPlacement::PVP_LEVEL_WIN, "booster_1"},
                          {EBoosterPlacement::PVP_LEAGUE_COLLECT, nullptr},
                          {EBoosterPlacement::NONE, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.placement));
        // Starts at a real booster so that the null check after a failed lookup proves the pointer
        // was cleared.
        const BoosterConfig* config = &collection.BoosterConfigs().front();

        // Unlike lookup by id, an unresolved placement does not end in the fallback:
        // PVP_LEAGUE_COLLECT gives false and null although the collection has one.
        const bool found = configurator.TryGetBoosterConfigByPlacement(c.placement, config);

        EXPECT_EQ(found, c.booster != nullptr);
        if (c.booster != nullptr) {
            EXPECT_EQ(config->Id(), c.booster);
        } else {
            EXPECT_EQ(config, nullptr);
        }
    }
    // With no placements at all the answer is the same as for an unresolved one: false and a
    // cleared pointer.
    BoosterPlacementsConfig empty;
    const BoosterConfig* config = &collection.BoosterConfigs().front();
    EXPECT_FALSE(BoosterConfigurator(collection, empty).TryGetBoosterConfigByPlacement(EBoosterPlacement::PVP_LEVEL_WIN,
                                                                                      config));
    EXPECT_EQ(config, nullptr);
}

TEST(BoosterConfiguratorTest, TheConfigsLoadFromTheirJsonAssets) {
    testing_support::LogCapture log;
    // The fallback here gives only an id and a style, and the check for no warnings below shows
    // that leaving out its other fields is accepted silently.
    const auto collection = BoosterConfigCollection::Load(nlohmann::ordered_json::parse(R"({
        "boosters": [{"id": "booster_1", "is_extra_booster_enabled": true, "style_id": "blue",
          "drops": {"rolls_count": {"min": 2, "max": 3}, "rewards": [
            {"type": "SKIN_FRAGMENTS", "id": "RARE", "amount": {"min": 3, "max": 5}, "weight": 15, "pity_timer": 5}]}}],
        "fallback": {"id": "spare", "style_id": "fallback"}})"),
                                                          "boosters");
    const auto placements = BoosterPlacementsConfig::Load(
        nlohmann::ordered_json::parse(R"({"placements": [{"placement": "PVP_LEAGUE_COLLECT", "booster_id": "booster_1"}]})"),
        "placements");
    // The time boost is left out on purpose, so that the check below sees the default constant.
    const auto settings = BoosterSettings::Load(
        nlohmann::ordered_json::parse(R"({"ui_skin_booster_card": "ui/boosters/skin_card", "special_card_rarity": ["EPIC"]})"),
        "settings");
    const auto styles = BoosterStylesConfig::Load(nlohmann::ordered_json::parse(R"({
        "styles": [{"id": "blue", "background_color": "#102030", "icon": "images/boosters/blue_icon.png"}],
        "fallback": {"id": "grey", "icon": "images/boosters/fallback_icon.png"}})"),
                                                  "styles");

    // The streamed front() is evaluated only when the check fails, and then the list has an
    // element to show.
    EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();
    const BoosterConfig& booster = *collection.GetBoosterConfig("booster_1");
    EXPECT_TRUE(booster.IsExtraBoosterEnabled());
    EXPECT_EQ(booster.DropsData().RollsCountRange().max, 3);
    ASSERT_EQ(booster.DropsData().Rewards().size(), 1u);
    const BoosterDropRewardData& row = booster.DropsData().Rewards()[0];
    // The type is written by name in the JSON and must come out as the enum value; the placement
    // and the special rarity below work the same way.
    EXPECT_EQ(row.RewardType(), project::Rewards::ERewardType::SKIN_FRAGMENTS);
    EXPECT_EQ(row.AmountRange().min, 3);
    EXPECT_EQ(row.PityTimer(), 5);
    EXPECT_EQ(placements.PlacementsData().at(0).BoosterPlacement(), EBoosterPlacement::PVP_LEAGUE_COLLECT);
    EXPECT_EQ(settings.UISkinBoosterCard(), "ui/boosters/skin_card");
    EXPECT_FLOAT_EQ(settings.TimeBoost(), BoosterSettings::DEFAULT_TIME_BOOST);
    EXPECT_TRUE(settings.IsSpecialRarity(Skins::ERarityType::EPIC));
    EXPECT_FALSE(settings.IsSpecialRarity(Skins::ERarityType::RARE));
    // In #102030 the channels are 0x10, 0x20 and 0x30, so green is the middle pair. Distinct
    // values would reveal swapped channels.
    EXPECT_EQ(styles.GetStyleConfig("blue").BackgroundColor().g, 0x20);
    // No style named gold exists, so the fallback's icon comes back and a warning is logged.
    // Loading left none, hence the count of one below.
    EXPECT_EQ(styles.GetStyleConfig("gold").Icon(), "images/boosters/fallback_icon.png");
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_NE(log.Warnings().front().find("BoosterStylesConfig->GetStyleConfig: Style with id gold was not found."),
              std::string::npos);
}

}  // namespace
}  // namespace brevok::Boosters
