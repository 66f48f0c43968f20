// The wheel's window of the main-menu queue over the real gate, tickets and claims: which runs show
// the wheel, with which placement, and what a show remembers (the activation level's show for good,
// the start-up show for the run).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "daily/lucky_wheel/support/LuckyWheelUiRig.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Popup.h"

namespace lucky_wheel_testing {
namespace {

// One row holds the saved state before two queue runs and the placement expected from each. The
// expected level memory isn't a field, because the test derives it from wasShownOnLevel and the
// first placement.
struct WindowCase {
    const char* name;
    int level;
    bool wasShownOnLevel;
    int tickets;
    bool freeClaimTaken;
    // The placement text of the first and of the second queue run ("" when the wheel is passed by).
    const char* first;
    const char* second;
};

class LuckyWheelShowWindowProviderTest : public LuckyWheelUiRig,
                                         public ::testing::WithParamInterface<WindowCase> {};

TEST_P(LuckyWheelShowWindowProviderTest, QueueRunsShowTheWheelOnceForTheLevelAndOnceForTheRun) {
    const WindowCase& c = GetParam();
    store.SetInt("absolute-level-num", c.level);
    // The saves go in before Build, because a service made over the store may read it while it is
    // being constructed.
    store.SetInt(LuckyWheelShowDataProvider::WAS_SHOWN_ON_LEVEL_KEY, c.wasShownOnLevel ? 1 : 0);
    Build();
    if (c.freeClaimTaken) {
        // Removes the waiting free claim. StartWithAFreeClaim and NothingWaits differ in this flag
        // alone, and it decides between "autostart" and no show.
        dailyData->SetClaimedIndex(1);
    }
    currency->Earn(c.tickets);
    std::vector<std::string> shown;
    service->PopupShown.Subscribe([&](const std::string& placement) { shown.push_back(placement); });
    int completed = 0;
    // Plays one pass of the queue. The first wait covers the show animation and the second the
    // hide, so the completion has run and the popup is closed before the next pass asks again.
    auto runQueue = [&] {
        const std::size_t before = shown.size();
        const bool should = window->ShouldShowWindow("menu");
        if (should) {
            window->RequestShowWindow([&] { ++completed; }, "menu");
            _stepper.StepSeconds(0.3);
            made.back()->GetComponent<platform::Popup>()->Hide();
            _stepper.StepSeconds(0.3);
        }
        // PopupShown has to fire exactly once for a show and not at all for a pass-by.
        EXPECT_EQ(shown.size(), before + (should ? 1 : 0));
        return should ? shown.back() : std::string();
    };

    const std::string first = runQueue();
    // Uses the same services as the first run, so it sees what that show remembered.
    const std::string second = runQueue();

    EXPECT_EQ(first, c.first);
    EXPECT_EQ(second, c.second);
    EXPECT_EQ(completed, static_cast<int>(!first.empty()) + static_cast<int>(!second.empty()));
    // Only a "triggered" show sets the level memory; after an "autostart" at level 5 the flag
    // stays false.
    EXPECT_EQ(showData->WasShownOnLevel(), c.wasShownOnLevel || first == "triggered");
}

// With the same unset flag, level 3 gives "triggered" and level 5 "autostart", while level 2 shows
// nothing even with three tickets and a free claim.
INSTANTIATE_TEST_SUITE_P(
    Runs, LuckyWheelShowWindowProviderTest,
    ::testing::Values(WindowCase{"ReachingTheActivationLevel", 3, false, 0, false, "triggered", ""},
                      WindowCase{"ReachingItWithTicketsToo", 3, false, 2, true, "triggered", ""},
                      WindowCase{"AlreadyShownForTheLevel", 3, true, 0, false, "autostart", ""},
                      WindowCase{"StartWithTickets", 5, true, 1, true, "autostart", ""},
                      WindowCase{"StartWithAFreeClaim", 5, true, 0, false, "autostart", ""},
                      WindowCase{"NothingWaits", 5, true, 0, true, "", ""},
                      WindowCase{"ActivationLevelBehindThePlayer", 5, false, 0, false, "autostart", ""},
                      WindowCase{"BeforeTheActivationLevel", 2, false, 3, false, "", ""}),
    [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

class LuckyWheelShowWindowTest : public LuckyWheelUiRig {};

// The completion must run even when there is nothing to show, or a queue waiting for it would
// never move on.
TEST_F(LuckyWheelShowWindowTest, APassedByWindowCompletesAtOnce) {
    store.SetInt("absolute-level-num", 5);
    Build();
    dailyData->SetClaimedIndex(2);
    int completed = 0;

    window->RequestShowWindow([&] { ++completed; }, "menu");

    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(popups.spawned.empty());
}

}  // namespace
}  // namespace lucky_wheel_testing
