/*
 * Fills a revealed card with a currency's icon and its formatted amount. Setup runs the base
 * card's setup first, then narrows the info to the currency kind and keeps its own copy, which
 * CardInfo answers from later. Construct has to supply the icon provider before Setup; without it
 * the icon is left alone while the amount is still written.
 */
#include "skins/boosters/screen/UICurrencyBoosterCard.h"

#include "battle/rewards/RewardEntityData.h"
#include "economy/currencies/CurrencyHelper.h"
#include "economy/rewards/ui/UICardAnimationController.h"
#include "economy/rewards/ui/RewardsIconsProvider.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "skins/boosters/BoosterSettings.h"

namespace brevok::Boosters {

void UICurrencyBoosterCard::Register(platform::ComponentRegistry& registry,
                                     platform::di::ComponentInjectors& injectors) {
    auto registration = injectors.Register<UICurrencyBoosterCard>(registry, "UICurrencyBoosterCard");
    RegisterFields(registration);
    registration.Field("rewardIconWidget", &UICurrencyBoosterCard::_rewardIconWidget)
        .Field("incomeAmountText", &UICurrencyBoosterCard::_incomeAmountText);
}

void UICurrencyBoosterCard::Construct(BoosterSettings& boosterSettings,
                                      project::Rewards::RewardsIconsProvider& icons) {
    UIBoosterCard::Construct(boosterSettings);
    _icons = &icons;
}

void UICurrencyBoosterCard::Setup(const BoosterCardInfo& info, BoosterAnimatorSpeedController& speedController) {
    UIBoosterCard::Setup(info, speedController);
    const auto* currency = dynamic_cast<const CurrencyBoosterCardInfo*>(&info);
    // Another kind of card drops the earlier copy, so a reused card does not report an old
    // currency. The icon and text are not touched on this path.
    if (currency == nullptr) {
        _cardInfo.reset();
        return;
    }
    // Copied by value because info is only borrowed for the call; CardInfo points into this copy,
    // so its pointer is good until the next Setup.
    _cardInfo = *currency;
    if (platform::Image* icon = _rewardIconWidget.Get(); icon != nullptr && _icons != nullptr) {
        icon->SetSpriteName(
            _icons->GetRewardIconSprite(project::Rewards::ERewardType::CURRENCY, currency->CurrencyId, currency->IncomeAmount));
    }
    if (platform::Text* text = _incomeAmountText.Get()) {
        text->SetText(Quenby::Currencies::CurrencyHelper::FormatPrice(currency->IncomeAmount));
    }
}

}  // namespace brevok::Boosters
