/*
 * Passes the tutorial's step calls on to two child widgets, the teacher and the hand, and shows or
 * hides the popup around them. It keeps no step state of its own: both widgets get the same step
 * data and hold what they need. Each part is reached through a reference checked at every call, so
 * a template without one of them still runs the rest.
 */
#include "battle/tutorials/UILevelTutorialPopup.h"

#include "battle/tutorials/UILevelTutorialArrowItem.h"
#include "battle/tutorials/UILevelTutorialHandWidget.h"
#include "battle/tutorials/UILevelTutorialTeacherWidget.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/Popup.h"

namespace brevok::Gameplays {

void UILevelTutorialPopup::Register(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors) {
    injectors.Register<UILevelTutorialPopup>(registry, "UILevelTutorialPopup");
}

void UILevelTutorialPopup::Awake() {
    FindParts();
}

void UILevelTutorialPopup::FindParts() {
    // The popup reference alone marks the search as done, so calling this from both Awake and
    // Activate costs one search when the popup is present.
    if (_uiPopup.IsAlive()) {
        return;
    }
    platform::GameObject& root = GetGameObject();
    _uiPopup = platform::Ref<platform::Popup>(root.GetComponent<platform::Popup>());
    _teacherWidget = platform::Ref<UILevelTutorialTeacherWidget>(
        platform::FindPart<UILevelTutorialTeacherWidget>(root, "teacher"));
    _handWidget =
        platform::Ref<UILevelTutorialHandWidget>(platform::FindPart<UILevelTutorialHandWidget>(root, "hand"));
}

// Each enabling starts with both widgets hidden, until a step brings them up.
void UILevelTutorialPopup::OnEnable() {
    if (auto* teacher = _teacherWidget.Get()) {
        teacher->Hide();
    }
    if (auto* hand = _handWidget.Get()) {
        hand->Hide();
    }
}

// Ends what the widgets have running, such as typing and the hand's subscriptions, also when the
// popup is switched off without Finish.
void UILevelTutorialPopup::OnDisable() {
    if (auto* teacher = _teacherWidget.Get()) {
        teacher->Finish(false);
    }
    if (auto* hand = _handWidget.Get()) {
        hand->Finish(false);
    }
}

void UILevelTutorialPopup::Activate() {
    // Spawned hidden (inactive), the popup may not have woken yet.
    FindParts();
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->Show();
    }
    if (auto* teacher = _teacherWidget.Get()) {
        teacher->Activate();
    }
}

void UILevelTutorialPopup::ActivateStep(const LevelTutorialStepData& step) {
    if (auto* teacher = _teacherWidget.Get()) {
        teacher->ActivateStep(step);
    }
    if (auto* hand = _handWidget.Get()) {
        hand->ActivateStep(step);
    }
}

void UILevelTutorialPopup::FinishStep(const LevelTutorialStepData& step, bool hideTeacher) {
    if (auto* teacher = _teacherWidget.Get()) {
        teacher->FinishStep(step, hideTeacher);
    }
    // The hand stops with each step; hideTeacher concerns the teacher alone, who can stay up
    // between steps.
    if (auto* hand = _handWidget.Get()) {
        hand->FinishStep(step);
    }
}

// Only the hand pauses; the teacher keeps typing and animating.
void UILevelTutorialPopup::PauseStep() {
    if (auto* hand = _handWidget.Get()) {
        hand->PauseStep();
    }
}

void UILevelTutorialPopup::ResumeStep() {
    if (auto* hand = _handWidget.Get()) {
        hand->ResumeStep();
    }
}

void UILevelTutorialPopup::Finish(bool animated) {
    if (auto* teacher = _teacherWidget.Get()) {
        teacher->Finish(animated);
    }
    if (auto* hand = _handWidget.Get()) {
        hand->Finish(animated);
    }
    if (platform::Popup* popup = _uiPopup.Get()) {
        // The popup's flag has the opposite sense to this one, so an animated finish passes false.
        popup->Hide(!animated);
    }
}

void RegisterLevelTutorialComponents(platform::ComponentRegistry& registry,
                                     platform::di::ComponentInjectors& injectors) {
    UILevelTutorialPopup::Register(registry, injectors);
    UILevelTutorialTeacherWidget::Register(registry, injectors);
    UILevelTutorialHandWidget::Register(registry, injectors);
    // Arrow items are registered without the injectors, unlike the three components above.
    UILevelTutorialArrowItem::Register(registry);
}

}  // namespace brevok::Gameplays
