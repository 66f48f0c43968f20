// The offer popup's close button: it fades in at once or after its delay (first show of a cycle,
// every show), the back button cannot close the popup before it has faded in, a tap closes with
// CLICKED, and hiding fades it out and stops its taps.
#include <gtest/gtest.h>

#include <vector>

#include "OfferUiFixture.h"
#include "offers/ui/UIOfferBackButtonWidget.h"
#include "offers/ui/UIOfferCloseButtonWidget.h"
#include "offers/ui/UIOfferPopup.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace offers_tests {
namespace {

using namespace brevok::OfferSystem::UI;
using brevok::UIKit::EOfferPopupCloseReason;

// FIRST and EVERY stand bare in the text, so it is not valid JSON until Open has replaced both.
// The close button's alpha starts at 0, so a test that reads 1 has seen the fade run. The root
// carries the popup and its back-button widget, while the close button and its icon sit on child
// nodes.
constexpr const char* PopupTemplate = R"({"name": "popup", "components": [
    {"type": "RectTransform"}, {"type": "UIOfferInteractableController"},
    {"type": "UIOfferBackButtonWidget"}, {"type": "UIOfferPopup"}],
  "children": [
    {"name": "close", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup", "fields": {"alpha": 0}},
        {"type": "Button"},
        {"type": "UIOfferCloseButtonWidget", "fields": {"closeButton": "close", "canvasGroup": "close",
          "closeButtonIconTransform": "close/icon", "showFirstTimeDelayed": FIRST, "showEveryTimeDelayed": EVERY,
          "showDelay": 1.0, "showDuration": 0.3, "hideDuration": 0.2}}],
      "children": [{"name": "icon", "components": [{"type": "RectTransform"}]}]}]})";

class UIOfferCloseButtonWidgetTest : public OfferUiFixture {
protected:
    // Builds and shows one popup in the order the widgets need: the components exist first, then
    // Construct, Show and OnShowStarted. No driver runs the show or hide hooks here, so the tests
    // call them by hand.
    void Open(bool firstDelayed, bool everyDelayed, bool isFirstTimeShown) {
        std::string json = PopupTemplate;
        // Both placeholders are five letters long, hence the fixed length. The search is
        // case-sensitive, so FIRST does not match inside showFirstTimeDelayed, nor EVERY inside
        // showEveryTimeDelayed.
        json.replace(json.find("FIRST"), 5, firstDelayed ? "true" : "false");
        json.replace(json.find("EVERY"), 5, everyDelayed ? "true" : "false");
        platform::GameObject& root = Make(json);
        _popup = root.GetComponent<UIOfferPopup>();
        _popup->Construct();
        _backButton = root.GetComponent<UIOfferBackButtonWidget>();
        _group = root.Find("close")->GetComponent<platform::CanvasGroup>();
        _button = root.Find("close")->GetComponent<platform::Button>();
        // The close callback only records the reason and hides nothing, so a test that needs the
        // hide must start it itself. The completion callback is left null.
        _popup->Show(
            Model(isFirstTimeShown), "menu_enter_windows_queue", [this](EOfferPopupCloseReason reason) { closes.push_back(reason); },
            nullptr);
        _popup->OnShowStarted();
    }
    // The platform back button, as the popup's back-button widget hears it.
    void Back() { _backButton->OnBackButtonRaised(); }

    UIOfferPopup* _popup = nullptr;
    UIOfferBackButtonWidget* _backButton = nullptr;
    platform::CanvasGroup* _group = nullptr;
    platform::Button* _button = nullptr;
    // Lives as long as the fixture and collects from each popup opened in a test, so a test that
    // opens several must clear it in between.
    std::vector<EOfferPopupCloseReason> closes;
};

TEST_F(UIOfferCloseButtonWidgetTest, FadesInAtOnceOrAfterItsDelayAndTheBackButtonWaitsForIt) {
    struct Case {
        const char* name;
        bool firstDelayed;
        bool everyDelayed;
        bool isFirstTimeShown;
        bool delayed;
    };
    // The first-show delay needs both its flag and a first show: the third row has the flag but is
    // a reopening, so it fades in at once. The every-show flag does not depend on that, and its
    // row passes false for the first show to prove it.
    const Case cases[] = {
        {"no delay", false, false, true, false},
        {"first show of the cycle", true, false, true, true},
        {"reopened after the confirmation", true, false, false, false},
        {"every show", false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.firstDelayed, c.everyDelayed, c.isFirstTimeShown);
        // Pressed before any time has passed, so even the rows without a delay are still fading in
        // and must refuse it.
        Back();
        const bool closedAtOnce = !closes.empty();
        // Half a second lies between the two timings: a fade without delay ends at 0.3 s, while a
        // delayed one has not begun before 1.0 s. The further second below brings the total to 1.5
        // s, past the delayed end at 1.0 + 0.3 = 1.3 s.
        Seconds(0.5);
        const float alphaAfterHalfASecond = _group->Alpha();
        const bool blockedAfterHalfASecond = _backButton->IsBlocked();
        Seconds(1.0);

        EXPECT_FALSE(closedAtOnce) << "the back button is blocked while the close button fades in";
        EXPECT_FLOAT_EQ(alphaAfterHalfASecond, c.delayed ? 0.0f : 1.0f);
        EXPECT_EQ(blockedAfterHalfASecond, c.delayed);
        EXPECT_FLOAT_EQ(_group->Alpha(), 1.0f);
        EXPECT_TRUE(_group->Interactable());
        EXPECT_FALSE(_backButton->IsBlocked());
        // Each row needs a popup that has never been shown, so the old one goes at once, before
        // the next Open.
        platform::DestroyImmediate(_popup->GetGameObject());
        closes.clear();
    }
}

TEST_F(UIOfferCloseButtonWidgetTest, ATapClosesWithClickedAndHidingFadesItOutAndStopsItsTaps) {
    Open(false, false, true);
    Seconds(0.5);

    _button->Clicked.Invoke();
    _popup->OnHideStarted();
    // Read before time moves on, which shows that input goes off when the hide starts and not when
    // the fade ends.
    const bool interactableWhileHiding = _group->Interactable();
    // This tap comes during the fade-out. Had it been heard, the list compared below would hold
    // two reasons.
    _button->Clicked.Invoke();
    // Longer than the 0.2 s hide duration, so the end values are exact.
    Seconds(0.3);

    EXPECT_EQ(closes, std::vector<EOfferPopupCloseReason>{EOfferPopupCloseReason::CLICKED});
    EXPECT_FALSE(interactableWhileHiding);
    EXPECT_FLOAT_EQ(_group->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(_popup->GetGameObject().Find("close/icon")->GetTransform().LocalScale().x, 0.0f);
}

}  // namespace
}  // namespace offers_tests
