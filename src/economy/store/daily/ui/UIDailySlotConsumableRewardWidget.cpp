/*
 * Fills the bonus view of one daily slot from a drawn reward and shows or hides it through the
 * alpha of its container. Show takes the icon from the icons provider, the amount from the reward
 * and the title from the bonuses service, both services being handed over by Construct. Each step
 * checks its own references, so a template that lacks one part still gets the others. The lock
 * look has its own canvas group and does not depend on the draw.
 */
#include "economy/store/daily/ui/UIDailySlotConsumableRewardWidget.h"

#include "abilities/bonuses/ui/UIBonusCardTitleWidget.h"
#include "economy/currencies/CurrencyHelper.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace brevok::Store {

void UIDailySlotConsumableRewardWidget::Register(platform::ComponentRegistry& registry,
                                                 platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIDailySlotConsumableRewardWidget>(registry, "UIDailySlotConsumableRewardWidget")
        .Field("container", &UIDailySlotConsumableRewardWidget::_containerCanvasGroup)
        .Field("icon", &UIDailySlotConsumableRewardWidget::_icon)
        .Field("amountText", &UIDailySlotConsumableRewardWidget::_amountText)
        .Field("titleWidget", &UIDailySlotConsumableRewardWidget::_titleWidget)
        .Field("lockedGroup", &UIDailySlotConsumableRewardWidget::_lockedCanvasGroup);
}

void UIDailySlotConsumableRewardWidget::Construct(Bonuses::BonusesService& bonuses,
                                                  project::Rewards::RewardsIconsProvider& icons) {
    _bonuses = &bonuses;
    _icons = &icons;
}

std::string UIDailySlotConsumableRewardWidget::FormatAmount(int amount) {
    return "x" + Quenby::Currencies::CurrencyHelper::FormatPrice(amount);
}

// Expects a reward whose RewardId names a bonus type; the slot item calls it for CONSUMABLE
// rewards, and calls Hide for the other kinds it supports.
void UIDailySlotConsumableRewardWidget::Show(const project::Rewards::RewardEntityData& reward) {
    if (platform::CanvasGroup* container = _containerCanvasGroup.Get()) {
        // Undoes the 0 alpha that an earlier Hide left when the slot held another kind of reward.
        container->SetAlpha(1.0f);
    }
    if (platform::Image* icon = _icon.Get(); icon != nullptr && _icons != nullptr) {
        icon->SetSpriteName(_icons->GetRewardIconSprite(reward));
    }
    if (platform::Text* amount = _amountText.Get()) {
        amount->SetText(FormatAmount(reward.RewardAmount));
    }
    // Only a starting value for the out parameter: it is not read unless TryParseExact returns
    // true.
    Bonuses::EBonusType type = Bonuses::EBonusType::EXTRA_BASE;
    Bonuses::UI::UIBonusCardTitleWidget* title = _titleWidget.Get();
    // An id that names no bonus type, or a type for which GetBonus returns null, skips Setup, so
    // the title keeps what it showed before.
    if (title != nullptr && _bonuses != nullptr && Bonuses::BonusTypeExtensions::TryParseExact(reward.RewardId, type)) {
        if (const Bonuses::IBonus* bonus = _bonuses->GetBonus(type)) {
            title->Setup(*bonus);
        }
    }
}

// Leaves the icon, amount and title as they were; the next Show writes them again.
void UIDailySlotConsumableRewardWidget::Hide() {
    if (platform::CanvasGroup* container = _containerCanvasGroup.Get()) {
        container->SetAlpha(0.0f);
    }
}

// Neither Show nor Hide touches this group, so the lock look stays through a new draw until this
// is called again.
void UIDailySlotConsumableRewardWidget::SetLockedState(bool locked) {
    if (platform::CanvasGroup* group = _lockedCanvasGroup.Get()) {
        group->SetAlpha(locked ? 1.0f : 0.0f);
    }
}

}  // namespace brevok::Store
