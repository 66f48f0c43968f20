// A daily slot's bonus reward: the bonus's icon, its title with its impact and the amount as
// "x1,234". Fields: "container" (CanvasGroup shown while the slot holds a bonus), "icon" (Image),
// "amountText" (Text), "titleWidget" (UIBonusCardTitleWidget), "lockedGroup" (CanvasGroup shown
// while locked); any may be missing. Main thread only.
#pragma once

#include "abilities/bonuses/BonusesService.h"
#include "economy/rewards/ui/RewardsIconsProvider.h"
#include "economy/store/daily/ui/BaseUIDailySlotRewardWidget.h"
#include "platform/scene/Ref.h"

namespace platform {
class CanvasGroup;
class ComponentRegistry;
class Image;
class Text;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Bonuses::UI {
class UIBonusCardTitleWidget;
}

namespace brevok::Store {

class UIDailySlotConsumableRewardWidget final : public BaseUIDailySlotRewardWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Bonuses::BonusesService& bonuses, project::Rewards::RewardsIconsProvider& icons);

    void Show(const project::Rewards::RewardEntityData& reward) override;
    void Hide() override;
    void SetLockedState(bool locked) override;

    // "x" and the amount with its thousands grouped.
    [[nodiscard]] static std::string FormatAmount(int amount);

private:
    platform::Ref<platform::CanvasGroup> _containerCanvasGroup;
    platform::Ref<platform::Image> _icon;
    platform::Ref<platform::Text> _amountText;
    platform::Ref<Bonuses::UI::UIBonusCardTitleWidget> _titleWidget;
    platform::Ref<platform::CanvasGroup> _lockedCanvasGroup;
    Bonuses::BonusesService* _bonuses = nullptr;
    project::Rewards::RewardsIconsProvider* _icons = nullptr;
};

}  // namespace brevok::Store
