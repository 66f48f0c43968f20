// The main menu's entry to daily operations: the button that opens the popup, the panels of the
// open and the locked look (the locked tooltips carry "VALUE" = the unlock level; with the mode
// switched off neither look shows) and the badge shown while today has an unfinished mission.
// Each works once both injected and enabled. Fields: UIOpenDailyOperationsButton: button;
// UIDailyOperationsAvailableChecker: availablePanels, unavailablePanels, unavailableTooltipParams;
// UIDailyOperationsUncompletedBadgeChecker: badgeContainer.
#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform
namespace Dravik::Tooltips {
class UITooltipParams;
}
namespace brevok::App::DailyOperations {
class DailyOperationsPopupController;
class DailyOperationsStateQueryService;
}  // namespace brevok::App::DailyOperations
namespace brevok::App::DailyOperations::Configs {
class DailyOperationsAvailableStateProvider;
class DailyOperationsConfigProvider;
}  // namespace brevok::App::DailyOperations::Configs
namespace brevok::App::DailyOperations::Data {
class DailyOperationsCurrentRuntimeDataController;
}

namespace brevok::App::DailyOperations::UI {

class UIOpenDailyOperationsButton final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(DailyOperationsPopupController& popupController);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void EnableWork();
    void DisableWork();

    platform::Ref<platform::Button> _button;
    DailyOperationsPopupController* _popupController = nullptr;
    bool _isInjected = false;
    bool _isEnabled = false;
    platform::SubscriptionId _clicked = 0;
};

class UIDailyOperationsAvailableChecker final : public platform::Component {
public:
    struct LocalizationKeys {
        static constexpr const char* VALUE = "VALUE";
    };

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Configs::DailyOperationsAvailableStateProvider& availableStateProvider,
                   const Configs::DailyOperationsConfigProvider& configProvider);

    void UpdateState();
    void SetAvailableState(bool available);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void EnableWork();
    void DisableWork();

    std::vector<platform::Ref<platform::GameObject>> _availablePanels;
    std::vector<platform::Ref<platform::GameObject>> _unavailablePanels;
    std::vector<platform::Ref<Dravik::Tooltips::UITooltipParams>> _unavailableTooltipParams;
    Configs::DailyOperationsAvailableStateProvider* _availableStateProvider = nullptr;
    const Configs::DailyOperationsConfigProvider* _configProvider = nullptr;
    bool _isInjected = false;
    bool _isEnabled = false;
    platform::SubscriptionId _changed = 0;
};

class UIDailyOperationsUncompletedBadgeChecker final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Configs::DailyOperationsAvailableStateProvider& availableStateProvider,
                   Data::DailyOperationsCurrentRuntimeDataController& runtimeDataController,
                   DailyOperationsStateQueryService& stateQueryService);

    void UpdateState();
    // Read only while the mode is available.
    [[nodiscard]] bool HasUncompletedMissions();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void EnableWork();
    void DisableWork();

    platform::Ref<platform::GameObject> _badgeContainer;
    Configs::DailyOperationsAvailableStateProvider* _availableStateProvider = nullptr;
    Data::DailyOperationsCurrentRuntimeDataController* _runtimeDataController = nullptr;
    DailyOperationsStateQueryService* _stateQueryService = nullptr;
    bool _isInjected = false;
    bool _isEnabled = false;
    platform::SubscriptionId _availableChanged = 0;
    platform::SubscriptionId _dataUpdated = 0;
};

}  // namespace brevok::App::DailyOperations::UI
