// The one way into the daily-operations popup: it checks the gate and today's missions, opens
// "UIDailyOperationsPopup" once at a time and reports how it was left (NAVIGATE when a mission was
// started, CANCEL when closed, NONE at once when it did not open). It also opens the rules (by
// themselves on every opening until the player has closed them once, then "daily_operation_first_open"
// is sent and "daily_operations.shown_info" saved as 1) and the modifier info popup. Main thread.
#pragma once

#include "app/types/EUIFlowExitReason.h"
#include "battle_rules/modifiers/EBattleModifierType.h"
#include <optional>

#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"
#include "platform/scene/Ref.h"

namespace Dravik::AppInfo {
class IDateTimeProvider;
}
namespace brevok::Menu {
class IGamePopupDiSpawnService;
}
namespace brevok::Gameplays::BattleModifiers {
struct ModifierVisualData;
}
namespace brevok::App::DailyOperations::Analytics {
class DailyOperationsGameplayAnalytics;
}
namespace brevok::App::DailyOperations::Configs {
class DailyOperationsAvailableStateProvider;
class DailyOperationsConfigProvider;
class DailyOperationsContentCheck;
}  // namespace brevok::App::DailyOperations::Configs
namespace brevok::App::DailyOperations::Data {
class DailyOperationsPrefsProvider;
}
namespace brevok::App::DailyOperations::Gameplay {
class DailyOperationsGameplayLauncher;
}

namespace brevok::App::DailyOperations {

class DailyOperationsGeneratorController;
class DailyOperationsRulesPopupProvider;
class ModifierInfoForDailyOperationsPopupProvider;
namespace UI {
class UIDailyOperationsPopup;
}

class DailyOperationsPopupController final {
public:
    using Inject = platform::di::Inject<
        Menu::IGamePopupDiSpawnService&, ModifierInfoForDailyOperationsPopupProvider&,
        DailyOperationsRulesPopupProvider&, Gameplay::DailyOperationsGameplayLauncher&,
        Configs::DailyOperationsConfigProvider&, DailyOperationsGeneratorController&,
        Configs::DailyOperationsAvailableStateProvider&, Data::DailyOperationsPrefsProvider&,
        Analytics::DailyOperationsGameplayAnalytics&, const Dravik::AppInfo::IDateTimeProvider&,
        Configs::DailyOperationsContentCheck&>;
    DailyOperationsPopupController(Menu::IGamePopupDiSpawnService& popupDiSpawnService,
                                   ModifierInfoForDailyOperationsPopupProvider& modifierInfoPopupProvider,
                                   DailyOperationsRulesPopupProvider& rulesPopupProvider,
                                   Gameplay::DailyOperationsGameplayLauncher& gameplayLauncher,
                                   Configs::DailyOperationsConfigProvider& configProvider,
                                   DailyOperationsGeneratorController& generatorController,
                                   Configs::DailyOperationsAvailableStateProvider& availableStateProvider,
                                   Data::DailyOperationsPrefsProvider& prefs,
                                   Analytics::DailyOperationsGameplayAnalytics& analytics,
                                   const Dravik::AppInfo::IDateTimeProvider& dateTime,
                                   Configs::DailyOperationsContentCheck& contentCheck);
    DailyOperationsPopupController(const DailyOperationsPopupController&) = delete;
    DailyOperationsPopupController& operator=(const DailyOperationsPopupController&) = delete;

    // NONE at once when the popup is open, the gate is closed or today has no missions (the
    // availability is updated in the last two cases); else NAVIGATE or CANCEL once it is left.
    platform::Task<app::EUIFlowExitReason> ShowDailyOperationsPopupAsync();
    // ShowDailyOperationsPopupAsync without waiting.
    void ShowDailyOperationsPopup();
    // Shows the rules; ends when they start closing.
    platform::Task<void> ShowRulesAsync();
    void ShowRulesPopup();
    // The rules, when they were never closed before; then the first-open event and the saved flag.
    platform::Task<void> TryShowRulesForFirstOpenAsync();
    // The modifier info popup for the type (its look must exist, else std::logic_error).
    void ShowModifierInfoPopup(Gameplays::BattleModifiers::EBattleModifierType modifierType);
    void ShowModifierInfoPopup(const Gameplays::BattleModifiers::ModifierVisualData& visualData);

    [[nodiscard]] bool IsPopupOpen() const { return _dailyOperationsPopup != nullptr; }

private:
    void OnOperationPlayClicked(int missionNumber);
    void OnPopupHidden();
    void Unsubscribe();

    Menu::IGamePopupDiSpawnService& _popupDiSpawnService;
    ModifierInfoForDailyOperationsPopupProvider& _modifierInfoPopupProvider;
    DailyOperationsRulesPopupProvider& _dailyOperationsRulesPopupProvider;
    Gameplay::DailyOperationsGameplayLauncher& _gameplayLauncher;
    Configs::DailyOperationsConfigProvider& _configProvider;
    DailyOperationsGeneratorController& _generatorController;
    Configs::DailyOperationsAvailableStateProvider& _availableStateProvider;
    Data::DailyOperationsPrefsProvider& _prefs;
    Analytics::DailyOperationsGameplayAnalytics& _analytics;
    const Dravik::AppInfo::IDateTimeProvider& _dateTime;
    Configs::DailyOperationsContentCheck& _contentCheck;

    UI::UIDailyOperationsPopup* _dailyOperationsPopup = nullptr;
    std::optional<platform::TaskCompletionSource<app::EUIFlowExitReason>> _showCompletionSource;
    platform::SubscriptionId _playClicked = 0;
    platform::SubscriptionId _hidden = 0;
};

}  // namespace brevok::App::DailyOperations
