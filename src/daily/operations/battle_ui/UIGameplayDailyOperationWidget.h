// The battle HUD's line with the current objective's target text. Enabled once injected, it shows the
// translation of the objective's target term (the text component is switched off under NONE);
// disabled, it empties the text. Template field: _objectiveMonoTargetText (the Text). Main thread.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class Text;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Gameplays {
class CombatObjectivesService;
class CombatObjectivesVisualConfig;
}  // namespace brevok::Gameplays
namespace brevok::Gameplays::BattleModifiers {
class BattleModifierService;
class BattleModifiersVisualConfig;
}  // namespace brevok::Gameplays::BattleModifiers

namespace brevok::App::DailyOperations::UI {

class UIGameplayDailyOperationWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    // Keeps only the two objective services; the modifier ones are part of the HUD's common set.
    void Construct(Gameplays::BattleModifiers::BattleModifierService& battleModifierService,
                   Gameplays::CombatObjectivesService& combatObjectivesService,
                   const Gameplays::BattleModifiers::BattleModifiersVisualConfig& battleModifiersVisualConfig,
                   const Gameplays::CombatObjectivesVisualConfig& combatObjectivesVisualConfig);

    // Writes the current objective's target text, or switches the text off under NONE. A type
    // without visual data throws the visual config's error.
    void RefreshObjectiveData();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Ref<platform::Text> _objectiveMonoTargetText;
    Gameplays::CombatObjectivesService* _combatObjectivesService = nullptr;
    const Gameplays::CombatObjectivesVisualConfig* _combatObjectivesVisualConfig = nullptr;
    bool _isInjected = false;
    bool _isEnabled = false;
};

}  // namespace brevok::App::DailyOperations::UI
