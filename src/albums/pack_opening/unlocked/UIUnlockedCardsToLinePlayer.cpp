/*
 * Moves a list of cards into a centred horizontal row, one after another. Awake gathers the
 * template values into one settings struct, and PlayAsync copies that struct, works out a slot per
 * card, waits the start delay, puts the cards under the line container and starts a staggered move
 * for each. The play ends when the moves have ended. Cards are followed through Refs, so one
 * destroyed during a wait drops out without stopping the others.
 */
#include "albums/pack_opening/unlocked/UIUnlockedCardsToLinePlayer.h"

#include <algorithm>
#include <utility>

#include "albums/ui/anim/UIStickerPackAnimationUtils.h"
#include "platform/async/WhenAll.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace brevok::App::Albums::PackOpening {

namespace {

using Utils = UI::UIStickerPackAnimationUtils;

}  // namespace

void UIUnlockedCardsToLinePlayer::Register(platform::ComponentRegistry& registry,
                                           platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIUnlockedCardsToLinePlayer>(registry, "UIUnlockedCardsToLinePlayer")
        .Field("lineContainer", &UIUnlockedCardsToLinePlayer::_lineContainer)
        .Field("startDelay", &UIUnlockedCardsToLinePlayer::_startDelay)
        .Field("stepDelay", &UIUnlockedCardsToLinePlayer::_stepDelay)
        .Field("maxWidth", &UIUnlockedCardsToLinePlayer::_maxWidth)
        .Field("preferredSpacing", &UIUnlockedCardsToLinePlayer::_preferredSpacing)
        .Field("cardsScale", &UIUnlockedCardsToLinePlayer::_cardsScale)
        .Field("moveDuration", &UIUnlockedCardsToLinePlayer::_moveDuration)
        .Field("moveEase", &UIUnlockedCardsToLinePlayer::_moveEaseName);
}

// Must run before a play, which reads the settings struct and not the template fields; a field
// changed after this has no effect. Without a line container in the template, this object's own
// rectangle takes its place.
void UIUnlockedCardsToLinePlayer::Awake() {
    if (_lineContainer.Get() == nullptr) {
        _lineContainer =
            platform::Ref<platform::RectTransform>(&platform::RectTransform::Of(GetGameObject()));
    }
    _animationSettings.StartDelay = _startDelay;
    _animationSettings.StepDelay = _stepDelay;
    _animationSettings.MaxWidth = _maxWidth;
    _animationSettings.PreferredSpacing = _preferredSpacing;
    _animationSettings.CardsScale = _cardsScale;
    _animationSettings.MoveDuration = _moveDuration;
    _animationSettings.MoveEase = Utils::ParseEase(_moveEaseName, AnimationSettings{}.MoveEase,
                                                   GetGameObject(), "UIUnlockedCardsToLinePlayer");
}

// Spreads the slots evenly around x = 0. With a spacing of 200 and a maximum width of 600, three
// cards span 400 and sit at -200, 0, 200; five would need 800, so they are squeezed into 600 and
// sit 150 apart, from -300 to 300. The width is measured between the first and last slot positions
// and does not include the size of the cards.
std::vector<glm::vec2> UIUnlockedCardsToLinePlayer::BuildLinePositions(int count) const {
    std::vector<glm::vec2> slots;
    if (count <= 0) {
        return slots;
    }
    slots.reserve(static_cast<std::size_t>(count));
    // A single card has no gaps, and the formula below would divide by zero.
    if (count == 1) {
        slots.emplace_back(0.0f, 0.0f);
        return slots;
    }
    const auto gaps = static_cast<float>(count - 1);
    const float width = std::min(_animationSettings.MaxWidth, _animationSettings.PreferredSpacing * gaps);
    for (int i = 0; i < count; ++i) {
        slots.emplace_back(width / gaps * static_cast<float>(i) - width / 2.0f, 0.0f);
    }
    return slots;
}

platform::Task<void> UIUnlockedCardsToLinePlayer::PlayAsync(CardList cards,
                                                            platform::CancellationToken token) {
    // Everything of this player is read before the first wait.
    const AnimationSettings settings = _animationSettings;
    const platform::Ref<platform::RectTransform> line = _lineContainer;
    const std::vector<glm::vec2> slots = BuildLinePositions(static_cast<int>(cards.size()));
    // Plain pointers would dangle if a card were destroyed during the start delay; a Ref is asked
    // again before each use.
    std::vector<platform::Ref<UIStickerPackRewardCardItem>> lined(cards.begin(), cards.end());
    co_await Utils::DelayIfNeededAsync(settings.StartDelay, token);
    // The cards change parent in one pass before the first move starts, and each keeps the place
    // where it stands.
    if (platform::RectTransform* container = line.Get()) {
        for (const platform::Ref<UIStickerPackRewardCardItem>& card : lined) {
            if (UIStickerPackRewardCardItem* alive = card.Get()) {
                alive->SetParent(*container, true);
            }
        }
    }
    const std::size_t n = lined.size();
    std::vector<platform::Task<>> moves;
    moves.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        // The last card starts first, the first card last.
        const float startDelay = static_cast<float>(n - 1 - i) * settings.StepDelay;
        // With four cards and a step of 0.1 the delays are 0.3, 0.2, 0.1 and 0. The slot index
        // stays the card's index, so the stagger changes when a card moves, not where it ends up.
        moves.push_back(MoveCardAsync(lined[i], slots[i], startDelay, settings, token));
    }
    // Named, not a temporary in the co_await operand: g++ 12 destroys those twice.
    platform::Task<void> all = platform::WhenAll(std::move(moves));
    co_await all;
}

// Parameters are taken by value because the coroutine outlives the loop pass that started it. A
// card gone after its delay simply ends its own move.
platform::Task<void> UIUnlockedCardsToLinePlayer::MoveCardAsync(
    platform::Ref<UIStickerPackRewardCardItem> card, glm::vec2 slot, float startDelay,
    AnimationSettings settings, platform::CancellationToken token) {
    co_await Utils::DelayIfNeededAsync(startDelay, token);
    if (UIStickerPackRewardCardItem* moving = card.Get()) {
        co_await moving->PlayMoveToLineAsync(slot, settings.MoveDuration, settings.CardsScale,
                                             settings.MoveEase, token);
    }
}

}  // namespace brevok::App::Albums::PackOpening
