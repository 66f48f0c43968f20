/*
 * Passes matching step requests straight to the highlight system and keeps no record of being lit.
 * Construct stores the two systems, Start subscribes with them and OnDestroy undoes that, so
 * injection has to come before Start. Disabling the button does not end the subscriptions.
 */
#include "menu/tutorials/view/UIDefaultTutorialButton.h"

#include "menu/tutorials/view/UITutorialHighlightSystem.h"
#include "menu/tutorials/view/UITutorialStepSystem.h"

namespace Dravik::Tutorials {

void UIDefaultTutorialButton::Register(platform::ComponentRegistry& registry,
                                       platform::di::ComponentInjectors& injectors) {
    auto type = injectors.Register<UIDefaultTutorialButton>(registry, "UIDefaultTutorialButton");
    RegisterBaseFields(type);
}

void UIDefaultTutorialButton::Construct(UITutorialStepSystem* uiTutorialStepSystem,
                                        UITutorialHighlightSystem* highlightSystem) {
    // One missing system leaves both unset. Start then never subscribes, which is why the handlers
    // can use _highlightSystem without a test.
    if (uiTutorialStepSystem == nullptr || highlightSystem == nullptr) {
        return;
    }
    _uiTutorialStepSystem = uiTutorialStepSystem;
    _highlightSystem = highlightSystem;
}

void UIDefaultTutorialButton::Start() {
    // A nonzero id means the handlers are attached; subscribing again would run them twice per
    // request and lose the first ids.
    if (_uiTutorialStepSystem == nullptr || _highlightSubscription != 0) {
        return;
    }
    _highlightSubscription = _uiTutorialStepSystem->ElementHighlightRequested.Subscribe(
        [this](const std::string& id, UITutorialStepSystem::ParameterView,
               UITutorialStepSystem::AnimationIds ids) {
            if (id == Id()) {
                _highlightSystem->HighlightElement(*this, ids);
            }
        });
    _fadeSubscription = _uiTutorialStepSystem->ElementFadeRequested.Subscribe(
        [this](const std::string& id, UITutorialStepSystem::ParameterView) {
            if (id == Id()) {
                _highlightSystem->FadeElement(*this);
            }
        });
}

// The handlers capture this, so they have to be detached before the button's memory goes.
void UIDefaultTutorialButton::OnDestroy() {
    if (_uiTutorialStepSystem != nullptr) {
        _uiTutorialStepSystem->ElementHighlightRequested.Unsubscribe(_highlightSubscription);
        _uiTutorialStepSystem->ElementFadeRequested.Unsubscribe(_fadeSubscription);
    }
    _highlightSubscription = 0;
    _fadeSubscription = 0;
}

}  // namespace Dravik::Tutorials
