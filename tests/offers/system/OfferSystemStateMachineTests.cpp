// The offer state machine: its transitions, how entries chain within one call, what each state
// saves, and restoring from the saved id.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "OfferSystemTestRig.h"
#include "app/time/DateTimeExtensions.h"
#include "offers/system/OfferButtonsDisplayRegistry.h"
#include "offers/system/OfferLifecycleStateMachineController.h"
#include "offers/system/OfferPresentationQueue.h"
#include "offers/system/OfferSystemStateMachine.h"
#include "offers/system/OfferSystemStateMachineFactory.h"
#include "offers/system/states/OfferSystemCooldownState.h"
#include "offers/system/states/OfferSystemPurchasedState.h"
#include "offers/system/states/OfferSystemReadyToShowState.h"
#include "offers/system/states/OfferSystemShowingState.h"
#include "offers/system/states/OfferSystemShownState.h"
#include "offers/system/states/OfferSystemStoppedState.h"
#include "offers/system/states/OfferSystemTrackersState.h"

namespace offers_tests {
namespace {

using namespace brevok::OfferSystem;
using State = EOfferConditionState;

// A target whose flag the test holds.
class HeldTracker final : public IOfferTracker {
public:
    explicit HeldTracker(bool satisfied) : satisfied(satisfied) {}
    [[nodiscard]] const std::string& TrackerId() const override { return id; }
    [[nodiscard]] bool IsSatisfied() const override { return satisfied; }
    // These calls leave the flag alone, so starting an observer on this tracker cannot change its
    // answer.
    void Load() override {}
    void StartTracking() override {}
    void StopTracking() override {}
    void Reset() override {}
    [[nodiscard]] std::string GetDebugInfo() const override { return id; }
    std::string id = "held";
    bool satisfied;
};

class OfferSystemStateMachineTest : public ::testing::Test {
protected:
    OfferMachineRig _rig;
    // State ids in the order they were entered, filled by Watch or by a test's own subscription.
    std::vector<std::string> _path;

    OfferSystemStateMachine& Watch(OfferSystemStateMachine& machine) {
        // The id is read at the moment of the signal, so entries chained within one call each
        // leave their own id. The machine is held by reference and has to stay alive while it can
        // still signal.
        machine.StateChanged.Subscribe([this, &machine] { _path.emplace_back(machine.CurrentStateId()); });
        return machine;
    }
    // Targets that no longer hold, as the shown state reads them.
    static void LoseTargets(OfferDefinition& offer) {
        // The predicate below reads the first tracker, so this list must not be empty.
        std::vector<std::shared_ptr<IOfferTracker>> trackers{std::make_shared<HeldTracker>(false)};
        offer.TargetDefinition().SetupTrackers(trackers);
        auto observer = std::make_unique<OfferTrackerGroupObserver>(
            trackers, [](const auto& all) { return all.front()->IsSatisfied(); });
        // Observing starts before the move, since the local pointer is empty once the definition
        // has taken the observer.
        observer->StartObserving();
        offer.TargetDefinition().SetupTrackerGroupObserver(std::move(observer));
    }
};

// One row of the transition table. A row is set up by arrange, which leaves no trace in the path,
// and then judged by what act causes.
struct TransitionCase {
    const char* name;
    OfferSpec spec;
    // How often the offer counts as shown before the machine is touched. Any value above 0 also
    // stamps the last shown time with the current time, which leaves the whole cooldown ahead.
    int shownCount;
    // Brings the machine to the state the case starts from.
    std::function<void(OfferMachineRig&, OfferDefinition&, OfferSystemStateMachine&)> arrange;
    // What happens; the path records every entry from here on.
    std::function<void(OfferMachineRig&, OfferDefinition&, OfferSystemStateMachine&)> act;
    // Must have at least one entry, because its last one is also compared with the saved state.
    std::vector<std::string> path;
};

// The flags make a timed offer by default, a flash offer without a duration, or an infinite one.
// With albumEnding the offer also gets the ALBUM_ENDING trigger, which the table uses for its
// absolute duration.
OfferSpec Spec(bool durationEnabled = true, bool infinite = false, bool albumEnding = false) {
    OfferSpec spec;
    spec.durationEnabled = durationEnabled;
    spec.infinite = infinite;
    if (albumEnding) {
        spec.triggers = {EOfferConditionType::ALBUM_ENDING};
    }
    return spec;
}

// The tracker state is set after the entry because the fake's StopObserving puts it back to NONE.
// The machine learns of the new state only by polling, so frames have to be stepped before it
// moves on.
void ToReady(OfferMachineRig& rig, OfferDefinition&, OfferSystemStateMachine& machine) {
    machine.TryEnterById("trackers");
    rig.Tracker().state = State::CAN_BE_SHOWN;
    rig.Test().Step(2);
}

// Passes through ready_to_show on purpose: the row that enters showing straight from trackers
// expires at once.
void ToShowing(OfferMachineRig& rig, OfferDefinition& offer, OfferSystemStateMachine& machine) {
    ToReady(rig, offer, machine);
    machine.Enter<OfferSystemShowingState>();
}

// Each row runs on its own rig and not on the fixture's, so saved states, counters and clock
// changes cannot leak into the next row.
TEST_F(OfferSystemStateMachineTest, TransitionsFollowTheTable) {
    const auto none = [](OfferMachineRig&, OfferDefinition&, OfferSystemStateMachine&) {};
    // Only the controller's state changes here. The same loss gives different paths: a finite
    // offer expires, while flash and infinite offers reset.
    const auto targetsLost = [](OfferMachineRig& rig, OfferDefinition&, OfferSystemStateMachine&) {
        rig.Tracker().state = State::CAN_NOT_BE_SHOWN;
        rig.Test().Step(2);
    };
    // The way an expired offer takes back to waiting. The rows using it have a shownCount of 0, so
    // cooldown lets them through to trackers in the same run.
    const std::vector<std::string> restart = {"cycle_completed", "reset", "cooldown", "trackers"};
    // Takes head by value and appends tail, so restart stays unchanged for the next row. For
    // example, {"expired"} becomes expired, cycle_completed, reset, cooldown, trackers.
    auto then = [](std::vector<std::string> head, const std::vector<std::string>& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    // The lambdas take auto parameters, which makes the type of machine dependent, so calls to
    // Enter with an explicit state need the template keyword.
    const TransitionCase cases[] = {
        {"a cooldown never shown passes at once",
         Spec(),
         0,
         none,
         [](auto&, auto&, auto& machine) { machine.template Enter<OfferSystemCooldownState>(); },
         {"cooldown", "trackers"}},
        {"a cooldown of a shown offer waits",
         Spec(),
         1,
         none,
         [](auto&, auto&, auto& machine) { machine.template Enter<OfferSystemCooldownState>(); },
         {"cooldown"}},
        {"trackers reach ready_to_show on CAN_BE_SHOWN",
         Spec(),
         0,
         [](auto& rig, auto&, auto& machine) {
             // Frames run here while the tracker is still at NONE, so the machine is already
             // waiting in trackers and the later entry comes from the change of state.
             machine.TryEnterById("trackers");
             rig.Test().Step(2);
         },
         [](auto& rig, auto&, auto&) {
             rig.Tracker().state = State::CAN_BE_SHOWN;
             rig.Test().Step(2);
         },
         {"ready_to_show"}},
        {"a popup opens a ready offer",
         Spec(),
         0,
         ToReady,
         [](auto&, auto&, auto& machine) { machine.template Enter<OfferSystemShowingState>(); },
         {"showing"}},
        {"an unseen finite offer that loses its targets expires", Spec(), 0, ToReady, targetsLost,
         then({"expired"}, restart)},
        {"a flash offer that loses its targets resets",
         Spec(false),
         0,
         ToReady,
         targetsLost,
         {"reset", "cooldown", "trackers"}},
        {"an infinite offer that loses its targets resets",
         Spec(true, true),
         0,
         ToReady,
         targetsLost,
         {"reset", "cooldown", "trackers"}},
        {"an absolute duration already over expires a ready offer", Spec(true, false, true), 0, none, ToReady,
         then({"trackers", "ready_to_show", "expired"}, restart)},
        {"showing with its duration over expires", Spec(), 0,
         [](auto& rig, auto&, auto& machine) {
             // With ready_to_show skipped, showing is entered although the clock has not moved,
             // and the row expects it to expire within the same call.
             machine.TryEnterById("trackers");
             rig.Test().Step(1);
         },
         [](auto&, auto&, auto& machine) { machine.template Enter<OfferSystemShowingState>(); },
         then({"showing", "expired"}, restart)},
        {"showing moves to shown when the duration ends, which then expires", Spec(), 0, ToShowing,
         [](auto& rig, auto&, auto&) {
             // Sixty minutes is the default duration, so the end is reached exactly. Stepping
             // frames does not move the manual clock; it only lets the machine notice the new
             // time. Showing then passes through shown before it expires.
             rig.clock.AddMinutes(60);
             rig.Test().Step(2);
         },
         then({"shown", "expired"}, restart)},
        {"a closed popup moves showing to shown",
         Spec(),
         0,
         ToShowing,
         [](auto&, auto&, auto& machine) { machine.template Enter<OfferSystemShownState>(); },
         {"shown"}},
        {"shown without its targets resets",
         Spec(),
         0,
         ToShowing,
         [](auto&, auto& offer, auto& machine) {
             // Must come before the entry, so that shown finds the targets already lost. This
             // swaps the observer in the definition and leaves the rig's tracker controller alone,
             // unlike targetsLost.
             LoseTargets(offer);
             machine.template Enter<OfferSystemShownState>();
         },
         {"shown", "reset", "cooldown", "trackers"}},
        {"shown expires when the duration ends", Spec(), 0,
         [](auto& rig, auto& offer, auto& machine) {
             // The popup is opened and closed while arranging, so the recorded path starts with
             // expired and not with shown.
             ToShowing(rig, offer, machine);
             machine.template Enter<OfferSystemShownState>();
         },
         [](auto& rig, auto&, auto&) {
             rig.clock.AddMinutes(60);
             rig.Test().Step(2);
         },
         then({"expired"}, restart)},
        {"a purchase of a shown offer runs to cooldown",
         Spec(),
         1,
         ToShowing,
         [](auto&, auto&, auto& machine) { machine.template Enter<OfferSystemPurchasedState>(); },
         {"purchased", "cycle_completed", "reset", "cooldown"}},
        {"a purchase of an offer never shown goes on to trackers",
         Spec(),
         0,
         none,
         [](auto&, auto&, auto& machine) { machine.template Enter<OfferSystemPurchasedState>(); },
         {"purchased", "cycle_completed", "reset", "cooldown", "trackers"}},
    };
    for (const TransitionCase& c : cases) {
        OfferMachineRig rig;
        OfferDefinition& offer = rig.AddOffer(c.spec);
        // Without the shown time and count a cooldown has nothing to wait for, and the purchase
        // row would run on to trackers.
        for (int i = 0; i < c.shownCount; ++i) {
            offer.IncreaseShownCount();
            offer.TimeDefinition().SetLastShownCompletelyTime(offer.Id(), rig.clock.now);
        }
        OfferSystemStateMachine& machine = rig.Machine();
        c.arrange(rig, offer, machine);
        std::vector<std::string> path;
        // Subscribed after arrange, so the path holds only the entries that act causes.
        machine.StateChanged.Subscribe([&] { path.emplace_back(machine.CurrentStateId()); });

        c.act(rig, offer, machine);

        EXPECT_EQ(path, c.path) << c.name;
        // The store has to end on the last state of a chain. For purchased, cycle_completed,
        // reset, cooldown the saved id is "cooldown".
        EXPECT_EQ(rig.SavedState(offer.Id()), c.path.back()) << c.name;
    }
}

TEST_F(OfferSystemStateMachineTest, EnteringTheCurrentStateDoesNothing) {
    OfferDefinition& offer = _rig.AddOffer(OfferSpec{});
    // A shown offer waits in cooldown. One never shown would go straight on to trackers, and the
    // second Enter below would then be a real transition.
    offer.IncreaseShownCount();
    offer.TimeDefinition().SetLastShownCompletelyTime(offer.Id(), _rig.clock.now);
    OfferSystemStateMachine& machine = Watch(_rig.Machine());
    machine.Enter<OfferSystemCooldownState>();
    // The deleted key and the observing flag are two markers: a repeated entry would write the id
    // again and stop the tracker.
    _rig.Store().DeleteKey(machine.SaveKey());
    _rig.Tracker().observing = true;

    machine.Enter<OfferSystemCooldownState>();

    EXPECT_EQ(_path, std::vector<std::string>{"cooldown"});
    EXPECT_FALSE(_rig.Store().HasKey(machine.SaveKey()));
    EXPECT_TRUE(_rig.Tracker().observing) << "the cooldown's work did not run again";
}

TEST_F(OfferSystemStateMachineTest, AFlashOfferReachesShownWithinTheCallThatOpensIt) {
    OfferSpec spec;
    spec.durationEnabled = false;
    OfferDefinition& offer = _rig.AddOffer(spec);
    OfferSystemStateMachine& machine = _rig.Machine();
    ToReady(_rig, offer, machine);
    // Stays false if shown is never reached, so the check below fails in that case too.
    bool shownSeenShown = false;
    machine.StateChanged.Subscribe([&] {
        // The id is stored before the nested Enter below runs. Stored after it, "stopped" would
        // come before "shown" in the path.
        _path.emplace_back(machine.CurrentStateId());
        if (machine.IsInState<OfferSystemShownState>()) {
            shownSeenShown = offer.WasShownInThisCycle();
            // The lifecycle stops a flash offer here.
            machine.Enter<OfferSystemStoppedState>();
        }
    });

    // No frame is stepped after this call, so the whole chain, including the stop made inside the
    // notification, has to finish before it returns.
    machine.Enter<OfferSystemShowingState>();

    EXPECT_EQ(_path, (std::vector<std::string>{"showing", "shown", "stopped"}));
    EXPECT_TRUE(shownSeenShown);
    // The outer entry into shown resumes after the nested stop and must not write its own id over
    // the newer one.
    EXPECT_EQ(_rig.SavedState(offer.Id()), "stopped");
    EXPECT_TRUE(_rig.Container().Resolve<OfferButtonsDisplayRegistry>().Offers().empty())
        << "the stopped offer's shown state never listed a button";
}

TEST_F(OfferSystemStateMachineTest, StatesStampTheirTimesAndCounters) {
    _rig.clock.now = app::DateTime::FromParts(2026, 3, 1, 10, 0);
    OfferDefinition& offer = _rig.AddOffer(OfferSpec{});
    OfferSystemStateMachine& machine = _rig.Machine();
    ToReady(_rig, offer, machine);
    // An offer that is ready waits in the queue named by its placement, here the default of
    // OfferSpec.
    EXPECT_TRUE(_rig.Container().Resolve<OfferPresentationQueue>().HasOffers("menu_enter_windows_queue"));

    // Moving on a minute separates the showing stamps (10:01) from the time the offer became ready
    // (10:00).
    _rig.clock.AddMinutes(1);
    machine.Enter<OfferSystemShowingState>();
    machine.Enter<OfferSystemShownState>();
    // Both stamps read 10:01 because the clock stands still between the entries into showing and
    // shown.
    EXPECT_EQ(offer.TimeDefinition().FirstShownTime(), app::DateTime::FromParts(2026, 3, 1, 10, 1));
    EXPECT_EQ(offer.TimeDefinition().LastShownCompletelyTime(), app::DateTime::FromParts(2026, 3, 1, 10, 1));
    EXPECT_TRUE(offer.WasShownInThisCycle());
    EXPECT_EQ(_rig.Container().Resolve<OfferButtonsDisplayRegistry>().Offers().count("offer"), 1u);

    _rig.clock.AddMinutes(5);
    // Raised by hand so that, as in the purchase row of the table, the chain ends in cooldown.
    offer.IncreaseShownCount();
    machine.Enter<OfferSystemPurchasedState>();
    // 10:01 plus 5 minutes is 10:06, which tells the purchase time from the showing times.
    EXPECT_EQ(offer.TimeDefinition().LastBoughtTime(), app::DateTime::FromParts(2026, 3, 1, 10, 6));
    EXPECT_EQ(offer.CycleCount(), 1);
    // By now the chain has passed reset, which starts a new cycle: the shown mark is gone while
    // the cycle count stays.
    EXPECT_FALSE(offer.WasShownInThisCycle());
    EXPECT_TRUE(_rig.Container().Resolve<OfferButtonsDisplayRegistry>().Offers().empty());
    EXPECT_FALSE(_rig.Container().Resolve<OfferPresentationQueue>().HasOffers("menu_enter_windows_queue"));
    // Read from the store and not from the definition, to prove that the count was saved and would
    // survive a reload.
    EXPECT_EQ(_rig.Store().GetInt("offer.offer_definition.offer.cycle_count"), 1);
}

TEST_F(OfferSystemStateMachineTest, RestoringEntersTheSavedStateAndAnUnknownIdStartsInCooldown) {
    struct Case {
        const char* saved;
        const char* state;
    };
    const Case cases[] = {
        {"ready_to_show", "ready_to_show"}, {"no_such_state", "cooldown"}, {"", "cooldown"}};
    for (const Case& c : cases) {
        OfferMachineRig rig;
        // The store is filled before the definition loads and before Setup, which look for these
        // keys.
        rig.Store().SetString("offer.offer.state_machine", c.saved);
        // The count and the time below keep the offer waiting in cooldown. Without them the
        // fallback would pass on to trackers at once.
        rig.Store().SetInt("offer.offer_definition.offer.shown_count", 1);
        rig.Store().SetString("offer.offer_definition.offer.last_show_completely_time",
                              app::DateTimeExtensions::ToSerializableString(rig.clock.now));
        OfferSpec spec;
        // The offer is built here and not with AddOffer, which would attach a machine of its own;
        // in this test the controller has to create and attach it.
        auto config = MakeOfferConfig(spec);
        OfferDefinition offer(config, rig.Store());
        offer.Load();
        FakeTrackerController tracker;
        platform::CancellationTokenSource lifetime;
        OfferLifecycleStateMachineController controller(
            rig.Container().Resolve<OfferSystemStateMachineFactory>());

        // Setup alone has to bring the machine into its state, as no other Enter or frame follows
        // before the checks.
        controller.Setup(offer, tracker, lifetime.Token());

        EXPECT_EQ(controller.StateMachine()->CurrentStateId(), c.state) << c.saved;
        EXPECT_EQ(offer.StateMachine(), controller.StateMachine());
        // An unknown id is also replaced in the store: "no_such_state" becomes "cooldown".
        EXPECT_EQ(rig.SavedState("offer"), c.state);
        // Ends pending waits while the tracker, the offer and the rig they work with still exist.
        lifetime.Cancel();
    }
}

}  // namespace
}  // namespace offers_tests
