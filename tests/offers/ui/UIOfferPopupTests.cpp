// The offer popup's core: its widgets get the model, a close request hides it once and completes it
// once with the last reason, and its input and back-button locks are counted so that neither kind
// of release unblocks the back button while the other kind is still held.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "offers/system/OfferUIModel.h"
#include "offers/ui/BaseUIOfferWidget.h"
#include "offers/ui/UIOfferBackButtonWidget.h"
#include "offers/ui/UIOfferInteractableController.h"
#include "offers/ui/UIOfferPopup.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "support/HeadlessUi.h"

namespace offers_tests {
namespace {

using namespace brevok::OfferSystem;
using namespace brevok::OfferSystem::UI;
using brevok::UIKit::EOfferPopupCloseReason;

// Stands in for any popup widget: it turns the base class's request calls into public ones, so a
// test can send the popup each kind of request directly.
class RequestingWidget final : public BaseUIOfferWidget {
public:
    void RequestClose(EOfferPopupCloseReason reason) { InvokeClosePopupRequested(reason); }
    void RequestInteractable(bool value) { InvokeChangePopupInteractable(value); }
    void RequestBackButton(bool value) { InvokeChangePopupBackButtonInteractableRequested(value); }
    void OnShowStarted() override { hooks.push_back("show_started"); }
    void OnHideFinished() override { hooks.push_back("hide_finished"); }
    std::vector<std::string> hooks;
};

class UIOfferPopupTest : public ::testing::Test, protected testing_support::HeadlessUi {
protected:
    // Builds the popup in code, without a template. The widgets are on the object and the
    // controller is bound before the popup is constructed.
    UIOfferPopupTest() : HeadlessUi("offers") {
        _root = &_scene.CreateObject("popup", &_canvas.GetGameObject());
        platform::GameObject& blocker = _scene.CreateObject("blocker", _root);
        _blocker = &blocker.AddComponent<platform::CanvasGroup>();
        _backButton = &_root->AddComponent<UIOfferBackButtonWidget>();
        _widget = &_root->AddComponent<RequestingWidget>();
        _controller = &_root->AddComponent<UIOfferInteractableController>();
        // The controller gets the blocker it switches and the back button it blocks. The tests
        // read both to see the effect of a lock.
        _controller->Bind(_blocker, _backButton);
        _popup = &_root->AddComponent<UIOfferPopup>();
        _popup->Construct();
        _closes = 0;
        // Listens to the back button itself, so a press is counted when it gets past the block,
        // even in a test that never shows the popup.
        _backButton->ClosePopupRequested.Subscribe([this](EOfferPopupCloseReason) { ++_closes; });
    }

    platform::GameObject* _root = nullptr;
    platform::CanvasGroup* _blocker = nullptr;
    UIOfferBackButtonWidget* _backButton = nullptr;
    RequestingWidget* _widget = nullptr;
    UIOfferInteractableController* _controller = nullptr;
    UIOfferPopup* _popup = nullptr;
    // Presses let through since the last reset, not the number of times the popup closed.
    int _closes = 0;
};

// The id is the part a test reads back through the widget, which proves that Show handed the model
// on.
OfferUIModel Model() {
    return OfferUIModel("starter_offer", "brevok.starter_pack", "offers/starter_offer/popup", "", true,
                        app::DateTime(), nullptr, "menu_enter_windows_queue", true);
}

TEST_F(UIOfferPopupTest, ASecondCloseRequestStartsNoSecondHideAndTheCompletionCarriesTheLastReason) {
    std::vector<EOfferPopupCloseReason> started;
    std::vector<EOfferPopupCloseReason> completed;
    // The two callbacks mark different moments: the first runs when a close request starts the
    // hide, the second when OnHideFinished reports its end. Both capture locals by reference, so
    // they must not be called after the test body.
    _popup->Show(
        Model(), "menu_enter_windows_queue", [&](EOfferPopupCloseReason reason) { started.push_back(reason); },
        [&](EOfferPopupCloseReason reason) { completed.push_back(reason); });

    _widget->RequestClose(EOfferPopupCloseReason::CLICKED);
    // The hide is already running, so this request starts nothing. It only replaces the reason
    // kept for the completion, CLICKED giving way to PURCHASED.
    _widget->RequestClose(EOfferPopupCloseReason::PURCHASED);
    _popup->OnHideFinished();
    // A repeated end of the hide must not complete the close again, which is why the completed
    // list is compared with exactly one entry.
    _popup->OnHideFinished();

    EXPECT_EQ(_widget->OfferModel().Id(), "starter_offer");
    EXPECT_EQ(started, std::vector<EOfferPopupCloseReason>{EOfferPopupCloseReason::CLICKED});
    EXPECT_EQ(completed, std::vector<EOfferPopupCloseReason>{EOfferPopupCloseReason::PURCHASED});
}

TEST_F(UIOfferPopupTest, LocksAreCountedAndTheBackButtonStaysBlockedWhileAnyLockIsHeld) {
    struct Step {
        const char* name;
        // A common lock takes the canvas and the back button together, while the other kind leaves
        // the canvas usable.
        bool common;  // else the back button's own lock
        bool isInteractable;
        bool canvasInteractable;
        bool backButtonBlocked;
    };
    // A purchase starts while the close button fades in, the fade ends, a second purchase lock,
    // then both purchases end.
    const Step steps[] = {
        {"close button starts fading in", false, false, true, true},
        {"a purchase starts", true, false, false, true},
        {"the close button has faded in", false, true, false, true},
        {"another purchase starts", true, false, false, true},
        {"one purchase ends", true, true, false, true},
        {"the other purchase ends", true, true, true, false},
    };
    // The rows build on each other: each starts from the locks the previous one left, so they
    // cannot be reordered or run singly.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.common) {
            _widget->RequestInteractable(step.isInteractable);
        } else {
            _widget->RequestBackButton(step.isInteractable);
        }
        EXPECT_EQ(_controller->IsCanvasInteractable(), step.canvasInteractable);
        // The blocker catches touches exactly while the popup is locked.
        EXPECT_EQ(_blocker->Interactable(), !step.canvasInteractable);
        EXPECT_EQ(_backButton->IsBlocked(), step.backButtonBlocked);
        // Presses for real as well as reading the flag, so the flag and the behaviour cannot
        // disagree. The fixture's counter must read 1 when free and 0 when blocked.
        _backButton->OnBackButtonRaised();
        EXPECT_EQ(_closes, step.backButtonBlocked ? 0 : 1);
        // Makes the next row count only its own press.
        _closes = 0;
    }
}

}  // namespace
}  // namespace offers_tests
