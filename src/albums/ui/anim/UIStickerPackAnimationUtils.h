// Timing helpers of the album screens and the pack opening: scaled-time delays, the arc a flying
// card takes, cancellation sources tied to a component's lifetime, awaiting a tween, and playing a
// set of particle bursts until the last one has finished.
//
// Every wait resumes on the frame loop's task phase. A cancelled token ends a wait with
// OperationCanceledError; an awaited tween is then killed where it stands. Main thread only.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace platform {
class GameObject;
}

namespace brevok::App::Albums::UI {

class UIAlbumParticleEffect;

// Where an arc flight turns, and how its time splits between the two legs.
struct ArcRoute {
    glm::vec2 MiddlePosition{0.0f};
    float FirstPhaseDuration = 0.0f;
    float SecondPhaseDuration = 0.0f;
};

class UIStickerPackAnimationUtils final {
public:
    // Waits delaySeconds of scaled game time; completes at once for 0 or less.
    static platform::Task<void> DelayIfNeededAsync(float delaySeconds, platform::CancellationToken token);

    // The midpoint lifted by arcHeight (world up), the first leg totalDuration * phaseToMiddle and
    // the second leg the rest.
    [[nodiscard]] static ArcRoute BuildArcRoute(glm::vec2 start, glm::vec2 target, float arcHeight,
                                                float phaseToMiddle, float totalDuration);

    // A source cancelled when lifetime (a component's own lifetime token, cancelled when it is
    // destroyed) or any of tokens is cancelled.
    [[nodiscard]] static platform::CancellationTokenSource CreateLinkedCTS(
        platform::CancellationToken lifetime, std::initializer_list<platform::CancellationToken> tokens = {});

    // Ends when the tween is no longer active (completed or killed elsewhere). A cancelled token
    // kills the tween without completing it and throws OperationCanceledError.
    static platform::Task<void> AwaitTween(platform::Tween tween, platform::CancellationToken token);

    // Plays every effect and ends once each has reported its last particle finished. With no
    // effects it never ends by itself (callers start such lists without waiting). Null entries
    // count as finished.
    // A template's ease name ("OutBack"); an unknown name is logged against owner and gives fallback.
    [[nodiscard]] static platform::Ease ParseEase(const std::string& name, platform::Ease fallback,
                                                  const platform::GameObject& owner, std::string_view type);

    static platform::Task<void> PlayParticles(std::span<UIAlbumParticleEffect* const> effects,
                                              platform::CancellationToken token);
};

}  // namespace brevok::App::Albums::UI
