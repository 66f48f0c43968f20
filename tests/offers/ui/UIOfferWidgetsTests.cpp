// Offer popup widgets over a running offer system: any purchase locks the popup until it ends, and
// the offer expiring closes it with EXPIRED while other state changes leave it open.
#include <gtest/gtest.h>

#include <vector>

#include "../system/OfferPurchaseRig.h"
#include "offers/core/OfferDefinitionsCollection.h"
#include "offers/system/OfferPurchaseFlowService.h"
#include "offers/system/OfferSystemStateMachine.h"
#include "offers/system/OfferUIModel.h"
#include "offers/system/states/OfferSystemExpiredState.h"
#include "offers/ui/UIIapCloseOfferWhenPurchasedWidget.h"
#include "offers/ui/UIIapLockOfferWhilePurchasingWidget.h"
#include "offers/ui/UIIapOfferPurchaseButtonWidget.h"
#include "offers/ui/UIOfferCloseByExpiredWidget.h"
#include "offers/ui/UIOfferInteractableController.h"
#include "offers/ui/UIOfferPopup.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "support/HeadlessUi.h"

namespace offers_tests {
namespace {

using namespace brevok::OfferSystem;
using namespace brevok::OfferSystem::UI;
using brevok::UIKit::EOfferPopupCloseReason;

// Only the offer id and its product id are set, and the rest keeps the defaults of OfferSpec. The
// model shown by the fixture repeats these two strings, which ties the popup to this offer.
OfferSpec Starter() {
    OfferSpec spec;
    spec.id = "starter_offer";
    spec.iapId = "brevok.starter_pack";
    return spec;
}

// Puts the widgets under test on one popup, so a test can act on the purchases or the offer's
// state and read the result from the controller or from the recorded close reasons.
class UIOfferWidgetsTest : public ::testing::Test, protected testing_support::HeadlessUi {
protected:
    UIOfferWidgetsTest() : HeadlessUi("offers"), _rig({Starter()}) {
        _root = &_scene.CreateObject("popup", &_canvas.GetGameObject());
        // Each widget that uses a service is given it before the popup is constructed and shown,
        // so it has what it needs when the show hooks run.
        _lock = &_root->AddComponent<UIIapLockOfferWhilePurchasingWidget>();
        _lock->Construct(_rig.purchases);
        _expired = &_root->AddComponent<UIOfferCloseByExpiredWidget>();
        _expired->Construct(_rig.Get<OfferDefinitionsCollection>());
        _buy = &_root->AddComponent<UIIapOfferPurchaseButtonWidget>();
        _buy->Construct(_rig.Get<OfferPurchaseFlowService>());
        platform::GameObject& buyNode = _scene.CreateObject("buy", _root);
        _buyButton = &buyNode.AddComponent<platform::Button>();
        // The button is made here and not named in a template, so it has to be handed over before
        // the popup is shown.
        _buy->SetButton(_buyButton);
        _bought = &_root->AddComponent<UIIapCloseOfferWhenPurchasedWidget>();
        _controller = &_root->AddComponent<UIOfferInteractableController>();
        _popup = &_root->AddComponent<UIOfferPopup>();
        _popup->Construct();
        // The model is built in place with the same id as the rig's offer. Close reasons are only
        // recorded, so a test can count them without the popup going away.
        _popup->Show(
            OfferUIModel("starter_offer", "brevok.starter_pack", "", "", false, app::DateTime(), nullptr,
                         "menu_enter_windows_queue", true),
            "menu_enter_windows_queue", [this](EOfferPopupCloseReason reason) { closes.push_back(reason); },
            nullptr);
        _popup->OnShowStarted();
    }
    // The widgets hold the offer system's services, so they go first.
    ~UIOfferWidgetsTest() override { platform::DestroyImmediate(*_root); }

    // Members are destroyed after the destructor's body has run, so the rig is still alive while
    // the body tears down the widgets.
    OfferPurchaseRig _rig;
    // This and the pointers below are plain addresses of things in the scene. The fixture does not
    // delete them one by one, and destroying the root ends the components on it.
    platform::GameObject* _root = nullptr;
    UIIapLockOfferWhilePurchasingWidget* _lock = nullptr;
    UIOfferCloseByExpiredWidget* _expired = nullptr;
    UIIapOfferPurchaseButtonWidget* _buy = nullptr;
    UIIapCloseOfferWhenPurchasedWidget* _bought = nullptr;
    platform::Button* _buyButton = nullptr;
    UIOfferInteractableController* _controller = nullptr;
    UIOfferPopup* _popup = nullptr;
    std::vector<EOfferPopupCloseReason> closes;
};

TEST_F(UIOfferWidgetsTest, AnyPurchaseLocksThePopupUntilItCompletesOrFails) {
    // The product is not the one this popup sells. The lock covers it all the same, because it
    // follows purchases in general and not the popup's own offer.
    _rig.purchases.InitializePurchase("brevok.elsewhere", "store");
    const bool lockedWhileRunning = !_controller->IsCanvasInteractable();
    _rig.purchases.Fail("brevok.elsewhere");
    const bool openAfterFailure = _controller->IsCanvasInteractable();
    // The second round ends in success where the first ended in failure, so both ways out of a
    // purchase are seen to release the lock.
    _rig.purchases.InitializePurchase("brevok.starter_pack", "starter_offer");
    _rig.purchases.Complete("brevok.starter_pack");

    EXPECT_TRUE(lockedWhileRunning);
    EXPECT_TRUE(openAfterFailure);
    EXPECT_TRUE(_controller->IsCanvasInteractable());
}

TEST_F(UIOfferWidgetsTest, TwoBuyTapsBeforeTheStoreAnswersStartOnePurchaseAndHidingStopsTheButton) {
    _buyButton->Clicked.Invoke();
    // Puts a frame between the taps, so the second one is refused because a purchase is pending
    // and not merely because both came in the same frame.
    _rig.stepper.Step(1);
    _buyButton->Clicked.Invoke();
    _rig.purchases.Complete("brevok.starter_pack");
    // The purchase has completed by now, so nothing pending can hold back the next tap. Only the
    // hide can, which is what the third tap checks.
    _popup->Hide(EOfferPopupCloseReason::PURCHASED);
    _popup->OnHideStarted();
    _buyButton->Clicked.Invoke();

    // An assertion that stops the test, because the lines below index the first entry.
    ASSERT_EQ(_rig.purchases.started.size(), 1u);
    EXPECT_EQ(_rig.purchases.started[0].first, "brevok.starter_pack");
    EXPECT_EQ(_rig.purchases.started[0].second, "starter_offer");
}

TEST_F(UIOfferWidgetsTest, ABoughtOfferLocksItsPopupUntilTheRewardScreensEndThenClosesItAsPurchased) {
    OfferDefinition& offer = _rig.Definition("starter_offer");

    _bought->OnOffersPurchased({&offer});
    // The same offer is reported twice before the rewards end. The popup must still close once, so
    // the list below is compared with a single reason.
    _bought->OnOffersPurchased({&offer});
    // The lock and the close count are both read before the rewards complete, to show that the
    // purchase alone locks the popup without closing it.
    const bool lockedBeforeRewards = !_controller->IsCanvasInteractable();
    const std::size_t closesBeforeRewards = closes.size();
    _bought->OnRewardsCompleted();

    EXPECT_TRUE(lockedBeforeRewards);
    EXPECT_EQ(closesBeforeRewards, 0u);
    EXPECT_EQ(closes, std::vector<EOfferPopupCloseReason>{EOfferPopupCloseReason::PURCHASED});
    // The lock is not released before the popup closes.
    EXPECT_FALSE(_controller->IsCanvasInteractable());
}

TEST_F(UIOfferWidgetsTest, TheOfferExpiringClosesThePopupAndOtherStatesLeaveItOpen) {
    // Showing the offer is itself a state change, so it serves as the change that must leave the
    // popup open.
    _rig.Show("starter_offer");
    const std::size_t afterShown = closes.size();
    // Enters the state directly, so the test does not depend on a clock or on the offer's
    // duration.
    _rig.Machine("starter_offer").Enter<OfferSystemExpiredState>();

    EXPECT_EQ(afterShown, 0u);
    EXPECT_EQ(closes, std::vector<EOfferPopupCloseReason>{EOfferPopupCloseReason::EXPIRED});
}

}  // namespace
}  // namespace offers_tests
