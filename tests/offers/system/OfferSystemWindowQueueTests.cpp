// The menu-entry window: which queued offers it opens, in which order and how many per menu entry,
// what it does with an offer it cannot show, and how a popup moves the offer's machine.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "OfferPurchaseRig.h"
#include "offers/core/OfferDefinition.h"
#include "offers/core/OfferDefinitionsCollection.h"
#include "offers/system/IOffersPopupPresenter.h"
#include "offers/system/OfferPresentationQueue.h"
#include "offers/system/OfferScheduleProvider.h"
#include "offers/system/OfferSystemConfig.h"
#include "offers/system/OfferSystemStateMachine.h"
#include "offers/system/OfferSystemWindowQueue.h"
#include "offers/system/OfferSystemWindowSlot.h"
#include "offers/system/OfferUIConfig.h"
#include "offers/system/OfferUIModel.h"
#include "offers/system/OfferUiModelFactory.h"
#include "offers/system/OffersPopupController.h"

namespace offers_tests {
namespace {

using namespace brevok::OfferSystem;

// Keeps every opened popup open until the test closes it.
class FakePopupPresenter final : public IOffersPopupPresenter {
public:
    // Records the model and placement and keeps the completion callback instead of running it, so
    // whoever asked for the popup goes on waiting until CloseNext hands the callback back.
    void Show(OfferDefinition&, const OfferUIModel& model, std::string_view placement,
              std::function<void()> completed) override {
        shown.push_back(model);
        placements.emplace_back(placement);
        open.push_back(std::move(completed));
    }
    // Closes the popup opened longest ago. At least one must be open, since front() on an empty
    // vector is undefined.
    void CloseNext() {
        auto completed = std::move(open.front());
        // The callback leaves the list before it runs, because completing one popup can make the
        // window open the next, which pushes onto this same vector during the call.
        open.erase(open.begin());
        completed();
    }
    std::vector<OfferUIModel> shown;
    std::vector<std::string> placements;
    std::vector<std::function<void()>> open;
};

// Wires a real window queue, popup controller and model factory to the purchase rig, with only the
// presenter faked. Members are built in declaration order, and the later ones take references to
// the earlier ones, so reordering the fields would hand out references to objects not yet
// constructed.
class WindowRig {
public:
    WindowRig(std::vector<OfferSpec> specs, int maxInARow, std::vector<std::string> uiIds)
        : rig(std::move(specs)), uiConfigs(MakeUIConfigs(uiIds)), uiConfigPointers(Pointers(uiConfigs)) {
        // Runs after every member is built, so the window already has the config when the maximum
        // changes.
        rig.Get<OfferSystemConfig>().SetMaxOffersInQueueToShow(maxInARow);
    }
    static std::vector<OfferUIConfig> MakeUIConfigs(const std::vector<std::string>& ids) {
        std::vector<OfferUIConfig> configs;
        for (const std::string& id : ids) {
            configs.emplace_back(id, "offers/" + id + "/popup", "offers/" + id + "/button",
                                 std::vector<OfferUIConfig::StyleConfig>{});
        }
        return configs;
    }
    // The pointers aim into the vector's own elements, so the vector must not grow or be
    // reassigned afterwards.
    static std::vector<IOfferUIConfig*> Pointers(std::vector<OfferUIConfig>& configs) {
        std::vector<IOfferUIConfig*> pointers;
        for (OfferUIConfig& config : configs) {
            pointers.push_back(&config);
        }
        return pointers;
    }
    // Brings every offer to ready_to_show, so it waits in the queue.
    void Ready() {
        for (auto& [id, tracker] : rig.trackers.controllers) {
            tracker->state = EOfferConditionState::CAN_BE_SHOWN;
        }
        // The machines react to the new tracker state only as frames pass, so a test that skips
        // this step would enter the menu with nothing waiting.
        rig.stepper.Step(2);
    }
    // One menu entry; true once the window completed.
    void Enter() {
        window.RequestShowWindow([this] { ++completions; }, "menu_view");
        rig.stepper.Step(1);
    }
    // The ids come in the order in which the popups opened, which is what the order checks
    // compare.
    std::vector<std::string> ShownIds() const {
        std::vector<std::string> ids;
        for (const OfferUIModel& model : presenter.shown) {
            ids.push_back(model.Id());
        }
        return ids;
    }

    OfferPurchaseRig rig;
    // Must stay above uiConfigPointers, which is filled from this vector's elements in the
    // constructor's initializer list.
    std::vector<OfferUIConfig> uiConfigs;
    std::vector<IOfferUIConfig*> uiConfigPointers;
    FakePopupPresenter presenter;
    OfferUiModelFactory factory{uiConfigPointers, rig.Get<OfferScheduleProvider>()};
    OffersPopupController popups{factory, rig.Get<OfferDefinitionsCollection>(), presenter};
    OfferSystemWindowSlot slot;
    OfferSystemWindowQueue window{rig.Get<OfferPresentationQueue>(), rig.Get<OfferSystemConfig>(), popups,
                                  &slot};
    int completions = 0;
};

// The default placement is the one that feeds the window; passing another makes an offer that the
// window must leave alone.
OfferSpec Queued(const std::string& id, int priority,
                 const std::string& placement = "menu_enter_windows_queue") {
    OfferSpec spec;
    spec.id = id;
    spec.priority = priority;
    spec.placement = placement;
    return spec;
}

// A lower priority number opens first, and equal numbers fall back to the id. With a maximum of 1,
// "low" (1) opens, then "a_equal" (3), and "b_equal" (3) has to wait; with 5, all four offers open
// and the queue runs dry before the limit.
TEST(OfferSystemWindowQueueTest, OneMenuEntryShowsUpToOneMoreThanTheMaximumInPriorityThenIdOrder) {
    struct Case {
        int maxInARow;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {0, {"low"}},
        {1, {"low", "a_equal"}},
        {2, {"low", "a_equal", "b_equal"}},
        {5, {"low", "a_equal", "b_equal", "high"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxInARow);
        // The offers are listed out of order so that the result can't come from insertion order.
        // "elsewhere" has priority 0 and would open first if its placement were not respected.
        WindowRig w({Queued("high", 5), Queued("b_equal", 3), Queued("low", 1), Queued("a_equal", 3),
                     Queued("elsewhere", 0, "menu_offer_button")},
                    c.maxInARow, {"high", "b_equal", "low", "a_equal", "elsewhere"});
        w.Ready();

        w.Enter();
        // Closing a popup may open another, so the loop runs until no popup is left rather than
        // for a fixed number of times.
        while (!w.presenter.open.empty()) {
            w.presenter.CloseNext();
        }

        EXPECT_EQ(w.ShownIds(), c.shown);
        // The window reports completion once per menu entry, however many popups it opened.
        EXPECT_EQ(w.completions, 1);
    }
}

TEST(OfferSystemWindowQueueTest, AnOfferWithoutAUIConfigIsSkippedAndTheWindowGoesOn) {
    // Only "second" has a UI config, though "first" is ahead of it by priority. With a maximum of
    // 0 there is room for a single popup, so the skipped offer must not use up that place.
    WindowRig w({Queued("first", 1), Queued("second", 2)}, 0, {"second"});
    w.Ready();

    w.Enter();
    w.presenter.CloseNext();

    EXPECT_EQ(w.ShownIds(), std::vector<std::string>{"second"});
    EXPECT_EQ(w.completions, 1);
    // Skipping leaves the machine where it was, so the offer is still waiting and not marked as
    // shown.
    EXPECT_EQ(w.rig.Machine("first").CurrentStateId(), "ready_to_show");
}

TEST(OfferSystemWindowQueueTest, APopupMovesItsOfferToShowingAndClosingItToShown) {
    WindowRig w({Queued("starter_offer", 1)}, 0, {"starter_offer"});
    w.Ready();
    ASSERT_EQ(w.rig.Machine("starter_offer").CurrentStateId(), "ready_to_show");

    w.Enter();
    // Copied into a string before the popup closes, because closing moves the machine on to its
    // next state.
    const std::string whileOpen(w.rig.Machine("starter_offer").CurrentStateId());
    w.presenter.CloseNext();

    EXPECT_EQ(whileOpen, "showing");
    EXPECT_EQ(w.rig.Machine("starter_offer").CurrentStateId(), "shown");
    ASSERT_EQ(w.presenter.shown.size(), 1u);
    EXPECT_EQ(w.presenter.shown[0].PopupName(), "offers/starter_offer/popup");
    // The model carries the placement of the queue, not the "menu_view" that Enter passes to the
    // window.
    EXPECT_EQ(w.presenter.shown[0].SourcePlacement(), "menu_enter_windows_queue");
    EXPECT_TRUE(w.presenter.shown[0].IsFirstTimeShown());
    // A fresh 60-minute offer opened now ends an hour from now.
    EXPECT_EQ(w.presenter.shown[0].DurationEndTime(), OfferScheduleProvider::AddMinutes(w.rig.clock.now, 60));
}

TEST(OfferSystemWindowQueueTest, ReopeningFromAMenuButtonLeavesTheOfferShown) {
    WindowRig w({Queued("starter_offer", 1)}, 0, {"starter_offer"});
    w.Ready();
    w.Enter();
    w.presenter.CloseNext();
    OfferUIModel buttonModel;
    // The model is created with "menu_view", yet the checks below expect "menu_offer_button": the
    // placement given to Show is the one that ends up in the model presented.
    ASSERT_TRUE(w.factory.TryCreate(w.rig.Definition("starter_offer"), "menu_view", buttonModel));

    // A null completion is accepted. This popup is left open, so the state check below covers the
    // time while it is on screen, when a queued offer would be in "showing".
    w.popups.Show(buttonModel, "menu_offer_button", nullptr);

    EXPECT_EQ(w.rig.Machine("starter_offer").CurrentStateId(), "shown");
    EXPECT_EQ(w.presenter.placements.back(), "menu_offer_button");
    EXPECT_EQ(w.presenter.shown.back().SourcePlacement(), "menu_offer_button");
}

TEST(OfferSystemWindowQueueTest, TwoTapsOnAMenuButtonOpenOnePopupUntilItCloses) {
    WindowRig w({Queued("starter_offer", 1)}, 0, {"starter_offer"});
    w.Ready();
    w.Enter();
    w.presenter.CloseNext();
    OfferUIModel buttonModel;
    ASSERT_TRUE(w.factory.TryCreate(w.rig.Definition("starter_offer"), "menu_view", buttonModel));
    int completions = 0;

    const bool first = w.popups.Show(buttonModel, "menu_offer_button", [&] { ++completions; });
    // Refused while the first popup is open: it returns false and its callback is dropped, which
    // is why completions ends at 1 and not 2.
    const bool second = w.popups.Show(buttonModel, "menu_offer_button", [&] { ++completions; });
    w.presenter.CloseNext();
    const bool afterClose = w.popups.Show(buttonModel, "menu_offer_button", nullptr);

    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(afterClose);
    EXPECT_EQ(completions, 1);
    // One popup from the menu entry, one from the first tap and one from the tap after closing.
    EXPECT_EQ(w.presenter.shown.size(), 3u);
}

TEST(OfferSystemWindowQueueTest, TheAppsSlotRelaysToTheMenuScenesWindowWhileItIsAttached) {
    // Declared outside the rig's scope so that the callback's reference stays valid while the rig
    // is torn down.
    int completions = 0;
    {
        WindowRig w({}, 0, {});
        w.window.Initialize();
        // True even though the rig has no offers at all: being attached is enough for the slot to
        // pass the question on.
        EXPECT_TRUE(w.slot.ShouldShowWindow("menu_view"));
        EXPECT_EQ(w.slot.WindowOrderId(), "offer_system");
        w.window.Dispose();
        EXPECT_FALSE(w.slot.ShouldShowWindow("menu_view"));
        // With the window detached, the request must still complete, or its caller would wait
        // forever. No frame is stepped after it.
        w.slot.RequestShowWindow([&] { ++completions; }, "menu_view");
    }
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace offers_tests
