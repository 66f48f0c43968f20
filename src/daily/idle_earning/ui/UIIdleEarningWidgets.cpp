/*
 * Small views that write a given state into references set by the template and do nothing where a
 * reference is empty. The rate list is the one with a selection step: it hides all its items, then
 * shows those whose id matches a reward row for the current level. Its numbers come from
 * GetRateValue and are formatted by the item itself.
 */
#include "daily/idle_earning/ui/UIIdleEarningWidgets.h"

#include <fmt/format.h>

#include "battle/progress/ILevelProvider.h"
#include "daily/idle_earning/IdleEarningRewardsService.h"
#include "economy/currencies/CurrencyHelper.h"
#include "economy/rewards/RewardSeams.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace brevok::IdleEarning {

void UIIdleEarningNotifierWidget::Register(platform::ComponentRegistry& registry,
                                           platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIIdleEarningNotifierWidget>(registry, "UIIdleEarningNotifierWidget")
        .Field("icon", &UIIdleEarningNotifierWidget::_icon);
}

// Switches the icon object, not the widget's own object, so the widget stays active and can be
// updated again.
void UIIdleEarningNotifierWidget::UpdateContent(bool isActive) {
    if (platform::GameObject* icon = _icon.Get()) {
        icon->SetActive(isActive);
    }
}

void UIIdleEarningRateItem::Register(platform::ComponentRegistry& registry,
                                     platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIIdleEarningRateItem>(registry, "UIIdleEarningRateItem")
        .Field("rewardType", &UIIdleEarningRateItem::_rewardType)
        .Field("id", &UIIdleEarningRateItem::_id)
        .Field("rateText", &UIIdleEarningRateItem::_rateText);
}

void UIIdleEarningRateItem::SetRateText(float rate) {
    if (platform::Text* text = _rateText.Get()) {
        text->SetText(Quenby::Currencies::CurrencyHelper::FormatPriceWithK(rate));
    }
}

void IdleEarningRateItemsWidget::Register(platform::ComponentRegistry& registry,
                                          platform::di::ComponentInjectors& injectors) {
    injectors.Register<IdleEarningRateItemsWidget>(registry, "IdleEarningRateItemsWidget")
        .Field("items", &IdleEarningRateItemsWidget::_items);
}

// The three services are kept as plain pointers and not owned, so they must outlive the widget.
void IdleEarningRateItemsWidget::Construct(IdleEarningRewardsService& rewards,
                                           const project::Rewards::ILevelRewardCalculator& rates,
                                           const Gameplays::ILevelProvider& level) {
    _rewards = &rewards;
    _rates = &rates;
    _level = &level;
}

// Starts from an all-hidden list, so an item whose currency is missing from the new level's rows
// does not keep showing an old rate. The items themselves are fixed by the template; a row without
// a matching item is not shown.
void IdleEarningRateItemsWidget::UpdateContent() {
    DisableItems();
    if (_rewards == nullptr) {
        return;
    }
    const std::vector<IdleEarningRewardData>& rows = _rewards->GetRewardsForCurrentLevel();
    for (auto& ref : _items) {
        UIIdleEarningRateItem* item = ref.Get();
        if (item == nullptr) {
            continue;
        }
        for (const IdleEarningRewardData& row : rows) {
            // The first row with the item's id and ShowRate set wins and ends the search. A row
            // with the same id but without ShowRate is passed over, and a later one can still
            // match.
            if (row.Id == item->Id() && row.ShowRate) {
                item->SetRateText(GetRateValue(row));
                item->GetGameObject().SetActive(true);
                break;
            }
        }
    }
}

float IdleEarningRateItemsWidget::GetRateValue(const IdleEarningRewardData& row) const {
    // Only a currency by level needs the calculator, which gets the row's Rate as the factor for
    // the current absolute level. Before Construct, such a row falls through to its plain Rate, as
    // other types do.
    if (row.RewardType == project::Rewards::ERewardType::CURRENCY_BY_LEVEL && _rates != nullptr &&
        _level != nullptr) {
        return static_cast<float>(_rates->GetRewardWithFactor(row.Id, _level->AbsoluteLevelNum(), row.Rate));
    }
    return row.Rate;
}

void IdleEarningRateItemsWidget::DisableItems() {
    for (auto& ref : _items) {
        if (UIIdleEarningRateItem* item = ref.Get()) {
            item->GetGameObject().SetActive(false);
        }
    }
}

void UIMaxIdleTimeWidget::Register(platform::ComponentRegistry& registry,
                                   platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIMaxIdleTimeWidget>(registry, "UIMaxIdleTimeWidget")
        .Field("text", &UIMaxIdleTimeWidget::_text);
}

void UIMaxIdleTimeWidget::UpdateMaxIdleTime(int maxIdleMinutes) {
    if (platform::Text* text = _text.Get()) {
        // Integer division drops the part hour: 720 minutes give "12", and so do 750.
        text->SetParameter("HOURS", fmt::format("{}", maxIdleMinutes / 60));
    }
}

}  // namespace brevok::IdleEarning
