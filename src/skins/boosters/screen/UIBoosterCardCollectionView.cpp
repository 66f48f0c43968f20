/*
 * Runs an opening's reveal as one coroutine over _boosterCards, while _cardInfos owns the data the
 * cards are made from. Show stops an earlier run, grants, creates the cards, sizes the scroll
 * content and only then starts ShowBoosterCardsRoutine. For each card the routine counts down a
 * pause and advances a ScrollStep in the same frames, at separate speeds. Construct has to come
 * before Show, since the routine uses _boosterSettings without a null check.
 */
#include "skins/boosters/screen/UIBoosterCardCollectionView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/components/UIScrollRectExtensions.h"
#include "economy/rewards/ui/IRewardFxPlayer.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "skins/boosters/BoosterConfig.h"
#include "skins/boosters/BoosterGenerator.h"
#include "skins/boosters/BoosterSettings.h"
#include "skins/boosters/screen/BoosterAnimatorSpeedController.h"
#include "skins/boosters/screen/BoosterCardFactory.h"
#include "skins/boosters/screen/UIBoosterCard.h"
#include "skins/boosters/screen/UICurrencyBoosterCard.h"
#include "skins/boosters/screen/UISkinBoosterCard.h"

namespace brevok::Boosters {

void UIBoosterCardCollectionView::Register(platform::ComponentRegistry& registry,
                                           platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIBoosterCardCollectionView>(registry, "UIBoosterCardCollectionView")
        .Field("cardsParent", &UIBoosterCardCollectionView::_cardsParent)
        .Field("boosterAnimatorSpeedController", &UIBoosterCardCollectionView::_boosterAnimatorSpeedController)
        .Field("scrollRect", &UIBoosterCardCollectionView::_scrollRect)
        .Field("scrollInputCanvasGroup", &UIBoosterCardCollectionView::_scrollInputCanvasGroup);
}

void UIBoosterCardCollectionView::Construct(BoosterCardFactory& boosterCardFactory,
                                            BoosterSettings& boosterSettings, BoosterGenerator& boosterGenerator,
                                            project::Rewards::IRewardFxPlayer& uiFxPlayer) {
    _boosterCardFactory = &boosterCardFactory;
    _boosterSettings = &boosterSettings;
    _boosterGenerator = &boosterGenerator;
    _uiFxPlayer = &uiFxPlayer;
    // The flag starts out true, so dragging is turned off here and stays off until a reveal has
    // finished or a caller enables it.
    SetManualScrollEnabled(false);
}

void UIBoosterCardCollectionView::Awake() {
    _boosterCards.clear();
}

bool UIBoosterCardCollectionView::Show(const BoosterConfig& config, int count, bool takeFromInventory,
                                       std::function<void()> showStarted, std::function<void()> showFinished) {
    CancelShow();
    _cardInfos.clear();
    bool granted = false;
    if (_boosterGenerator != nullptr) {
        // The grant comes before anything is displayed, so cancelling the reveal later stops only
        // the presentation.
        granted = _boosterGenerator->GrantOpening(config, count, takeFromInventory, _cardInfos);
    }
    if (!granted) {
        platform::Log::Error("UIBoosterCardCollectionView", "Show",
                             "the cards of " + std::to_string(count) + " booster(s) '" + config.Id() +
                                 "' were not granted; nothing is revealed");
        // Drops whatever a refused grant may have left in the list, so CreateBoosterCards has
        // nothing to build from.
        _cardInfos.clear();
    }
    CreateBoosterCards();
    PrepareScroll();
    // Set before the routine starts, so the routine's own reset to false at its end cannot be
    // overwritten from here.
    _isRevealing = true;
    _showCts = StartRoutine(ShowBoosterCardsRoutine(std::move(showStarted), std::move(showFinished)));
    return granted;
}

void UIBoosterCardCollectionView::CancelShow() {
    if (_showCts) {
        StopRoutine(_showCts);
    }
    _showCts = {};
    _isRevealing = false;
}

void UIBoosterCardCollectionView::CreateBoosterCards() {
    platform::RectTransform* parent = _cardsParent.Get();
    BoosterAnimatorSpeedController* speed = _boosterAnimatorSpeedController.Get();
    // No card is added in this case, but Show still starts the routine, so its callbacks still
    // arrive.
    if (parent == nullptr || speed == nullptr || _boosterCardFactory == nullptr) {
        return;
    }
    _boosterCards.reserve(_cardInfos.size());
    for (const std::unique_ptr<BoosterCardInfo>& info : _cardInfos) {
        // A null from the factory is skipped, so an index into _boosterCards need not match the
        // same index in _cardInfos.
        if (UIBoosterCard* card = _boosterCardFactory->Create(parent->GetGameObject(), *info, *speed)) {
            _boosterCards.push_back(card);
        }
    }
}

// Switches both the view's dragging and the canvas group's input. The flag is stored even when
// neither is bound, so IsManualScrollEnabled reports the last request.
void UIBoosterCardCollectionView::SetManualScrollEnabled(bool enabled) {
    _isManualScrollEnabled = enabled;
    if (platform::ScrollView* scroll = _scrollRect.Get()) {
        scroll->SetDragEnabled(enabled);
    }
    if (platform::CanvasGroup* group = _scrollInputCanvasGroup.Get()) {
        group->SetInteractable(enabled);
        group->SetBlocksRaycasts(enabled);
    }
}

// Lays the grid out twice: the first pass settles it before its preferred height is read, and the
// second places the cards again within the new height, on which their vertical alignment depends.
void UIBoosterCardCollectionView::PrepareScroll() {
    SetManualScrollEnabled(false);
    _hasAutoScrollStarted = false;
    platform::RectTransform* content = _cardsParent.Get();
    platform::ScrollView* scroll = _scrollRect.Get();
    if (content == nullptr) {
        return;
    }
    auto* layout = content->GetGameObject().GetComponent<platform::LayoutGroup>();
    if (layout != nullptr) {
        layout->RebuildImmediate();
    }
    const float viewport = scroll != nullptr ? scroll->Viewport().Size().y : content->Size().y;
    const float preferred = platform::LayoutElement::SizesOf(*content, platform::RectAxis::Vertical).preferred;
    // The content is never shorter than the viewport. With a viewport of 800, a preferred height
    // of 1200 gives 1200 and the view can scroll, while 500 gives 800 and it cannot. A NaN
    // preferred height falls back to the viewport.
    const float height = std::isnan(preferred) ? viewport : std::max(viewport, preferred);
    content->SetSizeWithCurrentAnchors(platform::RectAxis::Vertical, height);
    if (layout != nullptr) {
        layout->RebuildImmediate();
    }
    ResetScrollPosition();
}

void UIBoosterCardCollectionView::ResetScrollPosition() {
    if (platform::ScrollView* scroll = _scrollRect.Get()) {
        // Movement is stopped before the jump, so a drag or scroll still under way does not carry
        // the content off position 1, where a reveal begins.
        scroll->StopMovement();
        app::UIScrollRectExtensions::ScrollToVerticalPosition(*scroll, 1.0f);
    }
}

void UIBoosterCardCollectionView::Hide() {
    // The routine has to stop before the cards are released, because it keeps a reference to the
    // current card across frames and would otherwise resume on one already given back.
    CancelShow();
    SetManualScrollEnabled(false);
    ResetScrollPosition();
    if (_boosterCardFactory != nullptr) {
        for (UIBoosterCard* card : _boosterCards) {
            _boosterCardFactory->Release(*card);
        }
    }
    _boosterCards.clear();
    _cardInfos.clear();
}

float UIBoosterCardCollectionView::GetTimeBetweenCardsShows(const UIBoosterCard& card) const {
    const auto* skin = dynamic_cast<const UISkinBoosterCard*>(&card);
    // Cards that are not skins fail the cast and take the regular pause.
    if (skin != nullptr && skin->IsSpecial()) {
        return _boosterSettings->TimeBetweenSpecialCardsShows();
    }
    return _boosterSettings->TimeBetweenCardsShows();
}

float UIBoosterCardCollectionView::WaitScale() const {
    const BoosterAnimatorSpeedController* speed = _boosterAnimatorSpeedController.Get();
    // Read again every frame, so hurrying in the middle of a pause shortens what is left of it.
    // With a boost of 3, a pause of 0.6 s is used up in 0.2 s.
    return speed != nullptr && speed->IsBoosted() ? _boosterSettings->TimeBoost() : 1.0f;
}

bool UIBoosterCardCollectionView::IsContentTallerThanViewport() const {
    const platform::ScrollView* scroll = _scrollRect.Get();
    const platform::RectTransform* content = _cardsParent.Get();
    // Strictly taller: content exactly as high as the viewport does not scroll. A true result also
    // means the scroll view is not null, which BeginScrollToCard relies on.
    return scroll != nullptr && content != nullptr && content->Size().y > scroll->Viewport().Size().y;
}

UIBoosterCardCollectionView::ScrollStep UIBoosterCardCollectionView::BeginScrollToCard(const UIBoosterCard& card) {
    ScrollStep step;
    platform::ScrollView* scroll = _scrollRect.Get();
    if (!IsContentTallerThanViewport()) {
        return step;
    }
    step.start = scroll->NormalizedPosition().y;
    step.target = app::UIScrollRectExtensions::GetSnapToVerticalPositionToBringChildIntoView(
        *scroll, platform::RectTransform::Of(card.GetGameObject()));
    // Returning here leaves _hasAutoScrollStarted untouched, so the opening delay is kept for the
    // first card that really needs a scroll and is not spent on cards already in view.
    if (step.start == step.target) {
        return step;
    }
    step.active = true;
    if (!_hasAutoScrollStarted) {
        _hasAutoScrollStarted = true;
        step.autoScrollDelay = _boosterSettings->DelayBeforeAutoScroll();
    }
    return step;
}

bool UIBoosterCardCollectionView::AdvanceScroll(ScrollStep& step, float deltaTime) {
    platform::ScrollView* scroll = _scrollRect.Get();
    if (!step.active || scroll == nullptr) {
        step.active = false;
        return false;
    }
    // The delay is counted down before any movement. The frame that ends it does not move the
    // content, and time beyond zero is not carried into the scroll.
    if (step.autoScrollDelay > 0.0f) {
        step.autoScrollDelay -= deltaTime * WaitScale();
        return true;
    }
    const float duration = _boosterSettings->TimeBetweenCardsShows();
    // Linear interpolation: from 1.0 to 0.6 over 0.5 s, an elapsed time of 0.25 gives 1.0 + 0.5 *
    // -0.4 = 0.8. The position is applied before elapsed grows, so the first moving frame still
    // shows the start. A duration of 0 skips this branch, and with it the division, and goes
    // straight to the target.
    if (step.elapsed < duration) {
        app::UIScrollRectExtensions::ScrollToVerticalPosition(
            *scroll, step.start + (step.elapsed / duration) * (step.target - step.start));
        const BoosterAnimatorSpeedController* speed = _boosterAnimatorSpeedController.Get();
        step.elapsed += deltaTime * (speed != nullptr ? speed->BoostCoefficient() : 1.0f);
        return true;
    }
    // Elapsed time rarely lands exactly on the duration, so the last step sets the target itself
    // instead of an interpolated value.
    app::UIScrollRectExtensions::ScrollToVerticalPosition(*scroll, step.target);
    step.active = false;
    return false;
}

void UIBoosterCardCollectionView::PlayCurrencyFx(const UIBoosterCard& card) {
    const auto* currency = dynamic_cast<const UICurrencyBoosterCard*>(&card);
    if (currency == nullptr || currency->CardInfo() == nullptr || _uiFxPlayer == nullptr) {
        return;
    }
    // The routine calls this after the card's scroll has ended, so the rectangle is where the card
    // has come to rest and the effect starts from there.
    const platform::Rect rect = platform::RectTransform::Of(card.GetGameObject()).WorldRect();
    _uiFxPlayer->PlayCurrency(rect.Center(), currency->CardInfo()->CurrencyId,
                              currency->CardInfo()->IncomeAmount);
}

bool UIBoosterCardCollectionView::AllCardsShown() const {
    // True for an empty list, which lets a reveal without cards finish instead of waiting forever.
    return std::all_of(_boosterCards.begin(), _boosterCards.end(),
                       [](const UIBoosterCard* card) { return card->IsShowCompleted(); });
}

// The callbacks are taken by value because the coroutine frame must own them while it is
// suspended; references to Show's parameters would dangle once Show has returned.
platform::Routine UIBoosterCardCollectionView::ShowBoosterCardsRoutine(std::function<void()> showStarted,
                                                                       std::function<void()> showFinished) {
    const platform::Clock& clock = GetScene().Manager().Loop().GetClock();
    if (showStarted) {
        showStarted();
    }
    // A delay of 0 or less waits for no frame at all.
    for (float remaining = _boosterSettings->DelayBeforeCardsShown(); remaining > 0.0f;) {
        co_await platform::NextFrame();
        remaining -= clock.DeltaTime() * WaitScale();
    }
    for (std::size_t i = 0; i < _boosterCards.size(); ++i) {
        UIBoosterCard& card = *_boosterCards[i];
        card.ShowAsync();
        // The pause before the next card and the scroll to this one run side by side.
        float remaining = GetTimeBetweenCardsShows(card);
        ScrollStep scroll = BeginScrollToCard(card);
        // The next card waits for the longer of the two. At normal speed, a pause of 0.5 s beside
        // a first scroll with 0.3 s of delay and 0.5 s of movement holds it back for about 0.8 s.
        while (remaining > 0.0f || scroll.active) {
            co_await platform::NextFrame();
            const float deltaTime = clock.DeltaTime();
            if (remaining > 0.0f) {
                remaining -= deltaTime * WaitScale();
            }
            AdvanceScroll(scroll, deltaTime);
        }
        PlayCurrencyFx(card);
    }
    // The last pause can end before the last cards' animations do, so the finish waits until each
    // card reports its show completed.
    while (!AllCardsShown()) {
        co_await platform::NextFrame();
    }
    // Scrolling and the flag are settled before showFinished, so the callback already finds the
    // reveal over.
    SetManualScrollEnabled(true);
    _isRevealing = false;
    if (showFinished) {
        showFinished();
    }
}

}  // namespace brevok::Boosters
