/*
 * Checks how the tutorial system, the step system, the stored finished flag and the menu starters
 * work together. The fixture subscribes to both systems and turns each event into a line of text
 * that includes whether each system was active at that moment, so one vector comparison covers
 * order, arguments and state. A test starts a tutorial through the tutorial system, ends its steps
 * through the step system and then reads the recorded lines and the store. The later tests put
 * starters and the ordered window on top of the same systems, where a window request stays open
 * until the tutorial behind it ends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "menu/tutorials/BaseTutorialStarter.h"
#include "menu/tutorials/TutorialStepSystem.h"
#include "menu/tutorials/TutorialSystem.h"
#include "menu/tutorials/TutorialsOrderedShowWindow.h"
#include "platform/store/InMemorySettingsStore.h"
#include "support/LogCapture.h"

namespace Dravik::Tutorials {
namespace {

TutorialConfig::TutorialStep Step(std::string id, std::string trigger) {
    TutorialConfig::TutorialStep step;
    step._id = std::move(id);
    step._endTrigger._id = std::move(trigger);
    return step;
}

// Records every event of both systems with what the subscribers see of the two states.
class TutorialSystemTest : public ::testing::Test {
protected:
    // The subscriptions are made before a test can start anything, so no event is missed. The
    // lambdas hold this, which is sound because the systems they are attached to are members of
    // the same fixture.
    TutorialSystemTest()
        : _configs(
              {TutorialConfig("ability_use", {Step("tap", "ability_tapped"), Step("aim", "ability_used")}),
               TutorialConfig("single", {Step("only", "done")})}),
          _system(_configs, _steps, _store) {
        // An upper-case letter means active: "Ts" is a running tutorial with no running step. Each
        // subscriber takes its own copy of this lambda, as the local is gone once the constructor
        // returns, and the states are read when the event fires.
        auto state = [this] {
            return std::string(_system.IsTutorialActive() ? "T" : "t") +
                   (_steps.IsTutorialActive() ? "S" : "s");
        };
        _system.TutorialStarted.Subscribe([this, state](const TutorialConfig& c) {
            _events.push_back("TutorialStarted " + c.Id() + " " + state());
        });
        // The flag is read inside the event, which shows whether it was stored before subscribers
        // heard of the end. The fallback 0 stands for a flag that was never written.
        _system.TutorialFinished.Subscribe([this, state](const TutorialConfig& c) {
            _events.push_back("TutorialFinished " + c.Id() + " " + state() + " flag=" +
                              std::to_string(_store.GetInt(TutorialSystem::FinishedKey(c.Id()), 0)));
        });
        _steps.StepStarted.Subscribe([this, state](const std::string& id,
                                                   const TutorialConfig::TutorialStep& s, int i) {
            _events.push_back("StepStarted " + id + " " + s.Id() + " " + std::to_string(i) + " " + state());
        });
        _steps.StepFinished.Subscribe([this, state](const std::string& id,
                                                    const TutorialConfig::TutorialStep& s, int i) {
            _events.push_back("StepFinished " + id + " " + s.Id() + " " + std::to_string(i) + " " + state());
        });
        _steps.StepCanceled.Subscribe([this, state](const std::string& id,
                                                    const TutorialConfig::TutorialStep& s, int i) {
            _events.push_back("StepCanceled " + id + " " + s.Id() + " " + std::to_string(i) + " " + state());
        });
    }

    // What a step-end handler does when it sees the current step's trigger.
    void Proceed() {
        // A failed ASSERT leaves only this helper, not the test that called it; the check keeps
        // the current step from being asked for when there is none.
        ASSERT_TRUE(_steps.IsTutorialActive());
        _steps.ProceedNextStep(_steps.GetCurrentStep());
    }

    // Declared in the order they are needed: _system is constructed from the three members above
    // it, so it has to come after them.
    TutorialsConfigs _configs;
    TutorialStepSystem _steps;
    platform::InMemorySettingsStore _store;
    TutorialSystem _system;
    std::vector<std::string> _events;
};

TEST_F(TutorialSystemTest, ATwoStepTutorialRaisesItsEventsInOrderAndWritesTheFlagOnCompletion) {
    ASSERT_TRUE(_system.TryStart("ability_use"));
    Proceed();
    Proceed();

    // The states show the nesting. The tutorial is announced before its first step exists ("Ts"),
    // and the step system is already idle when the last step reports its end, while the tutorial
    // system stays active through TutorialFinished. A handler of that event already finds the flag
    // at 1.
    EXPECT_EQ(_events, (std::vector<std::string>{
                           "TutorialStarted ability_use Ts",
                           "StepStarted ability_use tap 0 TS",
                           "StepFinished ability_use tap 0 TS",
                           "StepStarted ability_use aim 1 TS",
                           "StepFinished ability_use aim 1 Ts",
                           "TutorialFinished ability_use Ts flag=1",
                       }));
    EXPECT_FALSE(_system.IsTutorialActive());
    EXPECT_TRUE(_system.IsTutorialFinished("ability_use"));
    // The key is spelled out instead of built with FinishedKey, so a change of the stored format,
    // which would lose the progress of existing players, fails here.
    EXPECT_EQ(_store.GetInt("tutorial_ability_use_finished", 0), 1);
}

TEST_F(TutorialSystemTest, ACancelledTutorialRaisesStepCanceledAndWritesTheFlagOnlyWhenAsked) {
    struct Case {
        bool markAsCompleted;
        int flag;
    };
    for (const Case c : {Case{false, 0}, Case{true, 1}}) {
        _events.clear();
        // TryStart itself does not depend on this; clearing the store makes the flag checked below
        // the work of this case alone.
        _store.DeleteAll();
        ASSERT_TRUE(_system.TryStart("ability_use"));
        // One proceed first, so the stop falls on the second step: "tap" counts as finished and
        // only "aim", index 1, as cancelled.
        Proceed();
        _system.StopTutorial(c.markAsCompleted);

        EXPECT_EQ(_events, (std::vector<std::string>{
                               "TutorialStarted ability_use Ts",
                               "StepStarted ability_use tap 0 TS",
                               "StepFinished ability_use tap 0 TS",
                               "StepStarted ability_use aim 1 TS",
                               "StepCanceled ability_use aim 1 Ts",
                               "TutorialFinished ability_use Ts flag=" + std::to_string(c.flag),
                           }));
        EXPECT_FALSE(_system.IsTutorialActive());
    }
}

TEST_F(TutorialSystemTest, ARequestInAnotherLetterCaseKeepsTheFlagUnderTheConfigsOwnId) {
    // The lookup ignores letter case, but the key is built from the id in the config. Built from
    // the request, one tutorial could end up with two flags and be offered again after it was
    // finished.
    ASSERT_TRUE(_system.TryStart("Ability_Use"));
    Proceed();
    Proceed();
    EXPECT_EQ(_store.GetInt("tutorial_ability_use_finished", 0), 1);
    EXPECT_FALSE(_store.HasKey("tutorial_Ability_Use_finished"));
    EXPECT_TRUE(_system.IsTutorialFinished("ability_use"));
    EXPECT_TRUE(_system.IsTutorialFinished("ABILITY_USE"));
}

TEST_F(TutorialSystemTest, StartsAreRefusedWhileOneRunsAndUnknownIdsThrowWithoutChangingAnything) {
    std::vector<std::string> failed;
    _system.TutorialStartFailed.Subscribe([&](const std::string& requested, const std::string& running) {
        failed.push_back(requested + "/" + running);
    });
    // An unknown id is an error of the caller and throws; a start while another tutorial runs is
    // an ordinary refusal, which returns false and raises TutorialStartFailed with the requested
    // id and the running one.
    EXPECT_THROW(_system.TryStart("nope"), std::invalid_argument);
    EXPECT_FALSE(_system.IsTutorialActive());
    EXPECT_TRUE(_events.empty());

    ASSERT_TRUE(_system.TryStart("single"));
    EXPECT_FALSE(_system.TryStart("ability_use"));
    EXPECT_EQ(failed, (std::vector<std::string>{"ability_use/single"}));
    _system.StopTutorial(false);
    _system.StopTutorial(false);  // idle: nothing
    // With no tutorial running the step system still answers such queries, with NONE and false, so
    // these two calls need no check for an active step first.
    EXPECT_EQ(_steps.GetCurrentStepSoftMode(), TutorialConfig::ESoftStepMode::NONE);
    EXPECT_FALSE(_steps.IsElementInCurrentStep("button", std::nullopt));
}

TEST_F(TutorialSystemTest, AThrowingSubscriberStillLeavesBothSystemsIdle) {
    testing_support::LogCapture log;
    // These handlers throw while the systems are in the middle of ending a step and a tutorial.
    // Each exception ends up as one log entry, two in all, and does not reach Proceed; the work
    // after the event, including the idle state, still gets done.
    _steps.StepFinished.Subscribe([](const std::string&, const TutorialConfig::TutorialStep&, int) {
        throw std::runtime_error("handler failed");
    });
    _system.TutorialFinished.Subscribe(
        [](const TutorialConfig&) { throw std::runtime_error("handler failed"); });
    ASSERT_TRUE(_system.TryStart("single"));
    Proceed();
    EXPECT_EQ(log.At(platform::LogLevel::Exception).size(), 2u);
    EXPECT_FALSE(_steps.IsTutorialActive());
    EXPECT_FALSE(_system.IsTutorialActive());
    EXPECT_TRUE(_system.IsTutorialFinished("single"));
}

// A menu starter whose own condition is a flag.
class FlagStarter final : public BaseTutorialStarter<BaseTutorialStarterConfig>,
                          public IUIMenuTutorialStarter {
public:
    // Initialize and Dispose are tied to the object's scope, so a starter local to a test is
    // detached before the fixture's _system is destroyed.
    FlagStarter(std::string starterId, std::string tutorialId, TutorialSystem& system, bool should)
        : BaseTutorialStarter(BaseTutorialStarterConfig{true, std::move(starterId), std::move(tutorialId)},
                              system),
          should(should) {
        Initialize();
    }
    ~FlagStarter() override { Dispose(); }

    // These overrides join the interface to the base class, which has methods of the same names.
    // The base has to be named in each call: without it the forwarder would call itself without
    // end.
    [[nodiscard]] const std::string& StarterId() const override { return BaseTutorialStarter::StarterId(); }
    [[nodiscard]] bool CanBeStarted(std::string_view placement) const override {
        return BaseTutorialStarter::CanBeStarted(placement);
    }
    bool TryStart(std::string_view placement, std::function<void(bool)> completed) override {
        return BaseTutorialStarter::TryStart(placement, std::move(completed));
    }
    [[nodiscard]] bool ShouldStart() const override { return should; }

    // Public and not const, so a test can make a starter eligible between two window requests.
    bool should;
};

TEST_F(TutorialSystemTest, TheTutorialsWindowStartsTheFirstEligibleStarterAndCompletesWhenItsTutorialEnds) {
    // Built and passed in the reverse of the configured order, so the check on the front starter
    // proves that the window sorts by the order config and not by the list it was given.
    FlagStarter listedSecond("second", "single", _system, true);
    FlagStarter listedFirst("first", "ability_use", _system, false);
    TutorialsMenuQueueConfig order{{"first", "second"}};
    TutorialsOrderedShowWindow window({&listedSecond, &listedFirst}, order);
    ASSERT_EQ(window.Starters().front(), &listedFirst);

    // "first" cannot start, so "second" does.
    ASSERT_TRUE(window.ShouldShowWindow("menu_view"));
    int completed = 0;
    // The callback is kept until the tutorial ends: the count is still 0 while "single" runs and
    // becomes 1 when its only step is proceeded.
    window.RequestShowWindow([&] { ++completed; }, "menu_view");
    EXPECT_TRUE(_system.IsTutorialActive());
    EXPECT_EQ(completed, 0);
    Proceed();
    EXPECT_EQ(completed, 1);
    // Finished now, so never offered again.
    EXPECT_FALSE(window.ShouldShowWindow("menu_view"));

    // "ability_use" has not run yet and has no finished flag, so changing the starter's own
    // condition is enough to have the window offered again.
    listedFirst.should = true;
    ASSERT_TRUE(window.ShouldShowWindow("menu_view"));
    window.RequestShowWindow([&] { ++completed; }, "menu_view");
    _system.StopTutorial(false);  // a cancel completes the window just as well
    EXPECT_EQ(completed, 2);
}

TEST_F(TutorialSystemTest, AStarterOfAnUnknownTutorialCompletesTheWindowAtOnce) {
    testing_support::LogCapture log;
    FlagStarter broken("broken", "missing_tutorial", _system, true);
    TutorialsMenuQueueConfig order;
    TutorialsOrderedShowWindow window({&broken}, order);
    int completed = 0;
    // TryStart throws for an unknown id, yet this call returns normally, logs one error and runs
    // the callback once. Whoever waits for the window to complete is therefore not held up by a
    // wrong id in a config.
    window.RequestShowWindow([&] { ++completed; }, "menu_view");
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(_system.IsTutorialActive());
    EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace
}  // namespace Dravik::Tutorials
