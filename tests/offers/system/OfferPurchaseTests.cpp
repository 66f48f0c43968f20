// Offer purchases: one purchase at a time from the popup, a registered purchase moving every offer
// of its product once, and the offers' writes for it going out in the registry's own commit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "OfferPurchaseRig.h"
#include "offers/core/OfferDefinition.h"
#include "offers/system/OfferPurchaseFlowService.h"
#include "offers/system/OfferSystemConfig.h"
#include "offers/system/OfferSystemStateMachine.h"
#include "offers/system/OfferUIModel.h"
#include "offers/system/OffersPurchaseRegistry.h"
#include "offers/system/states/OfferSystemShowingState.h"
#include "platform/store/InMemorySettingsStore.h"

namespace offers_tests {
namespace {

using namespace brevok::OfferSystem;

// Shares its default product id with ModelOf, so an offer and a model made from the same offer id
// also agree on the product.
OfferSpec Offer(const std::string& id, const std::string& iapId = "brevok.starter_pack") {
    OfferSpec spec;
    spec.id = id;
    spec.iapId = iapId;
    return spec;
}

OfferUIModel ModelOf(const std::string& id, const std::string& iapId = "brevok.starter_pack") {
    return OfferUIModel(id, iapId, "", "", false, app::DateTime(), nullptr, "menu_enter_windows_queue", true);
}

TEST(OfferPurchaseFlowServiceTest, TwoBuyTapsBeforeTheFacadeAnswersStartOnePurchase) {
    OfferPurchaseRig rig({Offer("starter_offer")});
    rig.purchases.AddProduct("brevok.starter_pack");
    OfferPurchaseFlowService& flow = rig.Get<OfferPurchaseFlowService>();

    const bool first = flow.TryStartPurchase(ModelOf("starter_offer"));
    // Tapped before any frame or answer, so the pending mark has to be set inside the first call.
    const bool second = flow.TryStartPurchase(ModelOf("starter_offer"));
    rig.stepper.Step(1);
    // The answer frees the flow, which is why the third attempt below is accepted.
    rig.purchases.Complete("brevok.starter_pack");
    const bool afterAnswer = flow.TryStartPurchase(ModelOf("starter_offer"));

    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(afterAnswer);
    // The two entries are the first and third attempts; the second tap never reached the facade.
    ASSERT_EQ(rig.purchases.started.size(), 2u);
    // The purchase is started with the offer id as its placement, not with the model's own
    // "menu_enter_windows_queue".
    EXPECT_EQ(rig.purchases.started[0].second, "starter_offer");
}

TEST(OfferPurchaseFlowServiceTest, APendingPurchaseEndsOnlyWithItsOwnProductsAnswerOrTheTimeLimit) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing;
        // each gets the rig as its argument.
        void (*answer)(OfferPurchaseRig&);
        bool pendingAfter;
    };
    // With the limit at 10 seconds, waiting 9 leaves the purchase pending and waiting 11 releases
    // it. Product ids are matched without regard to letter case, and another product's answer
    // changes nothing.
    const Case cases[] = {
        {"completion of another product",
         [](OfferPurchaseRig& rig) { rig.purchases.Complete("brevok.other"); }, true},
        {"failure of another product", [](OfferPurchaseRig& rig) { rig.purchases.Fail("brevok.other"); },
         true},
        {"failure of its product", [](OfferPurchaseRig& rig) { rig.purchases.Fail("brevok.starter_pack"); },
         false},
        {"completion in another letter case",
         [](OfferPurchaseRig& rig) { rig.purchases.Complete("BREVOK.Starter_Pack"); }, false},
        {"no answer within the limit", [](OfferPurchaseRig& rig) { rig.stepper.StepSeconds(9.0); }, true},
        {"no answer past the limit", [](OfferPurchaseRig& rig) { rig.stepper.StepSeconds(11.0); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OfferPurchaseRig rig({Offer("starter_offer")});
        // Set before the purchase starts, so the wait is measured against this limit and not the
        // default one.
        rig.Get<OfferSystemConfig>().SetPendingPurchaseTimeoutSeconds(10.0);
        OfferPurchaseFlowService& flow = rig.Get<OfferPurchaseFlowService>();
        ASSERT_TRUE(flow.TryStartPurchase(ModelOf("starter_offer")));

        c.answer(rig);

        EXPECT_EQ(flow.HasPendingPurchase(), c.pendingAfter);
        // Besides the flag, this checks what it means for the player: a new purchase starts
        // exactly when none is pending.
        EXPECT_EQ(flow.TryStartPurchase(ModelOf("starter_offer")), !c.pendingAfter);
    }
}

TEST(OfferPurchaseFlowServiceTest, ARefusedOrUnknownOfferLeavesNothingPendingAndSendsNoClick) {
    OfferPurchaseRig rig({Offer("starter_offer")});
    rig.purchases.AddProduct("brevok.starter_pack");
    OfferPurchaseFlowService& flow = rig.Get<OfferPurchaseFlowService>();
    // The facade still records the attempt but returns false and raises no PurchaseStarted.
    rig.purchases.accepts = false;

    const bool refused = flow.TryStartPurchase(ModelOf("starter_offer"));
    const bool unknown = flow.TryStartPurchase(ModelOf("no_such_offer"));

    EXPECT_FALSE(refused);
    EXPECT_FALSE(unknown);
    EXPECT_FALSE(flow.HasPendingPurchase());
    // The one entry is the refused offer. The unknown offer is turned away earlier, before the
    // facade is called.
    EXPECT_EQ(rig.purchases.started.size(), 1u);
    EXPECT_TRUE(rig.OfferEvents().empty());
}

TEST(OffersPurchaseTest, APurchaseOfARunningOfferReachesItsMachineOnce) {
    using brevok::OfferSystem::Configs::EOfferRepeatType;
    struct Case {
        const char* name;
        EOfferRepeatType repeat;
    };
    // With NOT_PURCHASED the recorded purchase disables the offer for good, so its lifecycle stops
    // as purchased is entered; the purchase is still stamped once and the offer still cools down.
    const Case cases[] = {{"the offer runs on", EOfferRepeatType::ALWAYS},
                          {"the purchase ends the offer", EOfferRepeatType::NOT_PURCHASED}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OfferSpec spec = Offer("starter_offer");
        spec.repeat = c.repeat;
        OfferPurchaseRig rig({spec});
        rig.Show("starter_offer");
        std::vector<std::string> entered;
        // Subscribed after Show, so the list holds only the states entered because of the
        // purchase.
        rig.Machine("starter_offer").StateChanged.Subscribe([&] {
            entered.push_back(std::string(rig.Machine("starter_offer").CurrentStateId()));
        });

        rig.RegisterPurchase("brevok.starter_pack");

        EXPECT_EQ(std::count(entered.begin(), entered.end(), "purchased"), 1);
        EXPECT_EQ(rig.Definition("starter_offer").CycleCount(), 1);
        EXPECT_EQ(rig.Machine("starter_offer").CurrentStateId(), "cooldown");
        // The same count is read back from the store, so the cycle is saved as well as held in
        // memory.
        EXPECT_EQ(rig.store.GetInt("offer.offer_definition.starter_offer.cycle_count"), 1);
        EXPECT_EQ(rig.Definition("starter_offer").TimeDefinition().LastBoughtTime(), rig.clock.now);
    }
}

TEST(OffersPurchaseTest, TwoOffersOnOneProductAreBothRecordedAndBoughtAStrangersProductIsIgnored) {
    // The second offer names the same product in capitals, so matching has to ignore letter case.
    // Only the first offer is shown, yet the purchase completes a cycle for both.
    OfferPurchaseRig rig({Offer("starter_offer"), Offer("second_offer", "BREVOK.STARTER_PACK"),
                          Offer("other_offer", "brevok.other")});
    rig.Show("starter_offer");

    rig.RegisterPurchase("brevok.starter_pack");

    const OffersPurchaseRegistry& registry = rig.Get<OffersPurchaseRegistry>();
    EXPECT_TRUE(registry.HasPurchase("starter_offer"));
    EXPECT_TRUE(registry.HasPurchase("SECOND_OFFER"));
    EXPECT_FALSE(registry.HasPurchase("other_offer"));
    EXPECT_EQ(rig.Definition("starter_offer").CycleCount(), 1);
    EXPECT_EQ(rig.Definition("second_offer").CycleCount(), 1);
    EXPECT_EQ(rig.Definition("other_offer").CycleCount(), 0);
    // Checks the exact saved text: both offers in the order they were configured, with other_offer
    // absent.
    EXPECT_EQ(rig.store.GetString(OffersPurchaseRegistry::PrefsKey),
              R"({"Items":[{"_offerId":"starter_offer"},{"_offerId":"second_offer"}]})");
}

TEST(OffersPurchaseTest, TheOffersWritesForAPurchaseWaitForTheRegistrysCommit) {
    OfferPurchaseRig rig({Offer("starter_offer")});
    rig.Show("starter_offer");
    // Building the rig and showing the offer may already have committed, so the test compares
    // against this count and not against zero.
    const int savesBefore = rig.store.saves;

    rig.RegisterPurchase("brevok.starter_pack");

    // Set but not committed: the registry's caller commits them with the grant.
    EXPECT_EQ(rig.store.saves, savesBefore);
    // Reads the values set but not yet committed: the offer has already moved through the purchase
    // to cooldown.
    EXPECT_EQ(rig.store.GetString("offer.starter_offer.state_machine"), "cooldown");
    EXPECT_NE(rig.store.GetString("offer.offer_definition.starter_offer.last_bought_time"), "");
    EXPECT_NE(rig.store.GetString(OffersPurchaseRegistry::PrefsKey), "");
    // Outside a purchase the offers commit as before.
    rig.Machine("starter_offer").Enter<OfferSystemShowingState>();
    EXPECT_GT(rig.store.saves, savesBefore);
}

TEST(OffersPurchaseRegistryTest, SavedTextsLoadOrStartEmpty) {
    struct Case {
        const char* saved;
        bool hasStarter;
    };
    // An empty text, broken JSON and an item without an offer id all have to load as no purchases,
    // without the constructor failing.
    const Case cases[] = {
        {R"({"Items":[{"_offerId":"starter_offer"}]})", true},
        {"", false},
        {"not json", false},
        {R"({"Items":[{"_other":1}]})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        OfferPurchaseRig rig({Offer("starter_offer")});
        rig.store.SetString(OffersPurchaseRegistry::PrefsKey, c.saved);
        // The rig's own registry was created before this text was saved, so a second one is built
        // over the same store to load it. The lookup id differs in letter case from the saved one.
        OffersPurchaseRegistry registry(rig.Get<IOffersPurchaseObserver>(), rig.store);
        EXPECT_EQ(registry.HasPurchase("STARTER_offer"), c.hasStarter);
    }
}

}  // namespace
}  // namespace offers_tests
