// The battle HUD's block with the current battle modifier: shown with the modifier's visual data each
// time it is enabled once injected, hidden when the battle has none. Disabling changes nothing.
// Template field: _modifierInfoWidget (the node holding the UIModifierInfoWidget). Main thread only.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Gameplays::BattleModifiers {
class BattleModifierService;
class BattleModifiersVisualConfig;
}  // namespace brevok::Gameplays::BattleModifiers

namespace brevok::App::DailyOperations::UI {

class UIModifierInfoWidget;

class UICurrentModifierInfoWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(const Gameplays::BattleModifiers::BattleModifiersVisualConfig& modifiersVisualConfig,
                   Gameplays::BattleModifiers::BattleModifierService& modifierService);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    platform::Ref<UIModifierInfoWidget> _modifierInfoWidget;
    const Gameplays::BattleModifiers::BattleModifiersVisualConfig* _modifiersVisualConfig = nullptr;
    Gameplays::BattleModifiers::BattleModifierService* _modifierService = nullptr;
    bool _isInjected = false;
    bool _inEnabled = false;
};

}  // namespace brevok::App::DailyOperations::UI
