// The timing records of the reward card's animations: durations in seconds, distances in layout
// units, vibration ids as EVibrationId values (0: none). Plain values with the game's defaults; the
// templates of the card and of the stage players may hold other values.
#pragma once

#include <glm/vec2.hpp>

#include "platform/tween/Ease.h"

namespace brevok::App::Albums::PackOpening {

// A new sticker's flip: squeeze to the turn, swap faces, overshoot, hold, settle. The factors are
// shares of the flip duration.
struct UnlockRevealTweenSettings {
    glm::vec2 CollapseScale{0.0f, 1.25f};
    float CollapseDurationFactor = 0.5f;
    platform::Ease CollapseEase = platform::Ease::InSine;
    glm::vec2 ExpandScale{1.5f, 1.5f};
    float ExpandDurationFactor = 0.5f;
    platform::Ease ExpandEase = platform::Ease::OutSine;
    float SettleDelayFactor = 0.25f;
    float SettleDurationFactor = 0.25f;
    platform::Ease SettleEase = platform::Ease::OutSine;
};

// A duplicate's flip: squeeze and swap faces, then straight to the end scale.
struct DuplicateRevealTweenSettings {
    glm::vec2 CollapseScale{0.0f, 1.0f};
    float CollapseDurationFactor = 0.5f;
    platform::Ease CollapseEase = platform::Ease::InSine;
    glm::vec2 ExpandScale{1.0f, 1.0f};
    float ExpandDurationFactor = 0.5f;
    platform::Ease ExpandEase = platform::Ease::OutSine;
};

// One card's flip as the reveal stage plays it; rare stickers shake (with vibrations every
// RareShakeHapticsStep) before they turn.
struct CardRevealAnimationSettings {
    float Duration = 0.2f;
    float RareShakeDuration = 0.16f;
    float RareShakeStrength = 16.0f;
    int RareShakeVibrato = 20;
    float RareShakeRandomness = 90.0f;
    platform::Ease RareShakeEase = platform::Ease::OutSine;
    float RareShakeHapticsStep = 0.06f;
    int RareShakeVibrationId = 31;
    int RevealVibrationId = 34;
};

// A card dealt from the pack into its grid slot.
struct CardFlyAnimationSettings {
    float Duration = 0.2f;
    float TargetScale = 1.0f;
    platform::Ease MoveEase = platform::Ease::OutCubic;
    platform::Ease ScaleEase = platform::Ease::InOutBack;
};

// A new sticker's card flying along an arc into its set card, vanishing at the end.
struct CardFlyToSetAnimationSettings {
    float DelayBeforeMove = 0.04f;
    float MoveDuration = 0.42f;
    float ArcHeight = 140.0f;
    float PhaseToMiddle = 0.45f;
    platform::Ease ToMiddleEase = platform::Ease::OutQuad;
    platform::Ease MoveEase = platform::Ease::InOutSine;
    float HideStartProgress = 0.92f;
    float HideDuration = 0.08f;
    platform::Ease HideEase = platform::Ease::InSine;
};

}  // namespace brevok::App::Albums::PackOpening
