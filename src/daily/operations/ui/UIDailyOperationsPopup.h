// The daily-operations popup ("UIDailyOperationsPopup"): the time left in the day, the day's
// modifier panel, the mission list and the rules button. When the day runs out while it is open,
// the locked cover is laid over the list. It raises OperationPlayClicked for a mission's play and
// Hidden once it has hidden (or was destroyed before). Fields: modifierTimerWidget,
// operationsListController, openRulesButton, lockedContainer; the Popup is on the same object.
#pragma once

#include "app/time/DateTime.h"
#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class CanvasGroup;
class GameObject;
class Popup;
}  // namespace platform
namespace brevok::Store {
class UILocalizedTimerWidget;
}
namespace Dravik::AppInfo {
class IDateTimeProvider;
}

namespace brevok::App::DailyOperations {
class DailyOperationsPopupController;
class DailyOperationsStateQueryService;
}  // namespace brevok::App::DailyOperations

namespace brevok::App::DailyOperations::UI {

class UIDailyOperationsOperationsListController;

// The countdown to the end of the held day, then the expired look. Fields: canvasGroup,
// timerCanvasGroup, timerWidget, expiredCanvasGroup.
class UIModifierTimerWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(DailyOperationsStateQueryService& stateQueryService,
                   const Dravik::AppInfo::IDateTimeProvider& dateTime);

    // Counts down to the held day's end; expired at once when it is already past.
    void SetupBeforeShow();
    void SetupBeforeHide();
    void SetVisible(bool visible);
    [[nodiscard]] bool IsExpired() const { return _isExpired; }

    // Raised once per showing, when the day has ended.
    platform::Event<> TimerExpired;

protected:
    void Update() override;

private:
    void SetExpired(bool expired);
    void CheckExpiry();

    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::CanvasGroup> _timerCanvasGroup;
    platform::Ref<Store::UILocalizedTimerWidget> _timerWidget;
    platform::Ref<platform::CanvasGroup> _expiredCanvasGroup;
    DailyOperationsStateQueryService* _stateQueryService = nullptr;
    const Dravik::AppInfo::IDateTimeProvider* _dateTime = nullptr;
    app::DateTime _dayEndTime;
    bool _isExpired = false;
    bool _isSetupDone = false;
};

class UIDailyOperationsPopup final : public platform::Component {
public:
    static constexpr const char* POPUP_NAME = "UIDailyOperationsPopup";
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(DailyOperationsPopupController& controller);

    void Show();
    void Hide();
    void SetLockedState(bool locked);

    [[nodiscard]] UIDailyOperationsOperationsListController* OperationsList() const {
        return _operationsListController.Get();
    }

    platform::Event<int> OperationPlayClicked;
    platform::Event<> Hidden;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnShowStarted();
    void OnHideFinished();

    platform::Ref<platform::Popup> _uiPopup;
    platform::Ref<UIModifierTimerWidget> _modifierTimerWidget;
    platform::Ref<UIDailyOperationsOperationsListController> _operationsListController;
    platform::Ref<platform::Button> _openRulesButton;
    platform::Ref<platform::GameObject> _lockedContainer;
    DailyOperationsPopupController* _dailyOperationsPopupController = nullptr;
    bool _hiddenRaised = true;
    platform::SubscriptionId _showStarted = 0;
    platform::SubscriptionId _hideFinished = 0;
    platform::SubscriptionId _listPlay = 0;
    platform::SubscriptionId _rulesClicked = 0;
    platform::SubscriptionId _timerExpired = 0;
};

}  // namespace brevok::App::DailyOperations::UI
