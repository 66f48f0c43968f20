// The capital objective in the composed game: a campaign level played under it draws a crown on
// each side's capital, steers the bots at the capitals, removes a bot whose capital falls and ends
// the battle at once, offer-free, when the player's capital falls.
#include <gtest/gtest.h>

#include <vector>

#include "app/types/PlayerType.h"
#include "battle/buildings/Building.h"
#include "battle/completion/IFightersReinforcement.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/levels/LevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/objectives/CombatObjectives.h"
#include "battle/occupation/BuildingOccupyService.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/state/GameplayStateController.h"
#include "battle/views/BuildingView.h"
#include "battle/views/BuildingViewsRegistry.h"
#include "battle/views/CapitalCrownView.h"
#include "battle_rules/objectives/capital/CapitalObjectiveRuntime.h"
#include "bots/commands/BotCommandInterestService.h"
#include "composition/support/ComposedCampaign.h"

namespace project {
namespace {

using app::PlayerType;
using composition_testing::ComposedCampaign;
using namespace brevok;
namespace Objectives = brevok::Gameplays::CombatObjectives;

// A fighter of owner lands on target with amount units, as an arrival does.
void Capture(platform::di::Container& container, Gameplays::Building& target, PlayerType owner, int amount) {
    // The path holds only the target's own position, which is also the spawn point, so the fighter
    // begins where it is to land and no frames of flight have to be stepped through.
    const glm::vec2 at = target.Position2D();
    const glm::vec2 path[] = {at};
    auto& spawner = container.Resolve<Gameplays::FightersSpawner>();
    Gameplays::Fighter& fighter = *spawner.Spawn(owner, at, 0.0f, nullptr, &target, path, amount).TheFighter;
    // TryOccupy writes to this variable by reference; the helper has no use for the value and
    // drops it.
    int overflow = 0;
    // The occupation is called directly, so it happens inside this call and not on a later frame.
    // The fighter is passed by reference and must still exist here, hence the despawn comes after
    // it.
    container.Resolve<Gameplays::BuildingOccupyService>().TryOccupy(target, fighter, overflow);
    spawner.DespawnFighter(fighter);
}

// Two landings drive the test, and their order matters. First a bot's capital falls, which must
// remove that bot and leave the battle running; then the player's capital falls, which must end
// it. Done the other way round, the battle would already be over before the bot's removal could be
// checked.
TEST(CapitalObjectiveCompositionTest, ACampaignBattleUnderCapitalIsDecidedByTheCapitals) {
    ComposedCampaign game(21);
    ASSERT_TRUE(ComposedCampaign::IsLoaded());
    platform::di::Container& container = game.Container();
    // The override goes in before the start signals, because the runtime is expected to be active
    // as soon as they have been raised.
    container.Resolve<Gameplays::CombatObjectiveRuntimeContext>().SetOverrideObjectiveType(
        Gameplays::ECombatObjectiveType::CAPITAL);
    auto& ui = container.Resolve<Gameplays::EventUIDispatcher>();
    ui.RaiseStreamSignal(Gameplays::Signals::UI::CountdownFinished);
    ui.RaiseStreamSignal(Gameplays::Signals::UI::Started);
    auto& state = container.Resolve<Gameplays::GameplayStateController>();
    ASSERT_TRUE(state.IsGameStarted());
    std::vector<Gameplays::StopType> stops;
    // The listener keeps every stop type in order, so the test can tell a single loss from a
    // repeated or different stop. It holds a reference to the local vector and is unsubscribed at
    // the end.
    const platform::SubscriptionId stopped =
        state.GameStopped.Subscribe([&stops](Gameplays::StopType type) { stops.push_back(type); });
    auto& runtime = container.Resolve<Objectives::CapitalObjectiveRuntime>();
    ASSERT_TRUE(runtime.IsActive());

    // Every side has its first building as its capital, crowned on its drawn view.
    Gameplays::LevelInfo& level = *container.Resolve<Gameplays::LevelController>().CurrentLevel();
    auto& views = container.Resolve<Gameplays::BuildingViewsRegistry>();
    Gameplays::Building* bot = nullptr;
    for (Gameplays::Building* building : level.CurrentBuildings()) {
        // Owned buildings that are not their owner's capital are skipped. Neutral ones stay in the
        // loop, and for them only the agreement between the view's crown and the runtime's is
        // checked.
        if (building->Owner() != PlayerType::Neutral && !runtime.IsCapital(building->Owner(), building)) {
            continue;
        }
        const Gameplays::BuildingView* view = views.ViewOf(*building);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->Crown(), runtime.CrownOf(*building));
        if (building->Owner() != PlayerType::Neutral) {
            ASSERT_NE(view->Crown(), nullptr);
            EXPECT_TRUE(view->Crown()->IsVisible());
        }
        // An owned building that gets this far is a capital, so the first one belonging to neither
        // neutral nor the player is a bot's capital.
        if (building->Owner() != PlayerType::Neutral && building->Owner() != PlayerType::Player && !bot) {
            bot = building;
        }
    }
    Gameplays::Building* capital = runtime.CapitalOf(PlayerType::Player);
    ASSERT_NE(capital, nullptr);
    ASSERT_NE(bot, nullptr);
    int botCapitals = 0;
    for (PlayerType owner : {PlayerType::Second, PlayerType::Third, PlayerType::Fourth, PlayerType::Fifth}) {
        botCapitals += runtime.HasCapital(owner) ? 1 : 0;
    }
    // With two bot capitals, one rival remains after the first capture. With a single one the
    // player would have no opponent left, and the later check that no stop was raised would lose
    // its ground.
    ASSERT_GE(botCapitals, 2) << "a bot is left when one falls";
    const PlayerType botOwner = bot->Owner();
    auto& interest = container.Resolve<Bots::BotCommandInterestService>();
    interest.StartSnapshotWeights();
    EXPECT_GT(interest.CalculateBuildingWeight(botOwner, *capital), 1.0f) << "the bot goes for the capital";

    game.Step();
    // The landing is large so that the capital changes hands in one go; a garrison that held would
    // leave the bot in play.
    Capture(container, *bot, PlayerType::Player, 500);
    for (int frame = 0; frame < 3; ++frame) {
        game.Step();
    }
    // The scan covers the whole level and not just the capital, so the other buildings of the
    // fallen bot must have lost that owner too.
    for (Gameplays::Building* building : level.CurrentBuildings()) {
        EXPECT_NE(building->Owner(), botOwner) << "the bot whose capital fell is gone";
    }
    EXPECT_TRUE(stops.empty());

    // The attacker must not be the bot that was just removed: if Second fell, Third attacks,
    // otherwise Second does.
    Capture(container, *capital, botOwner == PlayerType::Second ? PlayerType::Third : PlayerType::Second,
            500);
    // At most three frames are given, and stepping ends with the first recorded stop.
    for (int frame = 0; frame < 3 && stops.empty(); ++frame) {
        game.Step();
    }
    // Comparing the full list demands exactly one stop of type Lose; a second stop of any type
    // would fail as well.
    EXPECT_EQ(stops, (std::vector<Gameplays::StopType>{Gameplays::StopType::Lose}));
    EXPECT_EQ(container.Resolve<Gameplays::IFightersReinforcement>().RequestsCount(), 0);
    EXPECT_FALSE(container.Resolve<Gameplays::IFightersReinforcement>().IsOnShowing()) << "no offer";
    state.GameStopped.Unsubscribe(stopped);
}

}  // namespace
}  // namespace project
