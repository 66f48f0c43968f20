// The battle hears of menu tutorials by id through the relay: the fighters' pause waits for
// "ability_use" on it.
#include "menu/tutorials/BattleTutorialsRelay.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "menu/tutorials/TutorialStepSystem.h"
#include "menu/tutorials/TutorialSystem.h"
#include "platform/store/InMemorySettingsStore.h"

namespace Dravik::Tutorials {
namespace {

// Both configs share one step, and nothing here raises its end trigger, so each tutorial runs
// until it is stopped by hand.
TEST(BattleTutorialsRelayTest, StartsAndFinishesOfMenuTutorialsArriveByIdUntilDisposed) {
    TutorialConfig::TutorialStep step;
    step._id = "tap";
    step._endTrigger._id = "ability_tapped";
    TutorialsConfigs configs({TutorialConfig("ability_use", {step}), TutorialConfig("single", {step})});
    TutorialStepSystem steps;
    platform::InMemorySettingsStore store;
    TutorialSystem system(configs, steps, store);
    BattleTutorialsRelay relay(system);
    // Subscribing goes through the interface reference, the view the battle has of the relay.
    brevok::Gameplays::ITutorialSystem& battle = relay;
    std::vector<std::string> seen;
    battle.TutorialStarted.Subscribe([&seen](const std::string& id) { seen.push_back("started " + id); });
    battle.TutorialFinished.Subscribe([&seen](const std::string& id) { seen.push_back("finished " + id); });
    relay.Initialize();

    ASSERT_TRUE(system.TryStart("ability_use"));
    // Stopping also makes the system idle again; while "ability_use" ran, the later start of
    // "single" would be refused.
    system.StopTutorial(true);
    // The system outlives the disposed relay: "single" still starts, but its id must not reach the
    // battle, so seen stays at two entries.
    relay.Dispose();
    ASSERT_TRUE(system.TryStart("single"));

    EXPECT_EQ(seen, (std::vector<std::string>{"started ability_use", "finished ability_use"}));
}

}  // namespace
}  // namespace Dravik::Tutorials
