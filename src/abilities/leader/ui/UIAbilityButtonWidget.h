// The player's ability button: its indicator, the pulse and the "go" mark shown while the ability
// is ready, and AbilityClicked with the ability's kind when the ready button is tapped (listened to
// while the widget is enabled). Template fields: button, indicatorWidget, abilityWaveWidget,
// goWidget (node paths). Main thread only.
#pragma once

#include "app/types/ESkillType.h"
#include "platform/core/Event.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Abilities {
struct AbilityVisualData;
}

namespace brevok::Abilities::UI {

class UIAbilityGoWidget;
class UIAbilityIndicatorWidget;
class UIAbilityWaveWidget;

class UIAbilityButtonWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    // The kind a tap asks for, and the indicator's look (a white ring: the player's own).
    void SetupAbility(app::ESkillType skillType, const AbilityVisualData& visualData,
                      platform::Color frameColor);
    // The button takes taps only while ready; ready also shows the pulse and the "go" mark.
    void SetInteractable(bool isInteractable);

    [[nodiscard]] UIAbilityIndicatorWidget* Indicator() const { return _indicatorWidget.Get(); }
    [[nodiscard]] platform::Button* GetButton() const { return _button.Get(); }
    [[nodiscard]] UIAbilityWaveWidget* Wave() const { return _abilityWaveWidget.Get(); }
    [[nodiscard]] UIAbilityGoWidget* Go() const { return _goWidget.Get(); }
    [[nodiscard]] app::ESkillType ActiveSkillType() const { return _activeSkillType; }

    // The ready button was tapped; carries the ability's kind.
    platform::Event<app::ESkillType> AbilityClicked;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Ref<platform::Button> _button;
    platform::Ref<UIAbilityIndicatorWidget> _indicatorWidget;
    platform::Ref<UIAbilityWaveWidget> _abilityWaveWidget;
    platform::Ref<UIAbilityGoWidget> _goWidget;
    app::ESkillType _activeSkillType = app::ESkillType::NONE;
    platform::SubscriptionId _clicked = 0;
};

}  // namespace brevok::Abilities::UI
