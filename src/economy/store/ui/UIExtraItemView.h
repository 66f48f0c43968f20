// One extra-items group inside a store group (or a mini shop source): the free button while the
// current item is free, the ad button (skip tokens taken in place of the ad) while it is not, the
// badge panels while the store counts a badge for it, and once everything of today is taken the
// inactive panels with a countdown to the next local midnight. It listens only between
// SetupBeforeShow and SetupBeforeHide. Fields: "groupId", "freeButton", "adButton" (the reward
// button), "activePanels", "inactivePanels", "inactiveTimerWidget" (a UILocalizedTimerWidget),
// "badgeNotifierPanels". Derived views register them through RegisterFields. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/info/IDateTimeProvider.h"
#include "app/types/ECostType.h"
#include "battle/rewards/RewardEntityData.h"
#include "economy/store/ExtraItemsService.h"
#include "economy/store/screen/StoreBadgesService.h"
#include "economy/store/ui/UILocalizedTimerWidget.h"
#include "menu/rewards/UIBaseGetRewardButtonWidget.h"
#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

namespace brevok::Store {

class UIExtraItemView : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(ExtraItemsService& extraItems, StoreBadgesService& badges,
                   Dravik::AppInfo::IDateTimeProvider& dateTime);

    [[nodiscard]] const std::string& GroupId() const { return _groupId; }
    // The service's answers for the group; false and NONE before injection.
    [[nodiscard]] bool IsAvailable() const;
    [[nodiscard]] app::ECostType CurrentCostType() const;

    void Setup(std::string groupId) { _groupId = std::move(groupId); }
    // Keeps the placement for claims, starts listening and refreshes.
    void SetupBeforeShow(const std::string& placement);
    // Stops listening.
    void SetupBeforeHide();

protected:
    template <class T>
    static void RegisterFields(platform::ComponentRegistration<T>& registration) {
        registration.Field("groupId", &UIExtraItemView::_groupId)
            .Field("freeButton", &UIExtraItemView::_freeButton)
            .Field("adButton", &UIExtraItemView::_adButton)
            .Field("activePanels", &UIExtraItemView::_activePanels)
            .Field("inactivePanels", &UIExtraItemView::_inactivePanels)
            .Field("inactiveTimerWidget", &UIExtraItemView::_inactiveTimerWidget)
            .Field("badgeNotifierPanels", &UIExtraItemView::_badgeNotifierPanels);
    }

    // The current item as a reward; empty before injection.
    [[nodiscard]] project::Rewards::RewardEntityData CurrentReward() const;

    virtual void OnSetupBeforeShow() {}
    virtual void OnSetupBeforeHide() {}
    virtual void OnAvailabilityUpdated(bool) {}
    virtual void OnRewardClaimed(const project::Rewards::RewardEntityData&) {}

    void OnDestroy() override { StopListening(); }

private:
    void Refresh();
    void Claim(app::ECostType costType, int cost);
    void StopListening();

    std::string _groupId;
    platform::Ref<platform::Button> _freeButton;
    platform::Ref<brevok::Menu::UIBaseGetRewardButtonWidget> _adButton;
    std::vector<platform::Ref<platform::GameObject>> _activePanels;
    std::vector<platform::Ref<platform::GameObject>> _inactivePanels;
    platform::Ref<UILocalizedTimerWidget> _inactiveTimerWidget;
    std::vector<platform::Ref<platform::GameObject>> _badgeNotifierPanels;
    ExtraItemsService* _extraItems = nullptr;
    StoreBadgesService* _badges = nullptr;
    Dravik::AppInfo::IDateTimeProvider* _dateTime = nullptr;
    std::string _placement;
    platform::SubscriptionId _freeClicked = 0;
    platform::SubscriptionId _adRewarded = 0;
    platform::SubscriptionId _groupChanged = 0;
};

}  // namespace brevok::Store
