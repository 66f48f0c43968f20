// Openings through the controller: held boosters stay held until their cards are granted, one
// opening at a time, BoosterOpened once per booster revealed, and a chained opening after the
// screen completes that leaves the first caller's callback called once.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/di/Container.h"
#include "platform/store/InMemorySettingsStore.h"
#include "skins/boosters/BoosterController.h"
#include "skins/boosters/BoosterInventoryService.h"
#include "skins/boosters/BoostersRig.h"
#include "support/LogCapture.h"

namespace brevok::Boosters {
namespace {

// Binds the store, the inventory and the controller, but no screen: a test calls BindScreen before
// Start when it wants one. The store and screen are declared before the container, so they outlive
// it.
class BoosterControllerTest : public ::testing::Test {
protected:
    BoosterControllerTest() {
        _container.BindInstance<platform::ISettingsStore>(_store);
        _container.Bind<BoosterInventoryService>().AsSingle();
        _container.Bind<BoosterController>().AsSingle();
    }
    // Disposes the container while the store, the screen and the counter are all still alive.
    ~BoosterControllerTest() override { _container.Dispose(); }

    void BindScreen() { _container.BindInstance<IBoosterOpeningScreen>(_screen); }
    void Start() {
        _container.Start();
        _controller = &_container.Resolve<BoosterController>();
        _inventory = &_container.Resolve<BoosterInventoryService>();
        _controller->BoosterOpened.Subscribe([this] { ++_opened; });
    }

    testing_support::LogCapture _log;
    platform::InMemorySettingsStore _store;
    boosters_testing::RecordingOpeningScreen _screen;
    platform::di::Container _container;
    BoosterController* _controller = nullptr;
    BoosterInventoryService* _inventory = nullptr;
    int _opened = 0;
};

TEST_F(BoosterControllerTest, OpenStoredShowsTheHeldBoostersAndTakesNone) {
    BindScreen();
    Start();
    _inventory->Add("booster_1", 2);

    EXPECT_TRUE(_controller->OpenStored("booster_1", 2));

    ASSERT_EQ(_screen.shown.size(), 1u);
    EXPECT_EQ(_screen.shown[0].boosterId, "booster_1");
    EXPECT_EQ(_screen.shown[0].count, 2);
    EXPECT_TRUE(_screen.shown[0].takeFromInventory);
    // Showing the screen takes nothing; both boosters are still held at this point.
    EXPECT_EQ(_inventory->GetAmount("booster_1"), 2);
    // The recording screen never completes by itself, so the opening stays in progress until a
    // test calls its callback.
    EXPECT_TRUE(_controller->IsOpening());
}

TEST_F(BoosterControllerTest, RefusedOpeningsShowNothing) {
    BindScreen();
    Start();
    _inventory->Add("booster_1", 1);
    // One is held and two are asked for, then a booster that isn't held at all. Both refusals are
    // logic errors and must leave no opening in progress.
    EXPECT_THROW(_controller->OpenStored("booster_1", 2), std::logic_error);
    EXPECT_THROW(_controller->OpenStored("booster_2"), std::logic_error);
    // std::out_of_range is itself a std::logic_error, so this check names the narrower type to
    // tell a bad count from too few held.
    EXPECT_THROW(_controller->OpenStored("booster_1", 0), std::out_of_range);
    EXPECT_TRUE(_screen.shown.empty());
    EXPECT_FALSE(_controller->IsOpening());

    ASSERT_TRUE(_controller->OpenDirect("booster_1"));
    // The type alone would not do, since too few held boosters also throw std::logic_error. The
    // message shows that the running opening is the reason.
    try {
        _controller->OpenStored("booster_1");
        FAIL() << "a second opening started";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "A booster is already being opened.");
    }
    EXPECT_THROW(_controller->OpenDirect("booster_1"), std::logic_error);
    EXPECT_EQ(_screen.shown.size(), 1u);
    EXPECT_EQ(_inventory->GetAmount("booster_1"), 1);
}

TEST_F(BoosterControllerTest, WithoutAScreenTheOpeningFailsAndAnotherMayStart) {
    Start();
    _inventory->Add("booster_1", 1);

    // A missing screen is reported by false and one logged error, not by an exception, and the
    // controller must return to idle or every later opening would be refused.
    EXPECT_FALSE(_controller->OpenStored("booster_1"));

    EXPECT_FALSE(_controller->IsOpening());
    EXPECT_EQ(_inventory->GetAmount("booster_1"), 1);
    EXPECT_EQ(_log.Errors().size(), 1u);
    EXPECT_NO_THROW(_controller->EnsureCanOpen());
}

TEST_F(BoosterControllerTest, BoosterOpenedIsRaisedOncePerRevealedBooster) {
    BindScreen();
    Start();
    _inventory->Add("booster_1", 2);
    ASSERT_TRUE(_controller->OpenStored("booster_1", 2));

    // One callback with a count of 2 must raise the event twice, not once with a number.
    _screen.last.opened(2);

    EXPECT_EQ(_opened, 2);
}

TEST_F(BoosterControllerTest, AChainedOpeningStartsAfterTheCallbackWhichRunsOnce) {
    BindScreen();
    Start();
    _inventory->Add("booster_1", 2);
    int completed = 0;
    std::size_t shownAtCallback = 0;
    // Notes how many screens were shown when the callback runs. One means the chained opening had
    // not started yet, and the controller already counts as idle by then.
    ASSERT_TRUE(_controller->OpenStored("booster_1", [&] {
        ++completed;
        shownAtCallback = _screen.shown.size();
        EXPECT_FALSE(_controller->IsOpening());
    }));
    // Copied because the chained opening puts its own callbacks into _screen.last, and the test
    // still needs those of the first screen.
    const BoosterOpeningCallbacks first = _screen.last;

    // The request only notes the next booster. Completing then runs the caller's callback with one
    // screen shown, and after that shows the second.
    first.openStoredRequested("booster_1");
    first.completed();
    // A late second close of the first screen does nothing to the chained opening.
    first.completed();
    // The first screen is finished, so its late reveal must not count; _opened stays 0 below.
    first.opened(1);
    // Closes the chained opening. The first caller's callback isn't run again, so completed stays
    // 1.
    _screen.last.completed();

    EXPECT_EQ(completed, 1);
    EXPECT_EQ(shownAtCallback, 1u);
    ASSERT_EQ(_screen.shown.size(), 2u);
    EXPECT_EQ(_screen.shown[1].count, 1);
    EXPECT_TRUE(_screen.shown[1].takeFromInventory);
    EXPECT_EQ(_opened, 0);
    EXPECT_FALSE(_controller->IsOpening());
}

TEST_F(BoosterControllerTest, AChainedDirectOpeningDoesNotTouchTheInventory) {
    BindScreen();
    Start();
    ASSERT_TRUE(_controller->OpenDirect("booster_1"));

    // Nothing was added to the inventory, so a chained opening that checked for held boosters
    // would be refused here.
    _screen.last.openDirectRequested("booster_1");
    _screen.last.completed();

    ASSERT_EQ(_screen.shown.size(), 2u);
    EXPECT_FALSE(_screen.shown[1].takeFromInventory);
    // Only the first screen has completed; the chained one is still open.
    EXPECT_TRUE(_controller->IsOpening());
}

}  // namespace
}  // namespace brevok::Boosters
