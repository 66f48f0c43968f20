// Every owner's skins and colours as the skins manager fills them through the campaign's level
// skins, and the "new" badge and remote-config rules beside it.
#include "skins/manager/SkinsManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/types/PlayerTypeExtensions.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "platform/store/InMemorySettingsStore.h"
#include "skins/level_skins/LevelSkinsDataProvider.h"
#include "skins/manager/NewStateSkinController.h"
#include "skins/manager/SkinsManagerInstaller.h"
#include "skins/manager/SkinsRemoteConfig.h"
#include "skins/skin_system/PlayerSkinsUpgradesCompensationService.h"
#include "skins/skin_system/SkinSystem.h"
#include "skins/support/GameEconomyRig.h"
#include "skins/support/LevelSkinsFakes.h"
#include "support/LogCapture.h"

namespace brevok::Skins {
namespace {

using app::PlayerType;
using Gameplays::EGameMode;

// The level controller as the manager sees it: the mode can be changed by a test, and Load
// announces a level without there being a current one.
class FakeLevelController final : public Gameplays::ILevelController {
public:
    [[nodiscard]] Gameplays::LevelInfo* CurrentLevel() const override { return nullptr; }
    [[nodiscard]] EGameMode GameMode() const override { return mode; }
    // The manager does not read the level; a stand-in address is enough.
    void Load() { LevelLoaded.Invoke(*reinterpret_cast<Gameplays::LevelInfo*>(_level)); }
    // Public so that a test can move to a mode that has no level skins.
    EGameMode mode = EGameMode::MAIN_SAGA;

private:
    alignas(Gameplays::LevelInfo) unsigned char _level[sizeof(Gameplays::LevelInfo)]{};
};

// Treats "fort" as seen and everything else as unseen, which gives the badge test one skin of each
// kind.
class SeenSkins final : public ISkinSeenState {
public:
    [[nodiscard]] bool IsSeen(const Quenby::SkinSystem::Skin& skin) const override {
        return skin.Id() == "fort";
    }
};

class SkinsManagerTest : public ::testing::Test {
protected:
    // The skins are chosen to tell their sources apart. The defaults are "hut", "scout", "chief"
    // and "blue"; the neutral side gets "fort" and "red" on a level load; the bots' fake gives
    // "knight" and "boss" at level 4. The fake is filled after Start, and the listeners are added
    // after it too, so start-up leaves nothing in the lists.
    void SetUp() override {
        _rig = std::make_unique<skins_testing::GameEconomyRig>(_store);
        SkinsManagerInstaller({"fort", "red"}).InstallBindings(_rig->Container());
        _rig->Container().BindInstance<Gameplays::ILevelController>(_levelController);
        _rig->Container().BindInstance<IPaletteConfig>(_palettes);
        _rig->Container().BindInstance<IBotsSkinsDataProvider>(_bots);
        // The absolute level number, which the tests expect to find in the calls to the bots'
        // fake.
        _rig->level.level = 12;
        _rig->Start();
        _bots.Attach(_rig->Get<Quenby::SkinSystem::SkinsConfigsCollection>());
        _bots.building = "fort";
        _bots.fighter = "knight";
        _bots.leader = "boss";
        _bots.level = 4;
        _manager = &_rig->Get<SkinsManager>();
        _manager->SkinsChanged.Subscribe([this](PlayerType owner) { _skinsChanged.push_back(owner); });
        _manager->ColorSkinChanged.Subscribe([this](PlayerType owner) { _colorsChanged.push_back(owner); });
    }
    BrevokSkin& Skin(const char* id) {
        return *dynamic_cast<BrevokSkin*>(
            _rig->Get<Quenby::SkinSystem::SkinsConfigsCollection>().FindSkin(id));
    }
    void Select(const char* id) { _rig->Get<Quenby::SkinSystem::SkinSystem>().SelectSkin(Skin(id), false); }
    // Empties the two event lists but not the calls recorded by the bots' fake, which keep adding
    // up through a test.
    void ClearEvents() {
        _skinsChanged.clear();
        _colorsChanged.clear();
    }

    testing_support::LogCapture _log;
    platform::InMemorySettingsStore _store;
    FakeLevelController _levelController;
    skins_testing::FakePalettes _palettes;
    skins_testing::FakeBotsSkins _bots;
    // Destroyed before the fakes and the store declared above it, which its container refers to.
    std::unique_ptr<skins_testing::GameEconomyRig> _rig;
    // Points into the rig and is valid as long as the rig is.
    SkinsManager* _manager = nullptr;
    std::vector<PlayerType> _skinsChanged;
    std::vector<PlayerType> _colorsChanged;
};

TEST_F(SkinsManagerTest, EveryOwnerStartsWithTheDefaultSkinsAndColourAndThePlayerWithTheSavedLevels) {
    for (PlayerType owner : app::PlayerTypeExtensions::ALL_PLAYERS) {
        const PlayerSkinsModel& model = _manager->GetSkinsDataByPlayer(owner);
        EXPECT_EQ(model.BuildingSkin, &Skin("hut"));
        EXPECT_EQ(model.LeaderSkin, &Skin("chief"));
        EXPECT_EQ(_manager->GetColorDataByPlayer(owner).ColorSkin, "blue");
        EXPECT_EQ(_manager->GetColorDataByPlayer(owner).ColorPalette.Base.Color,
                  (platform::Color{0, 0, 255, 255}));
        // The player is left out because its levels come from the saved upgrades, while the others
        // start at 0.
        if (owner != PlayerType::Player) {
            EXPECT_EQ(model.BuildingSkinLevel, 0);
        }
    }
    // Never upgraded: level 1.
    EXPECT_EQ(_manager->GetSkinsDataByPlayer(PlayerType::Player).FighterSkinLevel, 1);
    // No warning means that the models were there from start-up and were not filled in by the
    // getter's fallback.
    EXPECT_FALSE(_log.AnyWarningContains("SkinsManager"));
}

TEST_F(SkinsManagerTest, ALevelLoadFillsTheNeutralSkinsAndEveryOwnersColour) {
    _levelController.Load();

    const PlayerSkinsModel& neutral = _manager->GetSkinsDataByPlayer(PlayerType::Neutral);
    // The installer names a building and a colour for the neutral side, so those two change while
    // the fighter stays the default "scout".
    EXPECT_EQ(neutral.BuildingSkin, &Skin("fort"));
    EXPECT_EQ(neutral.BuildingSkinLevel, 0);
    EXPECT_EQ(neutral.FighterSkin, &Skin("scout"));
    EXPECT_EQ(_manager->GetColorDataByPlayer(PlayerType::Neutral).ColorSkin, "red");
    EXPECT_EQ(_manager->GetColorDataByPlayer(PlayerType::Player).ColorSkin, "blue");
    // Every bot still holds its start-up model, so every bot is coloured, at the absolute level.
    ASSERT_EQ(_bots.colorCalls.size(), 1u);
    EXPECT_EQ(_bots.colorCalls[0].bots.size(), 7u);
    EXPECT_EQ(_bots.colorCalls[0].levelNumber, 12);
    EXPECT_EQ(_skinsChanged, (std::vector<PlayerType>{PlayerType::Neutral}));
    // Nine owners: the player, the neutral side and the seven bots, with the player first.
    ASSERT_EQ(_colorsChanged.size(), 9u);
    EXPECT_EQ(_colorsChanged.front(), PlayerType::Player);
    EXPECT_EQ(_palettes.styles.back(), "classic");
}

TEST_F(SkinsManagerTest, BotsSetUpFillsTheGivenBotsDropsTheOthersAndRecoloursThem) {
    _levelController.Load();
    ClearEvents();

    // Given in the reverse of owner order, so the events show which order is kept: skins are
    // announced as the bots were given, colours in owner order.
    _manager->SelectSkinsForBots({PlayerType::Third, PlayerType::Second});

    // A single call although a level was loaded before, so loading a level asks for the bots'
    // colours but not for their skins.
    ASSERT_EQ(_bots.skinCalls.size(), 1u);
    EXPECT_EQ(_bots.skinCalls[0].levelNumber, 12);
    const PlayerSkinsModel& third = _manager->GetSkinsDataByPlayer(PlayerType::Third);
    EXPECT_EQ(third.FighterSkin, &Skin("knight"));
    EXPECT_EQ(third.FighterSkinLevel, 4);
    EXPECT_EQ(_skinsChanged, (std::vector<PlayerType>{PlayerType::Third, PlayerType::Second}));
    // Colours again: the player, then the neutral side and the two bots in owner order.
    EXPECT_EQ(_bots.colorCalls.back().bots, (std::vector<PlayerType>{PlayerType::Second, PlayerType::Third}));
    EXPECT_EQ(_colorsChanged, (std::vector<PlayerType>{PlayerType::Player, PlayerType::Neutral,
                                                       PlayerType::Second, PlayerType::Third}));
    // The bot's palette is red, unlike the default blue that it started with.
    EXPECT_EQ(_manager->GetColorDataByPlayer(PlayerType::Second).ColorPalette.Base.Color,
              (platform::Color{255, 0, 0, 255}));

    // "Fourth" held a start-up model and lost it by not being in the set-up. This is checked
    // before its skins are asked for, as the getter would put the defaults back.
    EXPECT_FALSE(_manager->ContainsSkinsForPlayer(PlayerType::Fourth));
    // The colour has its own fallback and its own warning, separate from those of the skins.
    EXPECT_EQ(_manager->GetColorDataByPlayer(PlayerType::Fourth).ColorSkin, "blue");
    EXPECT_TRUE(_log.AnyWarningContains("No color skin for owner Fourth, return default color skin"));
    EXPECT_EQ(_manager->GetSkinsDataByPlayer(PlayerType::Fourth).BuildingSkin, &Skin("hut"));
    EXPECT_TRUE(_log.AnyWarningContains("No skins for owner Fourth, return default skins"));
}

TEST_F(SkinsManagerTest, SelectionsReRunOnlyWhatTheyChange) {
    // Leaves one bot with a model, so a full colour fill gives just three events: player, neutral,
    // "Second".
    _manager->SelectSkinsForBots({PlayerType::Second});
    ClearEvents();

    // A colour re-fills every colour; the player's skins stay.
    Select("red");
    EXPECT_TRUE(_skinsChanged.empty());
    EXPECT_EQ(_colorsChanged,
              (std::vector<PlayerType>{PlayerType::Player, PlayerType::Neutral, PlayerType::Second}));
    EXPECT_EQ(_manager->GetColorDataByPlayer(PlayerType::Player).ColorSkin, "red");
    EXPECT_EQ(_manager->GetPlayerColor().Base.Color, (platform::Color{255, 0, 0, 255}));
    // Looks up the palette of the skin it is given, not of the one worn: blue comes back while the
    // player wears red.
    EXPECT_EQ(_manager->GetColorBySkin(dynamic_cast<ColorSkin&>(Skin("blue"))).Base.Color,
              (platform::Color{0, 0, 255, 255}));

    // A leader re-runs only the player's skins.
    ClearEvents();
    // A leader has no part in the colours, so the colour list must stay empty.
    Select("boss");
    EXPECT_EQ(_skinsChanged, (std::vector<PlayerType>{PlayerType::Player}));
    EXPECT_TRUE(_colorsChanged.empty());

    // A style re-runs only the player's skins; colours keep their palettes until the next re-fill.
    ClearEvents();
    // Changes what the palette source answers for "red", so that a re-fill would show as 200
    // instead of 255. The model still holding 255 proves that the style selection did not fetch
    // the palettes again.
    _palettes.colors["red"] = {200, 0, 0, 255};
    Select("classic");
    EXPECT_EQ(_skinsChanged, (std::vector<PlayerType>{PlayerType::Player}));
    EXPECT_EQ(_manager->GetColorDataByPlayer(PlayerType::Player).ColorPalette.Base.Color,
              (platform::Color{255, 0, 0, 255}));
}

TEST_F(SkinsManagerTest, ACompensationThatLiftsTheLevelsLaterReReadsThePlayersSkins) {
    // As a run put off until the bots' config was ready, after the player's skins were built.
    _store.SetInt(PlayerSkinsUpgradesCompensationService::BotsConfigMarkKey, 0);
    // The level the compensation lifts the player to: "scout" goes from 1 to 3.
    _rig->bots.level = 3;
    ClearEvents();

    // Must report that it ran; otherwise the checks below would say nothing about the manager's
    // reaction.
    ASSERT_TRUE(_rig->Get<PlayerSkinsUpgradesCompensationService>().RunCompensation());

    EXPECT_EQ(_manager->GetSkinsDataByPlayer(PlayerType::Player).FighterSkinLevel, 3);
    // One event for the whole run, not one for each skin that was lifted.
    EXPECT_EQ(_skinsChanged, (std::vector<PlayerType>{PlayerType::Player}));
}

TEST_F(SkinsManagerTest, AModeWithoutLevelSkinsFillsNothingAndSaysSo) {
    _levelController.mode = EGameMode::PVP;
    _manager->SelectSkinsForBots({PlayerType::Second});
    // The bots' source is not even asked, since the search for a provider for the mode fails
    // first.
    EXPECT_TRUE(_bots.skinCalls.empty());
    // PVP appears in the message as the number 1. The count is a lower bound, so further attempts
    // may log it again.
    EXPECT_GE(_log.Count(platform::LogLevel::Error, "no level skins provider for game mode 1"), 1);
    // The bot has no model, so it wears the defaults when asked.
    EXPECT_EQ(_manager->GetSkinsDataByPlayer(PlayerType::Second).BuildingSkin, &Skin("hut"));
}

TEST_F(SkinsManagerTest, TheNewBadgeShowsOnUnseenSkinsThatAreNotDefaults) {
    auto& skins = _rig->Get<Quenby::SkinSystem::SkinSystem>();
    // Null stands for no seen state at all, and then no skin counts as seen.
    const NewStateSkinController unseenAll(skins, nullptr);
    SeenSkins seen;
    // Takes the address of the seen state, which is declared before the controller and so outlives
    // it.
    const NewStateSkinController withInventory(skins, &seen);

    // "hut" is unseen here as well, so it is being a default that hides its badge. "fort" then
    // shows the effect of the seen state: badge without it, none with it.
    EXPECT_FALSE(unseenAll.ShouldShowNewBadge(Skin("hut")));
    EXPECT_TRUE(unseenAll.ShouldShowNewBadge(Skin("fort")));
    EXPECT_FALSE(withInventory.ShouldShowNewBadge(Skin("fort")));
    // Having a seen state does not hide badges in general: "knight" is neither a default nor seen.
    EXPECT_TRUE(withInventory.ShouldShowNewBadge(Skin("knight")));
}

TEST(SkinsRemoteConfigTest, TheFirstColourDecisionIsOffWithoutItsKey) {
    // With a null config source the switch has nothing to read and answers false instead of
    // failing.
    EXPECT_FALSE(SkinsRemoteConfig(nullptr).skins_first_color_decision_enabled());
}

}  // namespace
}  // namespace brevok::Skins
