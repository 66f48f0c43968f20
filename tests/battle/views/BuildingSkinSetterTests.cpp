/*
 * Checks how a building's colour follows its population and owner, and how a capture animates it.
 * The fixture builds one neutral building and a setter bound to it. The tweens run on the battle
 * context's own loop, so a single Step call moves battle time and the animation together. Expected
 * colours are converted to linear before they are compared with the setter's.
 */
#include "battle/views/BuildingSkinSetter.h"

#include <memory>

#include <gtest/gtest.h>

#include "battle/buildings/Building.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/state/GameplayStateController.h"
#include "battle/stats/ISkinsManager.h"
#include "battle/stats/StatsController.h"
#include "battle/support/BattleTestContext.h"
#include "battle/views/BuildingStyleContainer.h"
#include "battle/views/LinearColor.h"
#include "platform/tween/TweenManager.h"

namespace brevok::Gameplays {
namespace {

using app::PlayerType;

// Gives the three owners used here different area colours, so a change of owner always shows.
// Records are indexed by the owner's enum value.
class FakeSkinsManager final : public ISkinsManager {
public:
    FakeSkinsManager() {
        _records[static_cast<int>(PlayerType::Neutral)].ColorPalette.Area.Color = {128, 128, 128, 255};
        _records[static_cast<int>(PlayerType::Player)].ColorPalette.Area.Color = {40, 120, 220, 255};
        _records[static_cast<int>(PlayerType::Player)].ColorPalette.Base.Color = {20, 90, 200, 255};
        _records[static_cast<int>(PlayerType::Second)].ColorPalette.Area.Color = {220, 80, 40, 255};
    }
    [[nodiscard]] bool IsInitialized() const override { return true; }
    [[nodiscard]] const PlayerColorSkinModel& GetColorDataByPlayer(PlayerType owner) override {
        return _records[static_cast<int>(owner)];
    }

private:
    PlayerColorSkinModel _records[9];
};

// Compares channel by channel with a small tolerance, as the mixed colours are computed in floats;
// what names the failing case.
void ExpectColor(const glm::vec4& actual, const glm::vec4& expected, const char* what) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << what << " channel " << i;
    }
}

TEST(BuildingSkinSetterColorTest, FullnessMixesWhiteIntoTheAreaColourUpToEightyPercentOfTheLimit) {
    const glm::vec4 area{0.2f, 0.5f, 1.0f, 1.0f};
    // For this area the light colour is 0.68, 0.8, 1.0; the red is 1 + (0.2 - 1) * 0.4.
    const glm::vec4 light = glm::vec4(1.0f) + (area - 1.0f) * 0.4f;  // white with 40 % of the colour
    // 40 is 80 % of 50, the point from which the plain area colour is used.
    ExpectColor(BuildingSkinSetter::ColorOfPopulation(area, 40, 50), area, "40 of 50");
    ExpectColor(BuildingSkinSetter::ColorOfPopulation(area, 50, 50), area, "full");
    ExpectColor(BuildingSkinSetter::ColorOfPopulation(area, 0, 50), light, "empty");
    // 20 of 50 is half of that 80 %, so the result lies midway: red (0.68 + 0.2) / 2 = 0.44.
    ExpectColor(BuildingSkinSetter::ColorOfPopulation(area, 20, 50), (light + area) * 0.5f, "20 of 50");
    // A limit of zero counts as empty rather than dividing by it.
    ExpectColor(BuildingSkinSetter::ColorOfPopulation(area, 10, 0), light, "no limit");
}

class BuildingSkinSetterTest : public ::testing::Test {
protected:
    void SetUp() override {
        _context.Start();
        BuildingSettings settings;
        settings.StartOwner = PlayerType::Neutral;
        settings.PopulationStats.IsOverride = true;
        // 40 of 50 sits exactly at the 80 % point, so the neutral building shows its area colour
        // with no white mixed in.
        settings.PopulationStats.Override = {0.0f, 40, 50};
        _building = std::make_unique<Building>(settings, _context.Resolve<StatsController>(),
                                               _context.Resolve<BuildingsEventsBus>(), _context.BattleTime(),
                                               nullptr, nullptr);
        _building->Start();
        _setterHolder = std::make_unique<BuildingSkinSetter>(_context.Resolve<GameplayStateController>(),
                                                             _skins, _tweens, nullptr);
        _setterHolder->Setup(*_building, _building->GetPopulation());
    }
    // Drops the setter while the building, skins and tweens it was given still exist.
    void TearDown() override { _setterHolder.reset(); }

    BuildingSkinSetter& Setter() { return *_setterHolder; }

    battle_testing::BattleTestContext _context;
    platform::TweenManager _tweens{_context.Test().Stepper().Loop()};
    FakeSkinsManager _skins;
    std::unique_ptr<Building> _building;
    std::unique_ptr<BuildingSkinSetter> _setterHolder;
};

TEST_F(BuildingSkinSetterTest, ACaptureBumpsToOnePointThreeAndSwitchesTheColourAtThePeak) {
    BuildingSkinSetter& setter = Setter();
    const glm::vec4 neutral = setter.CurrentColor();
    _building->ChangeOwnerByOccupy(PlayerType::Player);
    // The capture only starts the bump; nothing has grown before the first step.
    EXPECT_FLOAT_EQ(setter.CurrentScale(), 1.0f);

    _context.Step(8);  // 0.133 s: still growing, still the old colour
    EXPECT_GT(setter.CurrentScale(), 1.25f);
    ExpectColor(setter.CurrentColor(), neutral, "old colour before the peak");
    _context.Step(1);  // 0.15 s: the peak
    EXPECT_NEAR(setter.CurrentScale(), 1.3f, 0.02f);
    // One step past the peak, so the check does not hang on whether 9/60 s lands exactly on 0.15
    // s.
    _context.Step(1);
    ExpectColor(setter.CurrentColor(),
                ToLinear(_skins.GetColorDataByPlayer(PlayerType::Player).ColorPalette.Area.Color),
                "the player's colour from the peak");
    // The renderer's colour is in bytes and is compared with the palette directly, unlike the
    // linear CurrentColor.
    EXPECT_EQ(setter.BackRenderer().DrawColor(),
              _skins.GetColorDataByPlayer(PlayerType::Player).ColorPalette.Area.Color)
        << "the body is drawn in it";

    // 8 + 1 + 1 + 9 = 19 steps since the capture.
    _context.Step(9);  // 0.317 s: back at rest
    EXPECT_FLOAT_EQ(setter.CurrentScale(), 1.0f);
}

TEST_F(BuildingSkinSetterTest, AStyleContainerRegisteredTwiceIsColouredOnceAndKeptOnce) {
    BuildingStyleContainer container(_tweens);
    Setter().RegisterStyleContainer(container);
    // The repeat must be ignored, otherwise the single unregistering below would leave an entry
    // behind.
    Setter().RegisterStyleContainer(container);
    EXPECT_EQ(Setter().StyleContainersCount(), 1u);
    ExpectColor(container.ColorOf(BuildingStyleContainer::Slot::Area),
                ToLinear(_skins.GetColorDataByPlayer(PlayerType::Neutral).ColorPalette.Area.Color),
                "neutral area");
    // The container is local to the test and the setter lives until TearDown, so it is taken out
    // before it goes.
    Setter().UnregisterStyleContainer(container);
    EXPECT_EQ(Setter().StyleContainersCount(), 0u);
}

}  // namespace
}  // namespace brevok::Gameplays
