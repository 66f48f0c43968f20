#include "bots/skins/BotsSkinsDataProvider.h"

#include <map>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "bots/configs/BotGroupsConfig.h"
#include "bots/ids/BotConfigIdLists.h"
#include "bots/skins/BotSkinsUpgradesConfig.h"
#include "support/LogCapture.h"

namespace {

using app::PlayerType;
using namespace brevok::Bots;

class FakeRegistry final : public IBotSkinsRegistry {
public:
    FakeRegistry() {
        for (const char* id : {"default", "fighter_knight", "fighter_robot"}) {
            Add(id, SkinType::Fighter, ERarityType::EPIC);
        }
        for (const char* id : {"default", "building_tower", "building_dome"}) {
            Add(id, SkinType::Building, ERarityType::RARE);
        }
        Add("default", SkinType::Leader, ERarityType::COMMON);
    }
    void Add(const std::string& id, SkinType type, ERarityType rarity) {
        // The key is the id together with the type, which lets "default" exist once each for
        // fighters, buildings and leaders. Adding the same pair again replaces the entry.
        _skins[{id, type}] = {id, type, rarity};
    }
    bool TryGetSkinById(std::string_view id, SkinType type, BotSkin& skin) const override {
        auto it = _skins.find({std::string(id), type});
        if (it == _skins.end()) {
            // On a miss the caller's skin is left untouched, so only the return value tells
            // whether it was filled.
            return false;
        }
        skin = it->second;
        return true;
    }
    [[nodiscard]] BotSkin GetDefaultSkin(SkinType type) const override {
        return {"default", type, ERarityType::COMMON};
    }

private:
    std::map<std::pair<std::string, SkinType>, BotSkin> _skins;
};

// Gives the same stage whatever number is asked for. Its group ids have to match the names used in
// the group balance, or the provider would find no candidates.
class FakeStage final : public IBotsLevelStageSource {
public:
    [[nodiscard]] BotsStageData CurrentStageBots() const override { return Stage; }
    [[nodiscard]] BotsStageData GetStageBots(int) const override { return Stage; }
    BotsStageData Stage{2, "p", "b", {"bot_buildings", "bot_fighters", "bot_leaders", "bot_colors"}};
};

// A flat curve: the argument is ignored, so the expected skin levels depend only on the value
// given here and on the rarity modifier.
class Curve final : public IBotLevelCurve {
public:
    explicit Curve(float value) : _value(value) {}
    [[nodiscard]] float GetValue(int) const override { return _value; }

private:
    float _value;
};

class BotsSkinsDataProviderTest : public ::testing::Test {
protected:
    void SetUp() override {
        _groups.SetBalance(
            {{"bot_buildings", EGroupItemSelectionMode::UNIQ_NO_PLAYER, {"building_tower", "building_dome"}},
             {"bot_fighters", EGroupItemSelectionMode::SEQUENTIAL, {"missing", "fighter_knight"}},
             {"bot_leaders", EGroupItemSelectionMode::RANDOM, {"default"}}});
        // Leader is left out of both the curves and the modifiers on purpose: the tests use it for
        // the unconfigured case.
        _upgrades.SetBalance({{SkinType::Fighter, std::make_shared<Curve>(7.9f), nullptr},
                              {SkinType::Building, std::make_shared<Curve>(4.0f), nullptr}});
        _upgrades.SetRarityModifiers({{SkinType::Fighter, {{ERarityType::EPIC, 1.5f}}},
                                      {SkinType::Building, {{ERarityType::RARE, 0.5f}}}});
    }

    FakeRegistry _registry;
    FakeStage _stage;
    BotSkinsGroupsConfig _groups;
    BotSkinsUpgradesConfig _upgrades;
    // Declared last because members are built in order of declaration and the constructor takes
    // the four above. SetUp fills the configs only afterwards, so the provider has to see balances
    // that are set after it was built.
    BotsSkinsDataProvider _provider{_stage, _registry, _groups, _upgrades};
};

TEST_F(BotsSkinsDataProviderTest, BotsDrawSkinsWithoutThePlayersOwnAndWithoutUnknownIds) {
    testing_support::LogCapture log;
    PlayerSkinsDictionary skins;
    // The player's tower is barred from the bots' draw, which leaves only the dome. Both bots then
    // get it, so a group with too few skins is used again instead of leaving a bot without one.
    skins[PlayerType::Player].BuildingSkin = {"building_tower", SkinType::Building, ERarityType::RARE};
    const PlayerType bots[] = {PlayerType::Second, PlayerType::Fourth};

    _provider.FillSkins(skins, bots, 12);

    for (PlayerType bot : bots) {
        const PlayerSkinsModel& model = skins.at(bot);
        EXPECT_EQ(model.BuildingSkin.Id, "building_dome");
        // The unknown id "missing" is dropped before the group is gone through in order, so it
        // takes up no turn and both bots get the knight.
        EXPECT_EQ(model.FighterSkin.Id, "fighter_knight");
        EXPECT_EQ(model.LeaderSkin.Id, "default");
        // 7.9 truncates to 7; EPIC x 1.5 gives 10.
        EXPECT_EQ(model.FighterSkinLevel, 10);
        EXPECT_EQ(model.BuildingSkinLevel, 2);
        EXPECT_EQ(model.LeaderSkinLevel, 0);
    }
    EXPECT_TRUE(
        log.AnyWarningContains("BotSkinsUpgradesConfig->GetSkinUpgradesGainBalances: balance is not "
                               "configured for skinType=Leader"));
}

TEST_F(BotsSkinsDataProviderTest, BotsDrawDistinctColoursWithoutThePlayersAndWithoutUnknownIds) {
    // The fixture registers no colours, so they are added here; "missing" is left out and stays
    // unknown.
    for (const char* id : {"blue", "red", "green", "gold"}) {
        _registry.Add(id, SkinType::Color, ERarityType::COMMON);
    }
    _groups.SetBalance({{"bot_colors",
                         EGroupItemSelectionMode::UNIQ_NO_PLAYER,
                         {"blue", "red", "missing", "green", "gold"}}});
    BotColorSkinsDictionary colors;
    colors[PlayerType::Player] = {"red", SkinType::Color, ERarityType::COMMON};
    const PlayerType bots[] = {PlayerType::Second, PlayerType::Third, PlayerType::Fifth};

    _provider.FillColorSkins(colors, bots, 3);

    std::set<std::string> drawn;
    for (PlayerType bot : bots) {
        drawn.insert(colors.at(bot).Id);
    }
    // Without the player's red and the unknown id, three colours remain for three bots. All must
    // be drawn, so comparing sets works whatever the order of the draw.
    EXPECT_EQ(drawn, (std::set<std::string>{"blue", "green", "gold"}));
    EXPECT_EQ(colors.at(PlayerType::Player).Id, "red");
    EXPECT_FALSE(colors.contains(PlayerType::Fourth));

    BotColorSkinsDictionary none;
    // With no bots to serve, nothing is added to the dictionary.
    _provider.FillColorSkins(none, std::span<const PlayerType>(), 3);
    EXPECT_TRUE(none.empty());
}

TEST_F(BotsSkinsDataProviderTest, AMissingRarityModifierIsOneWithAWarning) {
    testing_support::LogCapture log;
    // Two different gaps lead to the same neutral factor of 1, which leaves a level unchanged.
    // Here Fighter has modifiers but none for COMMON; Leader, further down, has no modifiers at
    // all. Each gap has its own warning.
    EXPECT_FLOAT_EQ(_upgrades.GetRarityModifier(SkinType::Fighter, ERarityType::COMMON), 1.0f);
    EXPECT_TRUE(
        log.AnyWarningContains("BotSkinRarityModifiersData->GetModifier: modifier is not configured for "
                               "_skinType=Fighter and rarityType=COMMON. Returning default value 1."));
    EXPECT_FLOAT_EQ(_upgrades.GetRarityModifier(SkinType::Leader, ERarityType::COMMON), 1.0f);
    EXPECT_TRUE(
        log.AnyWarningContains("BotSkinsUpgradesConfig->GetRarityModifiersData: modifiers are not configured "
                               "for skinType=Leader. Returning default value."));
}

TEST(BotConfigIdListsTest, TheRunningGameListsNoneAlone) {
    EXPECT_EQ(BotPresetsInspectorHelper::GetIds(), std::vector<std::string>{"[NONE]"});
    EXPECT_FALSE(BotSkinsGroupsInspectorHelper::IsInvalidId("[NONE]"));
    // Since the list holds only "[NONE]", any other id counts as invalid, even one that looks like
    // a real group.
    EXPECT_TRUE(BotBehavioursGroupsInspectorHelper::IsInvalidId("behaviours_easy"));
    const std::vector<std::string> ids{"[NONE]", "a", "b"};
    EXPECT_TRUE(BotPresetsGroupsInspectorHelper::HasInvalidIds(ids));
    // The valid "[NONE]" is skipped, and the rest are joined in the order given.
    EXPECT_EQ(BotBehavioursInspectorHelper::GetInvalidIds(ids), "Invalid ids: a, b");
}

}  // namespace
