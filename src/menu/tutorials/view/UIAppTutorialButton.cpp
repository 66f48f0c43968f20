/*
 * Turns step requests into at most one highlight per button. Two flags, injected and enabled, open
 * the gate in either order; once both are set the button subscribes and then asks whether the
 * running step already wants it. _isHighlighted pairs each highlight call with one fade call,
 * whichever of a fade request, a tutorial end or a disable comes first.
 */
#include "menu/tutorials/view/UIAppTutorialButton.h"

#include <algorithm>
#include <cctype>

#include "menu/tutorials/TutorialSystem.h"
#include "menu/tutorials/view/UITutorialHighlightSystem.h"
#include "menu/tutorials/view/UITutorialStepSystem.h"

namespace Dravik::Tutorials {

void UIAppTutorialButton::Register(platform::ComponentRegistry& registry,
                                   platform::di::ComponentInjectors& injectors) {
    auto type = injectors.Register<UIAppTutorialButton>(registry, "UIAppTutorialButton");
    RegisterAppFields(type);
}

void UIAppTutorialButton::Construct(TutorialSystem* tutorialSystem,
                                    UITutorialStepSystem* uiTutorialStepSystem,
                                    UITutorialHighlightSystem* highlightSystem) {
    // The subscription ids belong to the events of the old systems, so they are given back while
    // the pointers still name those systems. After the assignments below they would go to the
    // wrong events.
    if (IsActivated()) {
        Unsubscribe();
    }
    if (tutorialSystem == nullptr || uiTutorialStepSystem == nullptr || highlightSystem == nullptr) {
        return;
    }
    _tutorialSystem = tutorialSystem;
    _uiTutorialStepSystem = uiTutorialStepSystem;
    _highlightSystem = highlightSystem;
    _isInjected = true;
    // When OnEnable ran before injection it could only set its flag, so the work it skipped is
    // done here.
    if (_isEnabled) {
        OnInjectedEnable();
    }
}

void UIAppTutorialButton::OnEnable() {
    _isEnabled = true;
    if (_isInjected) {
        OnInjectedEnable();
    }
}

void UIAppTutorialButton::OnDisable() {
    _isEnabled = false;
    if (_isInjected) {
        Unsubscribe();
        // The overload without arguments matches nothing: the highlight has to go whatever the
        // step asked for. The parameter is cleared after it, so a derived kind must set its own
        // again when the button is reused.
        FadeElement();
        SetParameter(std::nullopt);
    }
}

void UIAppTutorialButton::OnDestroy() {
    // OnDisable has already undone the subscriptions; nothing may call back into a destroyed button.
    Unsubscribe();
}

void UIAppTutorialButton::OnInjectedEnable() {
    // A subscription brings only later requests; the query after it catches the one made before
    // this button was live.
    Subscribe();
    HighlightElementIfNeeded();
}

void UIAppTutorialButton::Subscribe() {
    // This one id stands for all three subscriptions, which are made and dropped together; zero
    // means not subscribed. Without the test a second call would lose the earlier ids and leave
    // their handlers attached.
    if (_finishedSubscription != 0) {
        return;
    }
    // The end of whichever tutorial removes the highlight, with no id compared. All three handlers
    // capture this, so they must be gone before the button is.
    _finishedSubscription =
        _tutorialSystem->TutorialFinished.Subscribe([this](const TutorialConfig&) { FadeElement(); });
    _highlightSubscription = _uiTutorialStepSystem->ElementHighlightRequested.Subscribe(
        [this](const std::string& id, ParameterView parameter, AnimationIds animationIds) {
            HighlightElement(id, parameter, animationIds);
        });
    _fadeSubscription = _uiTutorialStepSystem->ElementFadeRequested.Subscribe(
        [this](const std::string& id, ParameterView parameter) { FadeElement(id, parameter); });
}

void UIAppTutorialButton::Unsubscribe() {
    if (_finishedSubscription == 0) {
        return;
    }
    _tutorialSystem->TutorialFinished.Unsubscribe(_finishedSubscription);
    _uiTutorialStepSystem->ElementHighlightRequested.Unsubscribe(_highlightSubscription);
    _uiTutorialStepSystem->ElementFadeRequested.Unsubscribe(_fadeSubscription);
    _finishedSubscription = 0;
    _highlightSubscription = 0;
    _fadeSubscription = 0;
}

void UIAppTutorialButton::HighlightElementIfNeeded() {
    if (_tutorialSystem == nullptr || !_tutorialSystem->IsTutorialActive()) {
        return;
    }
    AnimationIds animationIds = nullptr;
    if (_uiTutorialStepSystem->IsHighlightElementNeeded(Id(), Parameter(), animationIds)) {
        HighlightElement(Id(), Parameter(), animationIds);
    }
}

void UIAppTutorialButton::HighlightElement(std::string_view id, ParameterView parameter,
                                           AnimationIds animationIds) {
    // The first request wins: while the button is lit, a further one with other animation ids
    // changes nothing until a fade.
    if (_isHighlighted || !IsFit(id, parameter)) {
        return;
    }
    _highlightSystem->HighlightElement(*this, animationIds);
    _isHighlighted = true;
}

void UIAppTutorialButton::FadeElement(std::string_view id, ParameterView parameter) {
    if (!_isHighlighted || !IsFit(id, parameter)) {
        return;
    }
    _highlightSystem->FadeElement(*this);
    _isHighlighted = false;
}

void UIAppTutorialButton::FadeElement() {
    // A button that was never injected has no highlight system and nothing to remove.
    if (!_isHighlighted || _highlightSystem == nullptr) {
        return;
    }
    _highlightSystem->FadeElement(*this);
    _isHighlighted = false;
}

// For a request with id "shop" and parameter "7", a button "shop" with parameter "8" fits only
// when _ignoreParameter is set. The id has to match in either case.
bool UIAppTutorialButton::IsFit(std::string_view id, ParameterView parameter) const {
    if (!IsSameString(id, ParameterView(Id()), _ignoreCaseForId)) {
        return false;
    }
    return _ignoreParameter || IsSameString(parameter, Parameter(), _ignoreCaseForParameter);
}

bool UIAppTutorialButton::IsSameString(ParameterView first, ParameterView second, bool ignoreCase) {
    // None against none is equal, none against "7" is not. An empty text that is present also
    // differs from none.
    if (!first.has_value() || !second.has_value()) {
        return first.has_value() == second.has_value();
    }
    if (!ignoreCase) {
        return *first == *second;
    }
    // The form with both end iterators also compares lengths, so "gold" does not match "golden".
    // The cast is needed because tolower is undefined for negative char values.
    return std::equal(first->begin(), first->end(), second->begin(), second->end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace Dravik::Tutorials
