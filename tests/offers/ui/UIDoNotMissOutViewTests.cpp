// The close confirmation: it hands the offer's model to its widgets, answers once, as it starts to
// hide (false after restore, true after close or a widget's close request of any reason), and
// locks its input once asked to close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OfferUiFixture.h"
#include "offers/ui/BaseUIOfferWidget.h"
#include "offers/ui/UIDoNotMissOutView.h"
#include "offers/ui/UIOfferInteractableController.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Popup.h"

namespace offers_tests {
namespace {

using namespace brevok::OfferSystem::UI;
using brevok::UIKit::EOfferPopupCloseReason;

// Shows a confirmation built from a JSON template, presses it in one of three ways and checks the
// single answer it gives. This widget sits inside the confirmation, where it asks for a close on
// demand and records the show and hide hooks it receives. Open must run first, as it fills the
// fixture's pointers and clears the answers; Do then acts on that view. Once the hide effect has
// run, the view is destroyed, so whatever is read from it has to be read before time is stepped.
class ClosingWidget final : public BaseUIOfferWidget {
public:
    void RequestClose(EOfferPopupCloseReason reason) { InvokeClosePopupRequested(reason); }
    void OnShowStarted() override { hooks.push_back("show_started"); }
    void OnHideStarted() override { hooks.push_back("hide_started"); }
    std::vector<std::string> hooks;
};

enum class Act { Restore, Close, WidgetClose };

class UIDoNotMissOutViewTest : public OfferUiFixture {
protected:
    // A confirmation of its own, shown.
    void Open() {
        // The first test opens three confirmations in one fixture; without this, the second case
        // would already find the first one's answer.
        answers.clear();
        platform::GameObject& root = Make(R"({"name": "UIDoNotMissOutPopup", "components": [
            {"type": "RectTransform"},
            {"type": "Popup", "fields": {"showEffects": "fade", "showDuration": 0.2, "hideEffects": "fade", "hideDuration": 0.2}},
            {"type": "UIOfferInteractableController"}, {"type": "UIDoNotMissOutView"}],
          "children": [
            {"name": "panel", "components": [{"type": "RectTransform"}], "children": [
              {"name": "close", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
              {"name": "restore", "components": [{"type": "RectTransform"}, {"type": "Button"}]}]},
            {"name": "blocker", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}]}]})");
        // Added in code because the template can only name registered components, and before Show
        // so that it is there to receive the show hook.
        _widget = &root.Find("panel")->AddComponent<ClosingWidget>();
        _view = root.GetComponent<UIDoNotMissOutView>();
        // The Ref turns null when the view is destroyed, while _view would dangle, so the test
        // asks _life whether the view is gone.
        _life = platform::Ref<UIDoNotMissOutView>(_view);
        _view->Construct();
        // IsHiding is sampled inside the callback, which is the only moment that tells whether the
        // hide had begun when the answer came.
        _view->Show(Model(false), "menu_enter_windows_queue", [this](bool shouldClose) {
            answers.push_back(shouldClose);
            hidingWhenAnswered = _view->GetGameObject().GetComponent<platform::Popup>()->IsHiding();
        });
        // 0.3 s is 18 frames of 1/60 s, enough for the 0.2 s show effect to end before anything is
        // pressed.
        Seconds(0.3);
    }

    // Raises the buttons' Clicked event directly instead of going through Click, so a repeated
    // press reaches the view's handler and the answer-once rule is tested apart from the input
    // lock.
    void Do(Act act) {
        switch (act) {
            case Act::Restore:
                _view->RestorePreviousPopupButton()->Clicked.Invoke();
                break;
            case Act::Close:
                _view->CloseButton()->Clicked.Invoke();
                break;
            case Act::WidgetClose:
                // PURCHASED stands for a reason other than a click: the answer is still true.
                _widget->RequestClose(EOfferPopupCloseReason::PURCHASED);
                break;
        }
    }

    UIDoNotMissOutView* _view = nullptr;
    platform::Ref<UIDoNotMissOutView> _life;
    ClosingWidget* _widget = nullptr;
    std::vector<bool> answers;
    bool hidingWhenAnswered = false;
};

TEST_F(UIDoNotMissOutViewTest, AnswersOnceAsItStartsToHideFalseOnlyForRestore) {
    struct Case {
        const char* name;
        Act act;
        bool shouldClose;
    };
    const Case cases[] = {
        {"restore", Act::Restore, false},
        {"close", Act::Close, true},
        {"a widget's close request", Act::WidgetClose, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();

        Do(c.act);
        // Copied before any frame passes, which proves the answer comes within the press itself
        // and not at the end of the fade.
        const std::vector<bool> atHideStart = answers;
        const bool locked = !_view->InteractableController()->IsCanvasInteractable();
        // A second press during the hide. After a restore it would add a true to the false already
        // given, so the size check below catches it.
        Do(Act::Close);
        // Outlasts the 0.2 s hide effect, after which _view and _widget must no longer be used.
        Seconds(0.3);

        EXPECT_EQ(atHideStart, std::vector<bool>{c.shouldClose});
        EXPECT_TRUE(hidingWhenAnswered);
        EXPECT_TRUE(locked) << "nothing more can be pressed while it hides";
        EXPECT_EQ(answers.size(), 1u);
        EXPECT_EQ(_life.Get(), nullptr) << "hidden, the confirmation goes";
    }
}

TEST_F(UIDoNotMissOutViewTest, ItsWidgetsGetTheOffersModelAndItsShowAndHide) {
    Open();
    // No time is stepped after this, so the view and its widget still exist for the checks, and
    // hide_started must have been recorded within the press.
    Do(Act::Close);

    EXPECT_EQ(_widget->OfferModel().Id(), "starter_offer");
    EXPECT_FALSE(_widget->OfferModel().IsFirstTimeShown());
    EXPECT_EQ(_widget->hooks, (std::vector<std::string>{"show_started", "hide_started"}));
    EXPECT_EQ(_view->Placement(), "menu_enter_windows_queue");
}

}  // namespace
}  // namespace offers_tests
