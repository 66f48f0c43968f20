// The HUD's countdown row of the battle modifier: follows the modifier timer while enabled and
// injected, and shows only an active, counting-down snapshot of a modifier (not NONE) whose timer
// visual is enabled. Hidden, it leaves the layout. Template fields: _timerWidget (the row),
// _layoutElement. Main thread.
#pragma once

#include "daily/operations/battle_ui/UIBaseTimerDailyOperationWidget.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class LayoutElement;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Gameplays {
struct ObjectiveTimerVisualData;
}
namespace brevok::Gameplays::BattleModifiers {
class BattleModifierTimerService;
class BattleModifiersVisualConfig;
struct BattleModifierTimerSnapshot;
}  // namespace brevok::Gameplays::BattleModifiers

namespace brevok::App::DailyOperations::UI {

class UITimerDailyOperationWidget;

class UIBattleModifierTimerDailyOperationWidget final : public UIBaseTimerDailyOperationWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(Gameplays::BattleModifiers::BattleModifierTimerService& battleModifierTimerService,
                   const Gameplays::BattleModifiers::BattleModifiersVisualConfig& battleModifiersVisualConfig);

    // Shows or hides the row as the snapshot says. A type without visual data throws the visual
    // config's error.
    void ApplyBattleModifierTimerSnapshot(const Gameplays::BattleModifiers::BattleModifierTimerSnapshot& snapshot);
    // Brings the row into the layout with the visual's title and remainingSeconds to go.
    void ApplyShow(const Gameplays::ObjectiveTimerVisualData& visual, double remainingSeconds);
    // Takes the row out of the layout and hides it.
    void ApplyHide();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Ref<UITimerDailyOperationWidget> _timerWidget;
    platform::Ref<platform::LayoutElement> _layoutElement;
    Gameplays::BattleModifiers::BattleModifierTimerService* _battleModifierTimerService = nullptr;
    const Gameplays::BattleModifiers::BattleModifiersVisualConfig* _battleModifiersVisualConfig = nullptr;
    platform::SubscriptionId _changed = 0;
    bool _isInjected = false;
    bool _isEnabled = false;
};

}  // namespace brevok::App::DailyOperations::UI
