// The navigation router over the handlers of features that open their own flow: how each flow's
// end becomes the navigation's result, and ids with no handler.
#include "economy/minishop/MiniShopSourceNavigationRouter.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "economy/minishop/MiniShopFeatureNavigationHandlers.h"
#include "support/TaskValue.h"

namespace brevok::MiniShop {
namespace {

using app::EUIFlowExitReason;

// Sends source ids through the navigation router to handlers built on fake or closed features, and
// checks which exit reason each navigation ends with. The region rush fake keeps the completion
// callback, so the test decides when an opened flow ends. The quest fake only records what it was
// asked to show. A refused `Open` never keeps the callback, so in that case the handler must
// finish the navigation on its own.
class FakeRegionRush final : public IMiniShopRegionRush {
public:
    [[nodiscard]] bool IsSystemActive() const override { return active; }
    [[nodiscard]] int ActivateFromLevel() const override { return 0; }
    bool Open(std::string_view openedWith, std::function<void()> onComplete) override {
        if (!active) {
            return false;
        }
        placement = std::string(openedWith);
        pending = std::move(onComplete);
        return true;
    }
    bool active = false;
    std::string placement;
    std::function<void()> pending;
};

// Each collection counts as active here, so the quest handler has no locked case to deal with in
// these tests.
class FakeQuests final : public IMiniShopQuests {
public:
    [[nodiscard]] bool IsActive(std::string_view) const override { return true; }
    [[nodiscard]] int QuestsStartShowFromLevel() const override { return 0; }
    void Show(std::string_view id) override { shown = std::string(id); }
    std::string shown;
};

TEST(MiniShopSourceNavigationRouterTest, EachFeatureFlowEndsTheNavigationItsOwnWay) {
    FakeRegionRush regionRush;
    FakeQuests quests;
    ClosedMiniShopCallbackFeature<IMiniShopIdleEarning> idleEarning;
    ClosedMiniShopDailyOperations dailyOperations;
    MiniShopRegionRushNavigationHandler regionRushHandler(regionRush);
    MiniShopQuestNavigationHandler questHandler(quests);
    MiniShopIdleEarningNavigationHandler idleHandler(idleEarning);
    MiniShopDailyOperationsNavigationHandler dailyHandler(dailyOperations);
    // The router is given pointers, so the handlers are declared before it and outlive it.
    MiniShopSourceNavigationRouter router({&regionRushHandler, &questHandler, &idleHandler, &dailyHandler});

    // The race is still inactive, so `Open` returns false; the upper-case id shows that handlers
    // are found ignoring case.
    auto closedRace = router.NavigateAsync({"REGION_RUSH", ""});
    ASSERT_TRUE(closedRace.IsCompleted()) << "a race that opened nothing ends at once";
    EXPECT_EQ(testing_support::ValueOf(closedRace), EUIFlowExitReason::NONE);

    regionRush.active = true;
    auto openRace = router.NavigateAsync({"region_rush", ""});
    EXPECT_EQ(regionRush.placement, "minishop");
    EXPECT_FALSE(openRace.IsCompleted()) << "an opened race ends when its flow does";
    // Running the kept callback plays the end of the race's flow, and only then does the task
    // complete.
    regionRush.pending();
    ASSERT_TRUE(openRace.IsCompleted());
    EXPECT_EQ(testing_support::ValueOf(openRace), EUIFlowExitReason::CANCEL);

    // The entry's data travels to `Show` as the collection id, and the navigation ends at once
    // without waiting for the quests to close.
    auto quest = router.NavigateAsync({"quests", "daily"});
    EXPECT_EQ(quests.shown, "daily");
    EXPECT_EQ(testing_support::ValueOf(quest), EUIFlowExitReason::NAVIGATE);
    // The two closed features differ: idle earning ends as CANCEL, daily operations as NONE.
    EXPECT_EQ(testing_support::ValueOf(router.NavigateAsync({"idle_earning", ""})),
              EUIFlowExitReason::CANCEL);
    EXPECT_EQ(testing_support::ValueOf(router.NavigateAsync({"daily_operations", ""})),
              EUIFlowExitReason::NONE);

    // The exception leaves the call itself, so a caller sees it without reading the task.
    EXPECT_THROW((void)router.NavigateAsync({"store/iap_purchase", ""}), std::out_of_range);
}

TEST(MiniShopSourceNavigationRouterTest, TwoHandlersOfOneSourceIdAreRefused) {
    FakeQuests quests;
    MiniShopQuestNavigationHandler first(quests);
    MiniShopQuestNavigationHandler second(quests);
    // Both handlers claim the same source id, and the router refuses them at construction instead
    // of letting one win.
    EXPECT_THROW(MiniShopSourceNavigationRouter({&first, &second}), std::invalid_argument);
}

}  // namespace
}  // namespace brevok::MiniShop
