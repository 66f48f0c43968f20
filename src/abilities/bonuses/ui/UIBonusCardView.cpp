/*
 * Binds one card's template parts to an IBonus. Awake resolves the kind and hooks the card's own
 * button, Initialize stores the bonus and hooks the reward button, and both click paths end in
 * Clicked, which carries the card and a cost type. The card grants and spends nothing itself: it
 * reads the bonus and leaves the rest to whoever listens. UpdateView and SetSelectState both write
 * the ads and amount panels, so the later call decides what is seen.
 */
#include "abilities/bonuses/ui/UIBonusCardView.h"

#include <string>

#include "abilities/bonuses/IBonus.h"
#include "abilities/bonuses/ui/UIBonusCardTitleWidget.h"
#include "menu/rewards/UICommonGetRewardByAdWithSkipitsButtonWidget.h"
#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace brevok::Bonuses::UI {

void UIBonusCardView::Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors) {
    using Self = UIBonusCardView;
    injectors.Register<Self>(registry, "UIBonusCardView")
        .Field("bonusType", &Self::_bonusTypeName)
        .Field("titleWidget", &Self::_titleWidget)
        .Field("amountPanel", &Self::_amountPanel)
        .Field("amountText", &Self::_amountText)
        .Field("adsPanel", &Self::_adsPanel)
        .Field("selectedPanel", &Self::_selectedPanel)
        .Field("unavailablePanel", &Self::_unavailablePanel)
        .Field("cardButton", &Self::_cardButton)
        .Field("adsBuyButton", &Self::_adsBuyButton)
        .Field("unlockAtText", &Self::_unlockAtText);
}

UIBonusCardView::UIBonusCardView() = default;
UIBonusCardView::~UIBonusCardView() = default;

void UIBonusCardView::Awake() {
    // An empty name skips the parse and leaves the field's default kind, without an error.
    if (!_bonusTypeName.empty() && !BonusTypeExtensions::TryParseExact(_bonusTypeName, _bonusType)) {
        platform::Log::Error("UIBonusCardView", "Awake",
                             "\"" + _bonusTypeName + "\" on " + GetGameObject().Name() +
                                 " is no bonus kind; the card shows EXTRA_BASE");
    }
    if (platform::Button* button = _cardButton.Get()) {
        _cardClicked = button->Clicked.Subscribe([this] { OnCardButtonClicked(); });
    }
}

// The reward handlers capture this card or its reward button, so they are removed before the card
// goes.
void UIBonusCardView::OnDestroy() {
    Deinitialize();
    if (platform::Button* button = _cardButton.Get()) {
        button->Clicked.Unsubscribe(_cardClicked);
    }
}

void UIBonusCardView::Initialize(IBonus& bonus) {
    _bonus = &bonus;
    // The flag keeps a second Initialize from subscribing again, which would raise Clicked twice
    // for one payment. The bonus and the title are still replaced on every call.
    if (Menu::UICommonGetRewardByAdWithSkipitsButtonWidget* reward = _adsBuyButton.Get();
        reward != nullptr && !_isRewardButtonSubscribed) {
        _isRewardButtonSubscribed = true;
        _rewardRequested = reward->RewardRequested.Subscribe(
            [this](app::ECostType costType, int) { Clicked.Invoke(*this, costType); });
        _rewardPreparationStarted = reward->RewardPreparationStarted.Subscribe([reward] {
            reward->ChangeState(false);
            reward->ChangeLockState(true);
        });
        // The bool is ignored: the button is unlocked whichever value arrives, so it cannot stay
        // locked after the event.
        _rewardIssued = reward->RewardIssued.Subscribe([reward](bool) {
            reward->ChangeLockState(false);
            reward->UpdateState();
        });
    }
    if (UIBonusCardTitleWidget* title = _titleWidget.Get()) {
        title->Setup(bonus);
    }
}

// Does nothing when the reward button is not subscribed, so callers need not track the state.
// Clearing the flag lets the next Initialize subscribe again.
void UIBonusCardView::Deinitialize() {
    if (!_isRewardButtonSubscribed) {
        return;
    }
    _isRewardButtonSubscribed = false;
    if (Menu::UICommonGetRewardByAdWithSkipitsButtonWidget* reward = _adsBuyButton.Get()) {
        reward->RewardRequested.Unsubscribe(_rewardRequested);
        reward->RewardPreparationStarted.Unsubscribe(_rewardPreparationStarted);
        reward->RewardIssued.Unsubscribe(_rewardIssued);
    }
}

void UIBonusCardView::SetButtonActive(int levelNumber, bool isActive) {
    if (platform::Button* button = _cardButton.Get()) {
        // Without a bonus the button is switched off even when isActive is true.
        button->SetInteractable(isActive && _bonus != nullptr && _bonus->IsUnlocked(levelNumber));
    }
}

void UIBonusCardView::UpdateView(int levelNumber, app::ECostType costType) {
    // Stored before the null check, so CostType() reports the latest request even on a card that
    // has no bonus yet.
    _getBuyCostType = costType;
    if (_bonus == nullptr) {
        return;
    }
    int openFromLevel = 0;
    const bool isUnlocked = _bonus->IsUnlocked(levelNumber, openFromLevel);
    SetActive(_unavailablePanel, !isUnlocked);
    // Both panels are hidden first, so each path below shows at most one of them: a locked kind
    // shows neither, an amount of 3 shows "3" and an amount of 0 shows the ads panel. The selected
    // panel is not touched here.
    SetActive(_adsPanel, false);
    SetActive(_amountPanel, false);
    if (!isUnlocked) {
        if (platform::Text* unlockAt = _unlockAtText.Get()) {
            unlockAt->SetParameter(UnlockLevelParameter, std::to_string(openFromLevel));
        }
        return;
    }
    const int amount = _bonus->AvailableAmount();
    if (amount > 0) {
        SetActive(_amountPanel, true);
        if (platform::Text* text = _amountText.Get()) {
            text->SetText(std::to_string(amount));
        }
        return;
    }
    SetActive(_adsPanel, true);
}

// Passing false does not bring the ads or amount panel back; a following UpdateView has to do
// that.
void UIBonusCardView::SetSelectState(bool value) {
    SetActive(_selectedPanel, value);
    SetActive(_adsPanel, false);
    SetActive(_amountPanel, false);
}

void UIBonusCardView::OnCardButtonClicked() {
    // Paying is the reward button's job: a tap on the card itself only picks a unit already owned.
    if (_bonus == nullptr || _bonus->AvailableAmount() <= 0) {
        return;
    }
    Clicked.Invoke(*this, app::ECostType::NONE);
}

void UIBonusCardView::SetActive(const platform::Ref<platform::GameObject>& panel, bool isActive) {
    // A panel left unset in the template is skipped.
    if (platform::GameObject* object = panel.Get()) {
        object->SetActive(isActive);
    }
}

}  // namespace brevok::Bonuses::UI
