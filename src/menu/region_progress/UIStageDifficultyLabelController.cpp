/*
 * Switches difficulty labels on and off to match the data provider's difficulty. Once the
 * controller is both injected and enabled, in either order, it subscribes to changes and applies
 * the present value; each later change runs the same update over the listed nodes. Disabling ends
 * the subscription.
 */
#include "menu/region_progress/UIStageDifficultyLabelController.h"

#include "battle/levels/StageDifficultyDataProvider.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace brevok::UIKit {

void UIDifficultyLabelWidget::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIDifficultyLabelWidget>("UIDifficultyLabelWidget")
        .Field("difficulty", &UIDifficultyLabelWidget::_difficulty);
}

void UIDifficultyLabelWidget::SetActive(bool isActive) {
    GetGameObject().SetActive(isActive);
}

void UIStageDifficultyLabelController::Register(platform::ComponentRegistry& registry,
                                                platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIStageDifficultyLabelController>(registry, "UIStageDifficultyLabelController")
        .Field("difficultyLabelWidgets", &UIStageDifficultyLabelController::_difficultyLabelWidgets);
}

void UIStageDifficultyLabelController::Construct(
    Gameplays::StageDifficultyDataProvider& stageDifficultyDataProvider) {
    // The provider is stored before OnInjectedEnable, which dereferences it.
    _stageDifficultyDataProvider = &stageDifficultyDataProvider;
    _isInjected = true;
    if (_isEnabled) {
        OnInjectedEnable();
    }
}

void UIStageDifficultyLabelController::OnEnable() {
    _isEnabled = true;
    if (_isInjected) {
        OnInjectedEnable();
    }
}

void UIStageDifficultyLabelController::OnDisable() {
    _isEnabled = false;
    if (_isInjected) {
        _stageDifficultyDataProvider->DifficultyTypeChanged.Unsubscribe(_changed);
        _changed = 0;
    }
}

void UIStageDifficultyLabelController::OnInjectedEnable() {
    // Drops the subscription held so far, so that a second pass does not leave two handlers; on
    // the first pass the id is still 0.
    _stageDifficultyDataProvider->DifficultyTypeChanged.Unsubscribe(_changed);
    // The handler captures this, so OnDisable must unsubscribe it.
    _changed = _stageDifficultyDataProvider->DifficultyTypeChanged.Subscribe(
        [this](Gameplays::EStageDifficulty difficulty) { OnDifficultyTypeChanged(difficulty); });
    // The event only reports changes, so the present value is applied by hand.
    OnDifficultyTypeChanged(_stageDifficultyDataProvider->Difficulty());
}

void UIStageDifficultyLabelController::OnDifficultyTypeChanged(Gameplays::EStageDifficulty difficulty) {
    for (const std::string& path : _difficultyLabelWidgets) {
        // Paths are resolved on each update; one without a node or label component is skipped.
        // With HARD current, a HARD label turns active and a NORMAL one inactive.
        platform::GameObject* node = GetGameObject().Find(path);
        if (auto* widget = node != nullptr ? node->GetComponent<UIDifficultyLabelWidget>() : nullptr) {
            widget->SetActive(widget->Difficulty() == difficulty);
        }
    }
}

}  // namespace brevok::UIKit
