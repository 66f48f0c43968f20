// The slot states: a paid slot by the boosters held, the blue slot's order of rules (onboarding
// priority, today's free booster, held boosters, the ad booster, the countdown), the lookups and the
// onboarding flag's event.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "skins/boosters/store/BoosterSlotsFixture.h"

namespace brevok::Boosters {
namespace {

using booster_slots_testing::BoosterSlotsFixture;
using State = BoosterStoreSlotStateService::State;
using EState = BoosterStoreSlotStateService::EState;

// One row of the table: what to set up and the whole State that must come out. The name becomes
// part of the test's name, so it must be unique and hold only letters, digits and underscores.
struct SlotCase {
    const char* name;
    // The id the service is asked about. It can differ from expected.BoosterId: asking for
    // "onboarding_booster_1" can answer with "booster_1", since both share the blue slot.
    const char* boosterId;
    int extraClaims;  // today's "skins_booster" items already taken
    int onboardingHeld;
    int blueHeld;
    int goldHeld;
    bool onboardingPriority;
    // Filled in the order type, booster id, item id, amount, price, cost type. {INVENTORY,
    // "booster_2", "booster_gold", 2, 0, NONE} is two held boosters with nothing to pay.
    State expected;
};

class BoosterStoreSlotStateServiceTest : public BoosterSlotsFixture {
protected:
    // Brings the held amount to an exact value by adding or taking the difference, so the calls
    // get positive amounts and an equal amount changes nothing. After one claim "booster_1" is
    // held once: a target of 0 takes 1, a target of 2 adds 1.
    void SetHeld(const std::string& boosterId, int amount) {
        const int held = Inventory().GetAmount(boosterId);
        if (held > amount) {
            Inventory().Take(boosterId, held - amount);
        } else if (held < amount) {
            Inventory().Add(boosterId, amount - held);
        }
    }
};

class SlotStateCase : public BoosterStoreSlotStateServiceTest,
                      public ::testing::WithParamInterface<SlotCase> {};

TEST_P(SlotStateCase, OffersTheActionThatFitsNow) {
    const SlotCase& c = GetParam();
    // Claims run before the amounts are set because each one puts a "booster_1" into the
    // inventory. The other way round, the row with two claims and none held would end with two
    // held boosters and show INVENTORY instead of the countdown.
    for (int i = 0; i < c.extraClaims; ++i) {
        ExtraItems().Claim("skins_booster", app::ECostType::FREE, 0, "test");
    }
    SetHeld("onboarding_booster_1", c.onboardingHeld);
    SetHeld("booster_1", c.blueHeld);
    SetHeld("booster_2", c.goldHeld);
    Slots().SetOnboardingTutorialPriority(c.onboardingPriority);

    const State state = Slots().GetState(c.boosterId);

    // Non-fatal checks field by field, so one run reports each field that differs.
    EXPECT_EQ(state.Type, c.expected.Type);
    EXPECT_EQ(state.BoosterId, c.expected.BoosterId);
    EXPECT_EQ(state.ItemId, c.expected.ItemId);
    EXPECT_EQ(state.Amount, c.expected.Amount);
    EXPECT_EQ(state.Price, c.expected.Price);
    EXPECT_EQ(state.CostType, c.expected.CostType);
}

// The numbers after the booster id are claims, onboarding held, blue held and gold held, then the
// priority flag. Neighbouring rows change little, so each pins one rule. For the blue slot with
// nothing held, 0 claims give FREE, 1 gives the ad booster at price 3 and 2 give
// EXTRA_ITEM_UNAVAILABLE. Amount is filled only for INVENTORY: the FREE row with two blue boosters
// held still expects 0. The first row expects HARD although "booster_2" is configured in SOFT.
INSTANTIATE_TEST_SUITE_P(
    Slots, SlotStateCase,
    ::testing::Values(
        SlotCase{"PaidSlotWithNoneHeldSellsForGemsWhateverItsCostType",
                 "booster_2",
                 0,
                 0,
                 0,
                 0,
                 false,
                 {EState::PRICE, "booster_2", "booster_gold", 0, 50, app::ECostType::HARD}},
        SlotCase{"PaidSlotWithTwoHeldOpensThem",
                 "booster_2",
                 0,
                 0,
                 0,
                 2,
                 false,
                 {EState::INVENTORY, "booster_2", "booster_gold", 2, 0, app::ECostType::NONE}},
        SlotCase{"FreeBoosterComesBeforeAnOnboardingOne",
                 "booster_1",
                 0,
                 1,
                 0,
                 0,
                 false,
                 {EState::FREE, "booster_1", "booster_blue", 0, 0, app::ECostType::FREE}},
        SlotCase{"OnboardingPriorityPutsTheOnboardingBoosterFirst",
                 "booster_1",
                 0,
                 1,
                 0,
                 0,
                 true,
                 {EState::INVENTORY, "onboarding_booster_1", "booster_blue", 1, 0, app::ECostType::NONE}},
        SlotCase{"PriorityWithoutAnOnboardingBoosterKeepsTheFreeOne",
                 "booster_1",
                 0,
                 0,
                 0,
                 0,
                 true,
                 {EState::FREE, "booster_1", "booster_blue", 0, 0, app::ECostType::FREE}},
        SlotCase{"FreeBoosterComesBeforeHeldBlueOnes",
                 "booster_1",
                 0,
                 0,
                 2,
                 0,
                 false,
                 {EState::FREE, "booster_1", "booster_blue", 0, 0, app::ECostType::FREE}},
        SlotCase{"OnboardingBoosterComesBeforeTheAdOne",
                 "booster_1",
                 1,
                 1,
                 0,
                 0,
                 false,
                 {EState::INVENTORY, "onboarding_booster_1", "booster_blue", 1, 0, app::ECostType::NONE}},
        SlotCase{"HeldBlueBoostersComeBeforeTheAdOne",
                 "booster_1",
                 1,
                 0,
                 2,
                 0,
                 false,
                 {EState::INVENTORY, "booster_1", "booster_blue", 2, 0, app::ECostType::NONE}},
        SlotCase{"NothingHeldOffersTheAdBoosterWithItsCostValue",
                 "booster_1",
                 1,
                 0,
                 0,
                 0,
                 false,
                 {EState::ADS_AND_SKIPITS, "booster_1", "booster_blue", 0, 3, app::ECostType::ADS}},
        SlotCase{"EverythingTakenCountsDownForTheLastItemsBooster",
                 "booster_1",
                 2,
                 0,
                 0,
                 0,
                 false,
                 {EState::EXTRA_ITEM_UNAVAILABLE, "booster_1", "booster_blue", 0, 0, app::ECostType::NONE}},
        SlotCase{"OnboardingBoosterAsksTheBlueSlot",
                 "onboarding_booster_1",
                 1,
                 0,
                 0,
                 0,
                 false,
                 {EState::ADS_AND_SKIPITS, "booster_1", "booster_blue", 0, 3, app::ECostType::ADS}}),
    [](const ::testing::TestParamInfo<SlotCase>& info) { return std::string(info.param.name); });

// Uses try and catch instead of EXPECT_THROW because the message is checked as well. If nothing is
// thrown, FAIL ends the test with its own text.
TEST_F(BoosterStoreSlotStateServiceTest, ABoosterWithoutASlotIsRefused) {
    try {
        // The cast drops the result on purpose: only the exception matters here.
        static_cast<void>(Slots().GetState("booster_9"));
        FAIL() << "no slot sells booster_9";
    } catch (const std::logic_error& error) {
        // The message must quote the id that was asked for, so a wrong config can be traced from
        // the log.
        EXPECT_STREQ(error.what(), "Store booster slot is not configured for 'booster_9'.");
    }
}

TEST_F(BoosterStoreSlotStateServiceTest, OnlyANewOnboardingFlagRaisesStateChanged) {
    int changes = 0;
    // The subscription is not removed: gtest builds a new fixture for each test, so the service
    // and its handlers end with this one.
    Slots().StateChanged.Subscribe([&] { ++changes; });

    // The test relies on the flag starting as false, so this call changes nothing and must stay
    // silent.
    Slots().SetOnboardingTutorialPriority(false);
    EXPECT_EQ(changes, 0);
    // The first call turns the flag on and raises the event; the second repeats the same value and
    // must not. The count goes 0, 1, 1 here and reaches 2 when the flag is turned off again.
    Slots().SetOnboardingTutorialPriority(true);
    Slots().SetOnboardingTutorialPriority(true);
    EXPECT_EQ(changes, 1);
    Slots().SetOnboardingTutorialPriority(false);
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(Slots().IsOnboardingTutorialPriority());
}

}  // namespace
}  // namespace brevok::Boosters
