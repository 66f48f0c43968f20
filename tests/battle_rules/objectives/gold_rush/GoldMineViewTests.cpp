// The mine on its building: it takes the owner's colours through the building's skin setter, stands
// in for the building's picture while attached, and its sparkles follow the owner.
#include "battle_rules/objectives/gold_rush/GoldMineView.h"

#include <gtest/gtest.h>

#include "battle/views/BuildingStyleContainer.h"
#include "battle/views/LinearColor.h"
#include "battle_rules/objectives/gold_rush/GoldRushBattle.h"

namespace brevok::Gameplays::CombatObjectives {
namespace {

using app::PlayerType;
using gold_rush_testing::Config;
using gold_rush_testing::GoldRushBattle;

// The tests play three buildings with one mine and rely on it landing on building 2, the only
// neutral one. Owners are told apart by the red byte of the base colour, which the battle's
// palette makes different for each of them, and sparkles by their start colour and number.
std::uint8_t BaseRed(const BuildingStyleContainer& style) {
    return ToBytes(style.ColorOf(BuildingStyleContainer::Slot::Base)).r;
}

TEST(GoldMineViewTest, TheMineWearsItsOwnersColoursAndHidesTheBuildingsPicture) {
    GoldRushBattle battle(Config(1, 100.0f, 1.0f));
    battle.Play({{PlayerType::Player}, {PlayerType::Second}, {}});
    GoldMineView& mine = *battle.Runtime().MineViewOf(battle.At(2));
    BuildingSkinSetter& skin = battle.ViewOf(2).SkinSetter();
    // The attached state is stored here and checked at the end, because Detach brings the picture
    // back and removes the style container.
    const bool pictureShownAttached = skin.IsBuildingSpriteVisible();
    const std::size_t containersAttached = skin.StyleContainersCount();
    const std::uint8_t neutralRed = BaseRed(*mine.StyleContainer());

    // Red is 20 times the owner's number, so the mine goes from 0 for neutral to 60 for Third.
    battle.At(2).ChangeOwnerByOccupy(PlayerType::Third);
    battle.Seconds(1.0);
    const std::uint8_t capturedRed = BaseRed(*mine.StyleContainer());
    const std::uint8_t sparkleRed = mine.ParticleStartColor().r;
    mine.Detach();

    EXPECT_EQ(mine.AttachedBuilding(), nullptr);
    EXPECT_FALSE(pictureShownAttached);
    EXPECT_EQ(containersAttached, 1u);
    EXPECT_EQ(neutralRed, 0) << "the neutral palette";
    EXPECT_EQ(capturedRed, 60) << "the new owner's base colour";
    EXPECT_EQ(sparkleRed, 60) << "the sparkles take the miner's colour";
    EXPECT_TRUE(skin.IsBuildingSpriteVisible());
    EXPECT_EQ(skin.StyleContainersCount(), 0u);
    EXPECT_EQ(mine.ParticleCount(), 0) << "detaching clears the sparkles";
}

TEST(GoldMineViewTest, StoppingTheMiningLetsTheSparklesFadeUnlessCleared) {
    GoldRushBattle battle(Config(1, 100.0f, 1.0f));
    battle.Play({{PlayerType::Player}, {PlayerType::Second}, {}});
    GoldMineView& mine = *battle.Runtime().MineViewOf(battle.At(2));
    mine.ActivateMining();
    battle.Seconds(0.5);
    const int whileMining = mine.ParticleCount();

    mine.DeactivateMining(false);
    // Read with no frame in between, so no sparkle can have faded yet and the count must be
    // unchanged.
    const int afterStop = mine.ParticleCount();
    // Clearing must work even though mining has already stopped.
    mine.DeactivateMining(true);

    // Without this check the two comparisons of counts below could pass with no sparkle ever
    // emitted.
    EXPECT_GT(whileMining, 0);
    EXPECT_EQ(afterStop, whileMining) << "those in the air fade out";
    EXPECT_FALSE(mine.IsMining());
    EXPECT_EQ(mine.ParticleCount(), 0);
}

}  // namespace
}  // namespace brevok::Gameplays::CombatObjectives
