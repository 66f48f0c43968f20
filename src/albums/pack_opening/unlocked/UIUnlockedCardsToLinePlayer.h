// The line-up of the new stickers' stage: the cards gather in one centred row of the line container,
// spaced PreferredSpacing apart while the row fits MaxWidth and squeezed to MaxWidth beyond, the last
// card moving first.
//
// Template fields: "lineContainer" (RectTransform; its own by default), "startDelay", "stepDelay",
// "maxWidth", "preferredSpacing", "cardsScale", "moveDuration", "moveEase".
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "albums/pack_opening/cards/UIStickerPackRewardCardItem.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"

namespace platform {
class RectTransform;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::App::Albums::PackOpening {

class UIUnlockedCardsToLinePlayer final : public platform::Component {
public:
    struct AnimationSettings {
        float StartDelay = 0.025f;
        // Extra start delay per card.
        float StepDelay = 0.025f;
        // Widest line, layout units.
        float MaxWidth = 820.0f;
        // Distance between card centres while the line fits.
        float PreferredSpacing = 230.0f;
        float CardsScale = 0.8f;
        float MoveDuration = 0.2f;
        platform::Ease MoveEase = platform::Ease::OutSine;
    };

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    [[nodiscard]] const AnimationSettings& Settings() const { return _animationSettings; }

    // The anchored slots of count cards in the line container, left to right; none for 0 or less.
    [[nodiscard]] std::vector<glm::vec2> BuildLinePositions(int count) const;
    // After StartDelay, moves every card under the line container where it stands and then into
    // its slot at CardsScale, card i after (n - 1 - i) * StepDelay; ends when all are in line.
    // Throws OperationCanceledError when cancelled.
    platform::Task<void> PlayAsync(CardList cards, platform::CancellationToken token);

protected:
    void Awake() override;

private:
    static platform::Task<void> MoveCardAsync(platform::Ref<UIStickerPackRewardCardItem> card, glm::vec2 slot,
                                              float startDelay, AnimationSettings settings,
                                              platform::CancellationToken token);

    platform::Ref<platform::RectTransform> _lineContainer;
    // Template values; Awake turns them into _animationSettings.
    float _startDelay = AnimationSettings{}.StartDelay;
    float _stepDelay = AnimationSettings{}.StepDelay;
    float _maxWidth = AnimationSettings{}.MaxWidth;
    float _preferredSpacing = AnimationSettings{}.PreferredSpacing;
    float _cardsScale = AnimationSettings{}.CardsScale;
    float _moveDuration = AnimationSettings{}.MoveDuration;
    std::string _moveEaseName = "OutSine";
    AnimationSettings _animationSettings;
};

}  // namespace brevok::App::Albums::PackOpening
