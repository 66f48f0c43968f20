/*
 * Plays the landing of new stickers in the album: each card flies to its set card, then the album
 * record and the two widgets showing it are brought up to date. Awake turns the template values
 * into two settings records, and PlayAsync copies these before it first waits. After the start
 * delay, PlayAsync finds every set card through BuildSetCardsById and hands one route per card to
 * PlayRouteAsync. The routes share only the album record and the progress widget, and PlayAsync
 * waits for them all together. Objects needed after a wait are held as Refs and looked up again.
 */
#include "albums/pack_opening/unlocked/UIUnlockedCardsToSetsPlayer.h"

#include <stdexcept>
#include <utility>

#include "albums/core/data/AlbumRuntimeData.h"
#include "albums/ui/anim/UIStickerPackAnimationUtils.h"
#include "albums/ui/sets/UIAlbumSetsCollectionWidget.h"
#include "albums/ui/sets/UIStickersSetCardItem.h"
#include "albums/ui/widgets/UIAlbumProgressWidget.h"
#include "platform/async/WhenAll.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "services/audio/AudioWrapper.h"

namespace brevok::App::Albums::PackOpening {

namespace {

using Utils = UI::UIStickerPackAnimationUtils;

// Played as each new sticker reaches its set card.
constexpr std::string_view CardsToSetsSound = "album_cards_to_sets";

}  // namespace

void UIUnlockedCardsToSetsPlayer::Register(platform::ComponentRegistry& registry,
                                           platform::di::ComponentInjectors& injectors) {
    // The three eases are bound as names to string fields, so a value from the template takes
    // effect only once Awake has parsed it.
    injectors.Register<UIUnlockedCardsToSetsPlayer>(registry, "UIUnlockedCardsToSetsPlayer")
        .Field("startDelay", &UIUnlockedCardsToSetsPlayer::_startDelay)
        .Field("stepDelay", &UIUnlockedCardsToSetsPlayer::_stepDelay)
        .Field("albumProgressDuration", &UIUnlockedCardsToSetsPlayer::_albumProgressDuration)
        .Field("albumProgressEase", &UIUnlockedCardsToSetsPlayer::_albumProgressEaseName)
        .Field("flyDelayBeforeMove", &UIUnlockedCardsToSetsPlayer::_flyDelayBeforeMove)
        .Field("flyMoveDuration", &UIUnlockedCardsToSetsPlayer::_flyMoveDuration)
        .Field("flyArcHeight", &UIUnlockedCardsToSetsPlayer::_flyArcHeight)
        .Field("flyPhaseToMiddle", &UIUnlockedCardsToSetsPlayer::_flyPhaseToMiddle)
        .Field("flyToMiddleEase", &UIUnlockedCardsToSetsPlayer::_flyToMiddleEaseName)
        .Field("flyMoveEase", &UIUnlockedCardsToSetsPlayer::_flyMoveEaseName)
        .Field("flyHideStartProgress", &UIUnlockedCardsToSetsPlayer::_flyHideStartProgress)
        .Field("flyHideDuration", &UIUnlockedCardsToSetsPlayer::_flyHideDuration)
        .Field("flyHideEase", &UIUnlockedCardsToSetsPlayer::_flyHideEaseName);
}

// PlayAsync reads the records filled here and not the template fields, so a field changed after
// Awake has no effect on later plays. Until Awake runs, the records hold their own defaults.
void UIUnlockedCardsToSetsPlayer::Awake() {
    const platform::GameObject& owner = GetGameObject();
    constexpr const char* type = "UIUnlockedCardsToSetsPlayer";
    _animationSettings.StartDelay = _startDelay;
    _animationSettings.StepDelay = _stepDelay;
    _animationSettings.AlbumProgressDuration = _albumProgressDuration;
    _animationSettings.AlbumProgressEase =
        Utils::ParseEase(_albumProgressEaseName, AnimationSettings{}.AlbumProgressEase, owner, type);
    CardFlyToSetAnimationSettings& fly = _flyToSetAnimationSettings;
    fly.DelayBeforeMove = _flyDelayBeforeMove;
    fly.MoveDuration = _flyMoveDuration;
    fly.ArcHeight = _flyArcHeight;
    fly.PhaseToMiddle = _flyPhaseToMiddle;
    // The eases passed as second argument match the names the fields start with: OutQuad,
    // InOutSine and InSine. Change a default in both places.
    fly.ToMiddleEase = Utils::ParseEase(_flyToMiddleEaseName, platform::Ease::OutQuad, owner, type);
    fly.MoveEase = Utils::ParseEase(_flyMoveEaseName, platform::Ease::InOutSine, owner, type);
    fly.HideStartProgress = _flyHideStartProgress;
    fly.HideDuration = _flyHideDuration;
    fly.HideEase = Utils::ParseEase(_flyHideEaseName, platform::Ease::InSine, owner, type);
}

// The cards are dereferenced unchecked, so the list must hold no null entries. A missing widget is
// treated like a missing set card. The exception leaves before PlayAsync has built any route, so
// no card has taken off by then.
UIUnlockedCardsToSetsPlayer::SetCardsById UIUnlockedCardsToSetsPlayer::BuildSetCardsById(
    const CardList& cards, const UI::UIAlbumSetsCollectionWidget* setsCollectionWidget) {
    SetCardsById setCards;
    for (const UIStickerPackRewardCardItem* card : cards) {
        const std::string& setId = card->SetId();
        // Several cards may belong to one set: cards of sets A, A and B need two lookups and give
        // two entries.
        if (setCards.contains(setId)) {
            continue;
        }
        UI::UIStickersSetCardItem* setCard = nullptr;
        if (setsCollectionWidget == nullptr || !setsCollectionWidget->TryGetSetCardItem(setId, setCard)) {
            throw std::logic_error("UIUnlockedCardsToSetsPlayer->BuildSetCardsById: Set card with id '" +
                                   setId + "' not found.");
        }
        setCards.emplace(setId, platform::Ref<UI::UIStickersSetCardItem>(setCard));
    }
    return setCards;
}

platform::Task<void> UIUnlockedCardsToSetsPlayer::PlayAsync(
    CardList cards, UI::UIAlbumSetsCollectionWidget& setsCollectionWidget,
    UI::UIAlbumProgressWidget& albumProgressWidget, AlbumRuntimeData& animatedData,
    platform::CancellationToken token) {
    // Everything of this player is read before the first wait.
    const AnimationSettings settings = _animationSettings;
    const CardFlyToSetAnimationSettings flySettings = _flyToSetAnimationSettings;
    const platform::Ref<UI::UIAlbumSetsCollectionWidget> setsWidget(setsCollectionWidget);
    const platform::Ref<UI::UIAlbumProgressWidget> progressWidget(albumProgressWidget);
    // Null entries go before the indices are used, so they leave no gap in the take-off times: in
    // the list A, null, B, card B gets index 1 and a delay of one StepDelay, not two.
    std::erase(cards, nullptr);
    co_await Utils::DelayIfNeededAsync(settings.StartDelay, token);
    // The lookup comes after the delay, so a sets widget destroyed meanwhile arrives here as null
    // and, if there are cards, ends in the same logic_error as a missing set.
    const SetCardsById setCards = BuildSetCardsById(cards, setsWidget.Get());
    std::vector<platform::Task<>> routes;
    routes.reserve(cards.size());
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // With the default StepDelay of 0.05 the third card has i = 2 and waits 0.1 s, on top of
        // the StartDelay already spent once for all cards. The at() call finds its key, because
        // BuildSetCardsById either stored every card's set or threw.
        CardRouteData route{platform::Ref<UIStickerPackRewardCardItem>(cards[i]),
                            setCards.at(cards[i]->SetId()), static_cast<float>(i) * settings.StepDelay};
        routes.push_back(
            PlayRouteAsync(std::move(route), progressWidget, animatedData, settings, flySettings, token));
    }
    // Named, not a temporary in the co_await operand: g++ 12 destroys those twice.
    platform::Task<void> all = platform::WhenAll(std::move(routes));
    co_await all;
}

// Runs one card from take-off to hiding. It is static and works on its parameters alone;
// animatedData is a plain reference and is used after the flight, so the record has to live until
// the route ends.
platform::Task<void> UIUnlockedCardsToSetsPlayer::PlayRouteAsync(
    CardRouteData route, platform::Ref<UI::UIAlbumProgressWidget> progressWidget,
    AlbumRuntimeData& animatedData, AnimationSettings settings, CardFlyToSetAnimationSettings flySettings,
    platform::CancellationToken token) {
    co_await Utils::DelayIfNeededAsync(route.StartDelay, token);
    UIStickerPackRewardCardItem* card = route.Card.Get();
    UI::UIStickersSetCardItem* setCard = route.SetCard.Get();
    // A card or set card destroyed meanwhile has nowhere to go.
    if (card == nullptr || setCard == nullptr) {
        co_return;
    }
    // The target is the set card's position at this moment, read once; if the set card moves
    // during the flight, the target is not read again.
    co_await card->PlayFlyToSetAsync(setCard->GetTransform().Position(), flySettings, token);
    Dravik::Audio::AudioWrapper::PlaySoundAndForget(CardsToSetsSound, 1.0f);
    // The pointer from before the flight may be stale, so the card is looked up again. If it has
    // gone, the route ends here and its sticker is not marked in the record.
    card = route.Card.Get();
    if (card == nullptr) {
        co_return;
    }
    // The flag is set before the set data is fetched and before the progress bar gets the record,
    // so both counts include this sticker. There is no wait between these steps, so another route
    // cannot change the record between the marking and the fetch.
    animatedData.SetStickerUnlockedState(card->SetId(), card->StickerId(), true);
    StickersSetRuntimeData setData = animatedData.GetSetData(card->SetId());
    std::vector<platform::Task<>> counts;
    counts.reserve(2);
    // Each count is left out if its widget was destroyed during the flight; the other still plays.
    if (UI::UIStickersSetCardItem* receiving = route.SetCard.Get()) {
        counts.push_back(receiving->PlayReceiveSticker(std::move(setData), token));
    }
    if (UI::UIAlbumProgressWidget* progress = progressWidget.Get()) {
        counts.push_back(progress->SetDataAnimatedAsync(animatedData, settings.AlbumProgressDuration,
                                                        settings.AlbumProgressEase, token));
    }
    platform::Task<void> counted = platform::WhenAll(std::move(counts));
    co_await counted;
    // Hiding waits until both counts have finished, and the card may have been destroyed during
    // them, hence another lookup.
    if (UIStickerPackRewardCardItem* landed = route.Card.Get()) {
        landed->Hide();
    }
}

}  // namespace brevok::App::Albums::PackOpening
