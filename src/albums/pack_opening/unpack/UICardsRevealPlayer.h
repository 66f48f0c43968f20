// The flips of the unpack stage: after StartDelay the dealt cards turn one after another in slot
// order (the last card of the list first), each with "album_cards_flip" as it starts: the duplicate,
// plain or rare flip by its card, then the reveal vibration.
//
// PlayRevealAsync runs on a source linked to this player's lifetime and the caller's token; a
// cancellation, this player's destruction or a card's destruction ends it with
// OperationCanceledError, the running flip killed where it stands. The frames of the flips
// allocate nothing: each flip is one tween of the card, waited for in place.
//
// Template fields: "startDelay", "stepDelay" (unused: the cards turn one after another),
// "duration", "rareShakeDuration", "rareShakeStrength", "rareShakeVibrato", "rareShakeRandomness",
// "rareShakeEase", "rareShakeHapticsStep", "rareShakeVibrationId", "revealVibrationId".
#pragma once

#include <vector>

#include "albums/pack_opening/cards/CardAnimationSettings.h"
#include "albums/pack_opening/cards/UIStickerPackRewardCardItem.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform::di {
class ComponentInjectors;
}

namespace brevok::App::Albums::PackOpening {

class UICardsRevealPlayer final : public platform::Component {
public:
    struct AnimationSettings {
        float StartDelay = 0.2f;
        float StepDelay = 0.05f;
    };

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    [[nodiscard]] AnimationSettings Settings() const { return {_startDelay, _stepDelay}; }
    [[nodiscard]] CardRevealAnimationSettings RevealSettings() const;

    // Waits StartDelay, then flips the cards from the last to the first (see above).
    platform::Task<void> PlayRevealAsync(CardList cards, platform::CancellationToken token = {});

protected:
    void OnDestroy() override;

private:
    float _startDelay = AnimationSettings{}.StartDelay;
    float _stepDelay = AnimationSettings{}.StepDelay;
    float _duration = CardRevealAnimationSettings{}.Duration;
    float _rareShakeDuration = CardRevealAnimationSettings{}.RareShakeDuration;
    float _rareShakeStrength = CardRevealAnimationSettings{}.RareShakeStrength;
    int _rareShakeVibrato = CardRevealAnimationSettings{}.RareShakeVibrato;
    float _rareShakeRandomness = CardRevealAnimationSettings{}.RareShakeRandomness;
    platform::Ease _rareShakeEase = CardRevealAnimationSettings{}.RareShakeEase;
    float _rareShakeHapticsStep = CardRevealAnimationSettings{}.RareShakeHapticsStep;
    int _rareShakeVibrationId = CardRevealAnimationSettings{}.RareShakeVibrationId;
    int _revealVibrationId = CardRevealAnimationSettings{}.RevealVibrationId;
    // Reused by every reveal.
    std::vector<platform::Ref<UIStickerPackRewardCardItem>> _cards;
    platform::CancellationTokenSource _lifetime;
};

}  // namespace brevok::App::Albums::PackOpening
