// The base of the buttons that offer a reward: a press ends in one way of paying (for free, with
// one skip currency or with a rewarded ad) and the button reports the outcome through its events;
// the feature that owns the button grants on RewardRequested. The owner may block presses or lock
// the shown state; the button shows its "active" or "inactive" children by its state. Parts:
// "active", "inactive" (optional objects), "ad" (optional canvas group of the paid visuals); the
// press comes from the Button on the same object. Fields "clickVibration", "rewardVibration".
#pragma once

#include <memory>

#include "app/types/ECostType.h"
#include "menu/rewards/AdPlacementWidgetData.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class CanvasGroup;
class GameObject;
}  // namespace platform

namespace Dravik::Vibrations {
class VibrationsController;
}

namespace brevok::Menu {

class UIBaseGetRewardButtonWidget : public platform::Component {
public:
    [[nodiscard]] virtual bool IsActive() const { return _isActive; }
    void UpdateData(AdPlacementWidgetData data) { WidgetData = std::move(data); }
    [[nodiscard]] const AdPlacementWidgetData& GetWidgetData() const { return WidgetData; }
    void UpdateState() { InternalUpdateState(); }
    // While locked, ChangeState changes nothing.
    void ChangeLockState(bool isLocked) { _isInternalChangeStateLocked = isLocked; }
    // While blocked, presses are ignored (no event, no vibration).
    void ChangeClickBlockState(bool isBlocked) { _isClickBlocked = isBlocked; }
    [[nodiscard]] bool IsLocked() const { return _isInternalChangeStateLocked; }
    [[nodiscard]] bool IsClickBlocked() const { return _isClickBlocked; }
    void ChangeState(bool isActive);
    // The press, as the button's click delivers it.
    void Press();

    // The reward was paid for: the owner grants it now.
    platform::Event<app::ECostType, int> RewardRequested;
    // A press started a payment.
    platform::Event<> RewardPreparationStarted;
    // The payment ended, true on success.
    platform::Event<bool> RewardIssued;

    AdPlacementWidgetData WidgetData;

protected:
    void ConstructBase(Dravik::Vibrations::VibrationsController& vibrations);
    void OnDestroy() override;
    virtual void OnButtonClickedInternal() = 0;
    virtual void InternalUpdateState() = 0;

    void InvokeRewardRequestedEvent(app::ECostType costType, int cost) {
        RewardRequested.Invoke(costType, cost);
    }
    void InvokeRewardPreparationStartedEvent();
    void InvokeRewardIssuedEvent(bool result);
    void SetAdButtonActive(bool isActive);
    static void SetCanvasGroupsActive(platform::CanvasGroup* group, bool isActive);

    int _clickVibration = 0;
    int _rewardVibration = 0;
    Dravik::Vibrations::VibrationsController* _vibrationsController = nullptr;
    platform::Ref<platform::GameObject> _activeElements;
    platform::Ref<platform::GameObject> _inactiveElements;
    platform::Ref<platform::CanvasGroup> _adButtonContainers;
    platform::Ref<platform::Button> _adButton;
    // Cleared when the button is destroyed, so a late ad result leaves its visuals alone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _isActive = false;
    bool _isClickBlocked = false;
    bool _isInternalChangeStateLocked = false;

private:
    platform::SubscriptionId _clicked = 0;
};

}  // namespace brevok::Menu
