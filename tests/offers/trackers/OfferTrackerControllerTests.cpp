/*
 * Checks how an offer's targets and triggers combine into one condition state as frames pass.
 * MakeOffer stores the conditions, Controller builds the object under test from them,
 * StartObserving begins its loop, and Step lets the loop run on before the state is read. The
 * state is CAN_NOT_BE_SHOWN while a target fails, CAN_BE_SHOWN_BY_TARGETS while triggers are still
 * awaited and CAN_BE_SHOWN once both groups hold; it is NONE after observing has stopped or
 * failed. Flags and counters live in the rig's store, so saved progress is seeded there before the
 * controller is made.
 */
#include "offers/trackers/OfferTrackerController.h"

#include <gtest/gtest.h>

#include <memory>

#include "economy/currencies/Currency.h"
#include "offers/trackers/OfferTargetsController.h"
#include "offers/trackers/OfferTrackersRig.h"
#include "offers/trackers/OfferTriggersController.h"
#include "offers/trackers/targets/OfferTargetConfigs.h"
#include "offers/trackers/triggers/OfferTriggerConfigs.h"
#include "support/LogCapture.h"

namespace brevok::OfferSystem {
namespace {

using offers_tests::OfferTrackersRig;
using State = EOfferConditionState;

class OfferTrackerControllerTest : public ::testing::Test {
protected:
    // Building can already throw: a condition type without a factory is refused here, before
    // anything is observed.
    std::unique_ptr<OfferTrackerController> Controller(OfferDefinition& offer) {
        return std::make_unique<OfferTrackerController>(offer,
                                                        _rig.Container().Resolve<OfferTargetsController>(),
                                                        _rig.Container().Resolve<OfferTriggersController>());
    }
    // Holds from this level upwards, so tests can gain and lose it by moving the level.
    static std::shared_ptr<OfferTargetMainLevelConfig> FromLevel(int level) {
        return std::make_shared<OfferTargetMainLevelConfig>(level, EOfferEqualityOperator::MIN);
    }
    // Counts only what is spent while the trigger is tracked, not the balance or earlier spending.
    static std::shared_ptr<OfferTriggerCurrencySpentConfig> Spend(int amount) {
        return std::make_shared<OfferTriggerCurrencySpentConfig>("Soft", amount);
    }

    OfferTrackersRig _rig;
};

// A group with no conditions counts as met, so nothing holds the offer back.
TEST_F(OfferTrackerControllerTest, AnOfferWithoutConditionsCanBeShownWithinTheFirstFrames) {
    OfferDefinition& offer = _rig.MakeOffer("free", {}, {});
    auto controller = Controller(offer);

    controller->StartObserving();
    _rig.Step(2);

    EXPECT_EQ(controller->ConditionState(), State::CAN_BE_SHOWN);
}

TEST_F(OfferTrackerControllerTest, TargetsGateTheTriggersAndAFiredTriggerOutlivesALostTarget) {
    _rig.levels.level = 1;
    // Covers both spends of 10; a refused spend would raise no event.
    ASSERT_TRUE(_rig.Currency("Soft").Earn(100));
    OfferDefinition& offer = _rig.MakeOffer("starter", {FromLevel(2)}, {Spend(10)});
    auto controller = Controller(offer);
    controller->StartObserving();
    _rig.Step(2);
    const State beforeLevel = controller->ConditionState();

    ASSERT_TRUE(_rig.Currency("Soft").Spend(10));  // not tracked yet: unseen
    // Meeting the target is what starts the trigger. The 10 spent just before is lost to it, so
    // the state stops at CAN_BE_SHOWN_BY_TARGETS.
    _rig.levels.Set(2);
    _rig.Step(2);
    const State afterLevel = controller->ConditionState();
    ASSERT_TRUE(_rig.Currency("Soft").Spend(10));
    _rig.Step(2);
    const State afterSpend = controller->ConditionState();
    // Takes the target away after the trigger has fired. The state drops to CAN_NOT_BE_SHOWN, but
    // the trigger's result is kept.
    _rig.levels.Set(1);
    _rig.Step(3);
    const State afterLoss = controller->ConditionState();
    // Regaining the level leads straight back to CAN_BE_SHOWN without any new spending.
    _rig.levels.Set(2);
    _rig.Step(3);

    EXPECT_EQ(beforeLevel, State::CAN_NOT_BE_SHOWN);
    EXPECT_EQ(afterLevel, State::CAN_BE_SHOWN_BY_TARGETS);
    EXPECT_EQ(afterSpend, State::CAN_BE_SHOWN);
    EXPECT_EQ(afterLoss, State::CAN_NOT_BE_SHOWN);
    EXPECT_EQ(controller->ConditionState(), State::CAN_BE_SHOWN);
    // Only the second spend was counted; 20 would mean that the trigger had listened before the
    // target was met.
    EXPECT_EQ(_rig.Store().GetInt("offer.starter.currency_spend.spent_amount"), 10);
}

TEST_F(OfferTrackerControllerTest, ASavedTriggerFlagSatisfiesAtOnce) {
    // Written before the controller is made, so that the trigger finds it when it loads. Nothing
    // is earned or spent in this test, so only this flag can satisfy the 1000 asked for.
    _rig.Store().SetInt("offer.starter.currency_spend.is_satisfied", 1);
    _rig.levels.level = 2;
    OfferDefinition& offer = _rig.MakeOffer("starter", {FromLevel(2)}, {Spend(1000)});
    auto controller = Controller(offer);

    controller->StartObserving();
    _rig.Step(2);

    EXPECT_EQ(controller->ConditionState(), State::CAN_BE_SHOWN);
}

TEST_F(OfferTrackerControllerTest, StopObservingEndsTheLoopAndTheTriggersStopCounting) {
    _rig.levels.level = 2;
    ASSERT_TRUE(_rig.Currency("Soft").Earn(100));
    OfferDefinition& offer = _rig.MakeOffer("starter", {FromLevel(2)}, {Spend(50)});
    auto controller = Controller(offer);
    controller->StartObserving();
    // A repeated start must not add a second loop or subscription, which a single StopObserving
    // would leave behind.
    controller->StartObserving();
    _rig.Step(2);

    controller->StopObserving();
    // More than the 50 that the trigger asks for, so a trigger still listening would both count it
    // and fire.
    ASSERT_TRUE(_rig.Currency("Soft").Spend(60));
    _rig.Step(3);

    EXPECT_EQ(controller->ConditionState(), State::NONE);
    EXPECT_EQ(_rig.Store().GetInt("offer.starter.currency_spend.spent_amount"), 0);
    // Also proves that the doubled start left no subscription on the currency.
    EXPECT_FALSE(_rig.Currency("Soft").Spent.HasSubscribers());
}

TEST_F(OfferTrackerControllerTest, AnErrorAtStartEndsThatOffersLoopOnlyAndNamesTheOffer) {
    // "1.x" is no version, so this target throws when its tracking starts.
    OfferDefinition& broken =
        _rig.MakeOffer("broken", {std::make_shared<OfferTargetMinClientVersionConfig>("1.x")}, {});
    OfferDefinition& fine = _rig.MakeOffer("fine", {}, {});
    auto brokenController = Controller(broken);
    auto fineController = Controller(fine);
    testing_support::LogCapture log;

    // The broken one starts first, so its error would stop the other if it escaped from its own
    // loop. It is logged with the offer's id instead, and the state stays NONE.
    brokenController->StartObserving();
    fineController->StartObserving();
    _rig.Step(3);

    EXPECT_EQ(brokenController->ConditionState(), State::NONE);
    EXPECT_EQ(fineController->ConditionState(), State::CAN_BE_SHOWN);
    EXPECT_TRUE(
        log.AnyWarningContains("OfferTrackerController->TrackingLoop: offer=broken, tracking stopped:"));
}

TEST_F(OfferTrackerControllerTest, TwoTargetsOfOneTypeShareTheirSavedFlag) {
    _rig.levels.level = 3;
    // Level 3 meets the first target but not the second, and the group needs both.
    OfferDefinition& offer = _rig.MakeOffer("starter", {FromLevel(2), FromLevel(5)}, {});
    auto controller = Controller(offer);

    controller->StartObserving();
    _rig.Step(2);

    // One key for both: it holds the last change written (the first target's hit), not the group's answer.
    EXPECT_EQ(controller->ConditionState(), State::CAN_NOT_BE_SHOWN);
    EXPECT_EQ(_rig.Store().GetInt("offer.starter.main_level.is_satisfied"), 1);
}

TEST_F(OfferTrackerControllerTest, AConfigWithoutAFactoryIsAProgrammingError) {
    // A config whose id has no registered factory. The offer itself accepts it; the error comes
    // when the controller is built.
    class Unregistered final : public BaseOfferTargetConfig {
    public:
        [[nodiscard]] EOfferConditionType GetId() const override { return EOfferConditionType::NONE; }
        [[nodiscard]] bool Equals(const BaseOfferTrackerConfig&) const override { return false; }
    };
    OfferDefinition& offer = _rig.MakeOffer("odd", {std::make_shared<Unregistered>()}, {});

    EXPECT_THROW(Controller(offer), std::logic_error);
}

}  // namespace
}  // namespace brevok::OfferSystem
