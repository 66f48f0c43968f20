// Offer popups from the menu-entry window to the close: which close reasons ask "don't miss out"
// first, going back from there, what the show events and the saved show count say, and what happens
// when a popup or its product is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "OfferPopupsRig.h"
#include "offers/core/OfferDefinition.h"
#include "offers/system/OfferSystemStateMachine.h"
#include "offers/system/OfferUIModel.h"
#include "offers/system/OfferUiModelFactory.h"
#include "offers/ui/OffersPopupPresenter.h"
#include "offers/ui/UIDoNotMissOutView.h"
#include "offers/ui/UIOfferPopup.h"
#include "support/LogCapture.h"

namespace offers_tests {
namespace {

using namespace brevok::OfferSystem;
using namespace brevok::OfferSystem::UI;
using brevok::UIKit::EOfferPopupCloseReason;

// Drives offer popups through OfferPopupsRig and reads the outcome from four places: the names of
// the popups spawned, the window completions, the offer's state, and the saved show count with its
// events. The order is fixed: Ready queues the offer, EnterMenu opens its popup, CloseOfferPopup
// closes it with a reason, and AnswerConfirmation is needed only when that close opened the
// confirmation. The menu's window completes once for the whole presentation, however often the
// popup reopens in between.
constexpr const char* ShownCountKey = "offer.offer_definition.starter_offer.shown_count";

// The ids set here come back in the expectations: the iapId in the error for an unknown product,
// the placement as the reason of a reopened show.
OfferSpec Starter(bool confirmOnClose = true) {
    OfferSpec spec;
    spec.id = "starter_offer";
    spec.iapId = "brevok.starter_pack";
    spec.placement = "menu_enter_windows_queue";
    spec.confirmOnClose = confirmOnClose;
    return spec;
}

int Count(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

TEST(OffersPopupPresenterTest, OnlyACloseButtonCloseOfAnOfferThatAsksOpensTheConfirmation) {
    struct Case {
        const char* name;
        EOfferPopupCloseReason reason;
        bool confirmOnClose;
        bool confirmation;
    };
    const Case cases[] = {
        {"clicked, the offer asks", EOfferPopupCloseReason::CLICKED, true, true},
        {"clicked, the offer does not ask", EOfferPopupCloseReason::CLICKED, false, false},
        {"purchased", EOfferPopupCloseReason::PURCHASED, true, false},
        {"expired", EOfferPopupCloseReason::EXPIRED, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a rig of its own, because the spawned names and window completions add up
        // over a rig's life.
        OfferPopupsRig w({Starter(c.confirmOnClose)});
        w.Ready();
        w.EnterMenu();

        w.CloseOfferPopup(c.reason);

        EXPECT_EQ(Count(w.popups->spawned, UIDoNotMissOutView::POPUP_NAME), c.confirmation ? 1 : 0);
        // The confirmation holds the menu's queue until it is answered.
        EXPECT_EQ(w.windowCompletions, c.confirmation ? 0 : 1);
        // An unanswered confirmation keeps the offer in "showing"; the offer reaches "shown" only
        // when its presentation ends.
        EXPECT_EQ(w.rig.Machine("starter_offer").CurrentStateId(), c.confirmation ? "showing" : "shown");
    }
}

TEST(OffersPopupPresenterTest, GoingBackReopensTheOfferAsAFurtherShowAndClosingThereEndsItOnce) {
    OfferPopupsRig w({Starter()});
    w.Ready();
    w.EnterMenu();

    w.CloseOfferPopup(EOfferPopupCloseReason::CLICKED);
    w.AnswerConfirmation(false);
    // Copied while the reopened popup is still up, since lastOfferPopup is a plain pointer and the
    // next line closes that popup.
    const bool reopenedFirstTime = w.popups->lastOfferPopup->Model().IsFirstTimeShown();
    w.CloseOfferPopup(EOfferPopupCloseReason::CLICKED);
    w.AnswerConfirmation(true);

    EXPECT_EQ(w.popups->spawned, (std::vector<std::string>{"UIStarterOfferPopup", "UIDoNotMissOutPopup",
                                                           "UIStarterOfferPopup", "UIDoNotMissOutPopup"}));
    EXPECT_FALSE(reopenedFirstTime);
    // Two closes and two confirmations, yet one completion: going back must not release the menu's
    // queue.
    EXPECT_EQ(w.windowCompletions, 1);
    EXPECT_EQ(w.rig.Machine("starter_offer").CurrentStateId(), "shown");
    // Both openings are saved, so the reopened popup counts like the first one.
    EXPECT_EQ(w.rig.store.GetInt(ShownCountKey, 0), 2);
    // The first show starts the offer; the reopened one names where the popup was first opened.
    EXPECT_EQ(w.ShowReasons(), (std::vector<std::string>{"offer_start", "menu_enter_windows_queue"}));
    const auto events = w.rig.OfferEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0].parameters.at("offer_num"), "1");
    // An hour in seconds; 3599 is accepted too, so a second lost on the way to the event does not
    // fail the test.
    EXPECT_TRUE(events[0].parameters.at("time_left") == "3600" || events[0].parameters.at("time_left") == "3599");
}

TEST(OffersPopupPresenterTest, AProductTheFacadeDoesNotKnowOpensThePopupWithoutAShowEvent) {
    OfferPopupsRig w({Starter(false)});
    // Emptied before the menu entry, because the product is looked up when the show is tracked.
    w.rig.purchases.products.clear();
    w.Ready();
    testing_support::LogCapture log;

    w.EnterMenu();

    EXPECT_EQ(Count(w.popups->spawned, "UIStarterOfferPopup"), 1);
    EXPECT_TRUE(w.ShowReasons().empty());
    EXPECT_EQ(log.Count(platform::LogLevel::Error,
                        "OffersPopupPresenter->TryTrackOfferShow: Offer product not found: brevok.starter_pack"),
              1);
    // The saved count rises although no event went out: it follows the popup opening, not the
    // product lookup.
    EXPECT_EQ(w.rig.store.GetInt(ShownCountKey, 0), 1);
}

TEST(OffersPopupPresenterTest, APopupThatCannotBeMadeEndsThePresentationSoTheMenuGoesOn) {
    struct Case {
        const char* name;
        const char* missing;
        int shownCount;
    };
    const Case cases[] = {
        {"the offer's popup", "UIStarterOfferPopup", 0},
        {"the confirmation", "UIDoNotMissOutPopup", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OfferPopupsRig w({Starter()});
        w.popups->unknown = {c.missing};
        w.Ready();

        w.EnterMenu();
        // With the offer's popup missing, EnterMenu already completes the window and there is
        // nothing to close. With only the confirmation missing, the popup is open and a CLICKED
        // close is needed to reach the failing spawn.
        if (w.windowCompletions == 0) {
            w.CloseOfferPopup(EOfferPopupCloseReason::CLICKED);
        }

        EXPECT_EQ(w.windowCompletions, 1);
        EXPECT_EQ(w.rig.Machine("starter_offer").CurrentStateId(), "shown");
        // A popup that never opened leaves the count at 0; one that opened and then failed to get
        // its confirmation has been counted as 1.
        EXPECT_EQ(w.rig.store.GetInt(ShownCountKey, 0), c.shownCount);
    }
}

}  // namespace
}  // namespace offers_tests
