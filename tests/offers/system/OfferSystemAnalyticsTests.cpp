// The "offer" event: what the purchase flow's click and purchase records carry, the time left of
// timed, flash and infinite offers, and the short action record.
#include <gtest/gtest.h>

#include <string>

#include "OfferPurchaseRig.h"
#include "offers/system/OfferPurchaseFlowService.h"
#include "offers/system/OfferScheduleProvider.h"
#include "offers/system/OfferSystemAnalytics.h"
#include "offers/system/OfferUIModel.h"

namespace offers_tests {
namespace {

using namespace brevok::OfferSystem;

// The defaults give a timed, finite offer. The time-left test passes false for a flash offer and
// sets infinite for an endless one. The duration stays at the 60 of OfferSpec.
OfferSpec Starter(bool durationEnabled = true, bool infinite = false) {
    OfferSpec spec;
    spec.id = "starter_offer";
    spec.iapId = "brevok.starter_pack";
    spec.durationEnabled = durationEnabled;
    spec.infinite = infinite;
    return spec;
}

// The model is filled by hand, so a test picks the end time without running the state machine. Its
// two ids repeat those in Starter, so model, definition and product all speak of the same offer.
OfferUIModel ModelEnding(const app::DateTime& end, bool firstTime, const std::string& source) {
    return OfferUIModel("starter_offer", "brevok.starter_pack", "", "", false, end, nullptr, source,
                        firstTime);
}

TEST(OfferSystemAnalyticsTest, AClickAndItsPurchaseCarryTheOfferTheProductAndHowThePopupOpened) {
    OfferPurchaseRig rig({Starter()});
    rig.purchases.AddProduct("brevok.starter_pack");
    // The manual clock does not move during the test, so both records see the full 60 minutes: 60
    // * 60 = 3600 seconds.
    const app::DateTime end = OfferScheduleProvider::AddMinutes(rig.clock.now, 60);

    rig.Get<OfferPurchaseFlowService>().TryStartPurchase(ModelEnding(end, true, "menu_enter_windows_queue"));
    // As in the game, the registry records the purchase (completing the offer's cycle) before the
    // facade reports it; the purchase still counts in the cycle it was made in.
    rig.RegisterPurchase("brevok.starter_pack");
    rig.purchases.Complete("brevok.starter_pack");

    const auto events = rig.OfferEvents();
    // The cycle count is already 1 when the purchase is reported, yet both records below must say
    // offer_num 1. A purchase numbered by the cycle after this one would say 2.
    ASSERT_EQ(rig.Definition("starter_offer").CycleCount(), 1);
    // ASSERT ends the test here on a wrong count, before the indexing below could run past the end
    // of the list.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].parameters.at("action"), "click");
    EXPECT_EQ(events[1].parameters.at("action"), "purchase");
    for (const auto& event : events) {
        EXPECT_EQ(event.parameters.at("offer_id"), "starter_offer");
        EXPECT_EQ(event.parameters.at("reason"), "offer_start");
        EXPECT_EQ(event.parameters.at("placement"), "menu_view");
        EXPECT_EQ(event.parameters.at("offer_num"), "1");
        EXPECT_EQ(event.parameters.at("currency"), "USD");
        EXPECT_EQ(event.parameters.at("offer_type"), "consumable");
        // Parameters are compared as text, so a boolean has to read exactly "True" and a number
        // has no decimals.
        EXPECT_EQ(event.parameters.at("is_restart"), "True");
        EXPECT_EQ(event.parameters.at("time_left"), "3600");
    }
}

TEST(OfferSystemAnalyticsTest, TheReasonIsOfferStartOnlyTheFirstTimeElseWhereThePopupWasOpened) {
    struct Case {
        bool firstTime;
        const char* source;
        const char* reason;
    };
    // The first two rows share a source and differ only in firstTime, so the changed reason can
    // come from that flag alone. The third shows that the source is passed on as given.
    const Case cases[] = {
        {true, "menu_offer_button", "offer_start"},
        {false, "menu_offer_button", "menu_offer_button"},
        {false, "menu_enter_windows_queue", "menu_enter_windows_queue"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // A new rig for each row keeps the event list at one entry.
        OfferPurchaseRig rig({Starter()});
        rig.purchases.AddProduct("brevok.starter_pack");
        const OfferUIModel model = ModelEnding(rig.clock.now, c.firstTime, c.source);
        rig.Get<OfferSystemAnalytics>().TrackOfferShow(rig.Definition("starter_offer"), model,
                                                       rig.purchases.products.at("brevok.starter_pack"));
        ASSERT_EQ(rig.OfferEvents().size(), 1u);
        EXPECT_EQ(rig.OfferEvents()[0].parameters.at("reason"), c.reason);
        EXPECT_EQ(rig.OfferEvents()[0].parameters.at("action"), "show");
    }
}

TEST(OfferSystemAnalyticsTest, TimeLeftCountsWholeSecondsToTheEndAndIsMinusOneWithoutAnEnd) {
    struct Case {
        const char* name;
        bool durationEnabled;
        bool infinite;
        double secondsToEnd;
        int timeLeft;
    };
    // 3599.6 gives 3599, so the fraction is dropped and not rounded, and an end 30 seconds in the
    // past gives 0, not -30. The last two rows also have an end an hour ahead but expect -1: the
    // offer's flags decide there, not the end.
    const Case cases[] = {
        {"fresh 60-minute offer", true, false, 3600.0, 3600},
        {"a fraction cut off", true, false, 3599.6, 3599},
        {"ended a while ago", true, false, -30.0, 0},
        {"flash offer", false, false, 3600.0, -1},
        {"infinite offer", true, true, 3600.0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OfferPurchaseRig rig({Starter(c.durationEnabled, c.infinite)});
        // The end is built from ticks because whole minutes could not express 3599.6 seconds.
        const app::DateTime end(rig.clock.now.Ticks() +
                                static_cast<std::int64_t>(c.secondsToEnd * app::DateTime::TicksPerSecond));
        EXPECT_EQ(rig.Get<OfferSystemAnalytics>().GetTimeLeft(rig.Definition("starter_offer"),
                                                              ModelEnding(end, true, "")),
                  c.timeLeft);
    }
}

TEST(OfferSystemAnalyticsTest, TheActionRecordPassesItsTextsThrough) {
    // The rig has no offers: the action record is built from the four texts alone and needs no
    // definition.
    OfferPurchaseRig rig({});

    rig.Get<OfferSystemAnalytics>().TrackOfferAction("battle_pass_premium", "battle_pass", "battle_pass",
                                                     "show");

    ASSERT_EQ(rig.OfferEvents().size(), 1u);
    // Plain auto takes a copy, so the map stays valid whatever happens to the event list it came
    // from.
    const auto parameters = rig.OfferEvents()[0].parameters;
    EXPECT_EQ(parameters.at("offer_id"), "battle_pass_premium");
    EXPECT_EQ(parameters.at("offer_type"), "battle_pass");
    EXPECT_EQ(parameters.at("placement"), "battle_pass");
    EXPECT_EQ(parameters.at("action"), "show");
}

}  // namespace
}  // namespace offers_tests
