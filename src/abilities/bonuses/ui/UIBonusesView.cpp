/*
 * Ties the cards to the owned amounts and to the list of picks, driven by the view's events:
 * ShowStarted prepares cards and subscriptions, ShowFinished turns the touch watch on, and
 * HideStarted undoes both before activating the picks. In between, a card's click runs through
 * OnCardClicked, which may grant a unit and then records the pick. The amount and touch
 * subscriptions last for one show and are guarded by flags, because several paths end them.
 */
#include "abilities/bonuses/ui/UIBonusesView.h"

#include <string>

#include "abilities/bonuses/BonusAmountService.h"
#include "abilities/bonuses/BonusesService.h"
#include "abilities/bonuses/PreBattleBonusesService.h"
#include "abilities/bonuses/tutorials/SelectBonusTutorialStarter.h"
#include "abilities/bonuses/ui/IBonusesScreenAnalytics.h"
#include "abilities/bonuses/ui/TouchDetector.h"
#include "abilities/bonuses/ui/UIBonusCardView.h"
#include "battle/progress/ILevelProvider.h"
#include "battle/signals/EventUIDispatcher.h"
#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/store/ISettingsStore.h"
#include "platform/ui/View.h"

namespace brevok::Bonuses::UI {

void UIBonusesView::Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIBonusesView>(registry, "UIBonusesView")
        .Field("uiView", &UIBonusesView::_uiView)
        .Field("bonusesViews", &UIBonusesView::_bonusesViews)
        .Field("contentGrid", &UIBonusesView::_contentGrid)
        .Field("touchDetector", &UIBonusesView::_touchDetector);
}

UIBonusesView::UIBonusesView() = default;
UIBonusesView::~UIBonusesView() = default;

void UIBonusesView::Construct(BonusesService& bonusesService, PreBattleBonusesService& preBattleBonusesService,
                              BonusAmountService& bonusAmountService,
                              Tutorials::SelectBonusTutorialStarter* tutorialStarter,
                              Gameplays::ILevelProvider& gameplayDataController, Gameplays::EventUIDispatcher& ui,
                              platform::ISettingsStore& store, IBonusesScreenAnalytics* analytics) {
    _bonusesService = &bonusesService;
    _preBattleBonusesService = &preBattleBonusesService;
    _bonusAmountService = &bonusAmountService;
    _tutorialStarter = tutorialStarter;
    _gameplayDataController = &gameplayDataController;
    _ui = &ui;
    _store = &store;
    _analytics = analytics;
    if (_uiView.Get() == nullptr) {
        _uiView = platform::Ref<platform::View>(GetGameObject().GetComponent<platform::View>());
    }
    // These three subscriptions are made once and serve every show until OnDestroy, unlike the
    // amount and touch ones, which are renewed per show.
    if (platform::View* view = _uiView.Get()) {
        _showStarted = view->ShowStarted.Subscribe([this] { OnShowStarted(); });
        _showFinished = view->ShowFinished.Subscribe([this] { OnShowFinished(); });
        _hideStarted = view->HideStarted.Subscribe([this] { OnHideStarted(); });
    } else {
        platform::Log::Error("UIBonusesView", "Construct", GetGameObject().Name() + " has no view to follow");
    }
}

void UIBonusesView::OnDestroy() {
    // Covers a screen destroyed while still showing. The flag check inside also means the service
    // pointer is not used if Construct never ran.
    UnsubscribeAmountChanged();
    UnsubscribeTouchDetected();
    // Ids and cards are paired by index. _cardClicks is empty until the first SetupCards, so the
    // loop is bounded by both sizes.
    for (std::size_t i = 0; i < _cardClicks.size() && i < _bonusesViews.size(); ++i) {
        if (UIBonusCardView* card = _bonusesViews[i].Get()) {
            card->Clicked.Unsubscribe(_cardClicks[i]);
        }
    }
    if (platform::View* view = _uiView.Get()) {
        view->ShowStarted.Unsubscribe(_showStarted);
        view->ShowFinished.Unsubscribe(_showFinished);
        view->HideStarted.Unsubscribe(_hideStarted);
    }
}

void UIBonusesView::OnShowStarted() {
    // Must come before SetupCards: a unit granted here has to be counted when each card chooses
    // between NONE and ADS.
    if (_tutorialStarter != nullptr) {
        _tutorialStarter->PrepareToStart();
    }
    SetupCards();
    // SetupCards has just shown every card as unselected, and clearing the picks makes the service
    // agree with that.
    _preBattleBonusesService->Clear();
    if (TouchDetector* detector = _touchDetector.Get()) {
        // Kept off until the show has finished, so a touch while the screen is still appearing
        // does not close it.
        detector->SetIsActive(false);
        if (!_isTouchSubscribed) {
            _isTouchSubscribed = true;
            _touchDetected = detector->TouchDetected.Subscribe([this] { OnTouchDetected(); });
        }
    }
    // Subscribed last: the cards were just drawn from current amounts, so only later changes need
    // to redraw them.
    SubscribeAmountChanged();
}

void UIBonusesView::OnShowFinished() {
    if (_tutorialStarter != nullptr) {
        _tutorialStarter->TryStart();
    }
    if (TouchDetector* detector = _touchDetector.Get()) {
        detector->SetIsActive(true);
    }
}

void UIBonusesView::OnHideStarted() {
    if (TouchDetector* detector = _touchDetector.Get()) {
        detector->SetIsActive(false);
    }
    UnsubscribeTouchDetected();
    // Dropped before ActivateAll, since activation spends units and the resulting amount changes
    // would otherwise redraw the cards of a screen that is leaving.
    UnsubscribeAmountChanged();
    _preBattleBonusesService->ActivateAll();
}

void UIBonusesView::SetupCards() {
    const int level = LevelNumber();
    // Growing pads with 0, used here for "not subscribed", and keeps the ids of the previous show
    // so the loop can release them.
    _cardClicks.resize(_bonusesViews.size(), 0);
    for (std::size_t i = 0; i < _bonusesViews.size(); ++i) {
        UIBonusCardView* card = _bonusesViews[i].Get();
        if (card == nullptr) {
            continue;
        }
        IBonus* bonus = _bonusesService->GetBonus(card->BonusType());
        // Releases the previous show's handler; otherwise one tap on a later show would run
        // OnCardClicked twice.
        card->Clicked.Unsubscribe(_cardClicks[i]);
        _cardClicks[i] = 0;
        if (bonus == nullptr) {
            platform::Log::Error("UIBonusesView", "SetupCards",
                                 "no bonus is bound for " +
                                     std::string(BonusTypeExtensions::MemberName(card->BonusType())) +
                                     "; its card is hidden");
            card->GetGameObject().SetActive(false);
            continue;
        }
        // Brings back a card that an earlier show hid for want of a bonus.
        card->GetGameObject().SetActive(true);
        const app::ECostType costType = CostTypeFor(bonus->AvailableAmount());
        _cardClicks[i] = card->Clicked.Subscribe(
            [this](UIBonusCardView& clicked, app::ECostType clickCost) { OnCardClicked(clicked, clickCost); });
        card->Deinitialize();
        card->Initialize(*bonus);
        card->SetButtonActive(level, true);
        // Must precede UpdateView, because it hides the ads and amount panels; in the reverse
        // order an unlocked card would show neither.
        card->SetSelectState(false);
        card->UpdateView(level, costType);
    }
}

// An ADS click with 0 owned earns one unit, reports the earn with amount 1, then picks the kind
// and reports the spend with 1. A NONE click with 3 owned skips the earn and reports the spend
// with 3. A NONE click with 0 owned stops at the amount check.
void UIBonusesView::OnCardClicked(UIBonusCardView& card, app::ECostType costType) {
    const EBonusType type = card.BonusType();
    int amount = _bonusAmountService->GetAmount(type);
    if (costType == app::ECostType::ADS || costType == app::ECostType::SKIPIT) {
        amount = _bonusAmountService->Earn(type, 1);
        _store->Save();
        if (_analytics != nullptr) {
            _analytics->TrackCurrencyEarnEvent(type, amount, costType, Placement);
        }
    }
    if (amount <= 0) {
        return;
    }
    const int level = LevelNumber();
    // Switching the button off stops a second tap from picking the same kind again; SetupCards
    // switches it on at the next show.
    card.SetButtonActive(level, false);
    // Comes after Earn, so it overrides the panels of any redraw that an amount change during the
    // grant set off.
    card.SetSelectState(true);
    _preBattleBonusesService->Add(type);
    if (_analytics != nullptr) {
        _analytics->TrackCurrencySpendEvent(type, amount, Placement);
    }
}

// Stops at the first card of the kind, so it relies on one card per kind. The amount passed in
// only sets the cost type; the number shown is read from the bonus by UpdateView.
void UIBonusesView::OnAmountChanged(EBonusType type, int amount) {
    for (const platform::Ref<UIBonusCardView>& ref : _bonusesViews) {
        UIBonusCardView* card = ref.Get();
        if (card != nullptr && card->BonusType() == type) {
            card->UpdateView(LevelNumber(), CostTypeFor(amount));
            return;
        }
    }
}

void UIBonusesView::OnTouchDetected() {
    // Amounts are no longer followed from the touch on; the same call in OnHideStarted then finds
    // the flag cleared and does nothing.
    UnsubscribeAmountChanged();
    _ui->RaiseStreamSignal(Gameplays::Signals::UI::BonusesViewClosed);
}

void UIBonusesView::SubscribeAmountChanged() {
    // A second subscription would overwrite the stored id and leave the first handler impossible
    // to remove.
    if (_isAmountSubscribed) {
        return;
    }
    _isAmountSubscribed = true;
    _amountChanged = _bonusAmountService->AmountChanged.Subscribe(
        [this](EBonusType type, int amount) { OnAmountChanged(type, amount); });
}

void UIBonusesView::UnsubscribeAmountChanged() {
    if (!_isAmountSubscribed) {
        return;
    }
    _isAmountSubscribed = false;
    _bonusAmountService->AmountChanged.Unsubscribe(_amountChanged);
}

void UIBonusesView::UnsubscribeTouchDetected() {
    if (!_isTouchSubscribed) {
        return;
    }
    // Cleared even when the detector is unset, so the next show can subscribe anew.
    _isTouchSubscribed = false;
    if (TouchDetector* detector = _touchDetector.Get()) {
        detector->TouchDetected.Unsubscribe(_touchDetected);
    }
}

int UIBonusesView::LevelNumber() const {
    return _gameplayDataController->AbsoluteLevelNum();
}

// SKIPIT is never chosen here; it reaches this screen only as the cost type of a card's click.
app::ECostType UIBonusesView::CostTypeFor(int amount) {
    return amount > 0 ? app::ECostType::NONE : app::ECostType::ADS;
}

}  // namespace brevok::Bonuses::UI
