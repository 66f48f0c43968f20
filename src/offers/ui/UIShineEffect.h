// A shine: a highlight that sweeps once across its element, from travel/2 left of its resting
// place to travel/2 right of it, over its play duration (game time), then hides. Play starts it
// from the beginning (a sweep in progress starts over); Stop halts it where it is; ResetEffect puts
// the highlight back at its start, hidden. Fields: "highlight" (the swept node, a child),
// "duration" (seconds), "travel" (local units).
#pragma once

#include <glm/vec2.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class GameObject;
}  // namespace platform

namespace brevok::OfferSystem::UI {

class UIShineEffect final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    [[nodiscard]] float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    [[nodiscard]] bool IsPlaying() const { return _isPlaying; }
    // How often a sweep has started, for checks.
    [[nodiscard]] int PlayCount() const { return _playCount; }

    void Play();
    void Stop();
    void ResetEffect();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void KillSweep();

    platform::Ref<platform::GameObject> _highlight;
    float _duration = 0.6f;
    float _travel = 600.0f;
    glm::vec2 _restingPosition{0.0f, 0.0f};
    bool _isPlaying = false;
    int _playCount = 0;
};

}  // namespace brevok::OfferSystem::UI
