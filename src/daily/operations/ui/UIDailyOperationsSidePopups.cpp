/*
 * Opens two secondary popups. The rules popup hands its caller a task that ends when closing
 * starts or the component is destroyed, while the modifier popup fills its widget and opens
 * without reporting back.
 */
#include "daily/operations/ui/UIDailyOperationsSidePopups.h"

#include "battle_rules/modifiers/BattleModifiersVisualConfig.h"
#include "daily/operations/ui/UIModifierInfoWidget.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Popup.h"

namespace brevok::App::DailyOperations::UI {

void UIDailyOperationsRulesPopup::Register(platform::ComponentRegistry& registry,
                                           platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIDailyOperationsRulesPopup>(registry, POPUP_NAME);
}

void UIDailyOperationsRulesPopup::Awake() {
    _uiPopup = platform::Ref<platform::Popup>(GetGameObject().GetComponent<platform::Popup>());
    if (platform::Popup* popup = _uiPopup.Get()) {
        // The source stays in place after it has completed, so a later hide or OnDestroy may reach
        // it again; the Try form lets that pass, and its result is ignored.
        _hideStarted = popup->HideStarted.Subscribe([this] {
            if (_showCompletionSource) {
                (void)_showCompletionSource->TrySetResult();
            }
        });
    }
}

void UIDailyOperationsRulesPopup::OnDestroy() {
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->HideStarted.Unsubscribe(_hideStarted);
    }
    // Gone before closing counts as closed, so nobody waits on it.
    if (_showCompletionSource) {
        (void)_showCompletionSource->TrySetResult();
    }
}

// If a first caller is still waiting when a second one calls, the first task is cancelled and only
// the second completes on closing.
platform::Task<void> UIDailyOperationsRulesPopup::Show() {
    if (_showCompletionSource) {
        (void)_showCompletionSource->TrySetCanceled();
    }
    // A completion source can finish only once, so each showing gets a new one. It is in place
    // before the popup opens, so even a hide raised during Show completes the returned task.
    _showCompletionSource.emplace();
    platform::Task<void> closed = _showCompletionSource->Task();
    GetGameObject().SetActive(true);
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->Show();
    }
    return closed;
}

// The waiting task is completed by the HideStarted handler, not here.
void UIDailyOperationsRulesPopup::Hide() {
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->Hide();
    }
}

void UIModifierInfoForDailyOperationsPopup::Register(platform::ComponentRegistry& registry,
                                                     platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIModifierInfoForDailyOperationsPopup>(registry, POPUP_NAME)
        .Field("modifierInfoWidget", &UIModifierInfoForDailyOperationsPopup::_modifierInfoWidget);
}

void UIModifierInfoForDailyOperationsPopup::Show(const Gameplays::BattleModifiers::ModifierVisualData& visualData) {
    // Filled before activation so that the popup does not open with the previous modifier.
    SetData(visualData);
    GetGameObject().SetActive(true);
    if (auto* popup = GetGameObject().GetComponent<platform::Popup>()) {
        popup->Show();
    }
}

// Can also be called alone to change the content without reopening the popup.
void UIModifierInfoForDailyOperationsPopup::SetData(const Gameplays::BattleModifiers::ModifierVisualData& visualData) {
    if (UIModifierInfoWidget* widget = _modifierInfoWidget.Get()) {
        widget->Show(visualData);
    }
}

}  // namespace brevok::App::DailyOperations::UI
