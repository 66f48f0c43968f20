// The icon of a granted league reward: it rises by animationOffset while fading out, comes back to
// its place, then fades in with a punch of its scale; the callback runs when that is done. Each play
// first stops the last one and resets the icon (at its place, scale 1, white); disabling does the
// same. Template fields: "rewardIconTransform", "rewardIconImage" (paths), "animationOffset",
// "animationDuration".
#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class Image;
class RectTransform;
class TweenManager;
}  // namespace platform

namespace brevok::Pvp::Leaderboards::UI {

class UILeaderboardRewardsPlayer final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    // Plays the reward; onDone runs once it ends (at once off a canvas).
    void Play(std::function<void()> onDone);
    [[nodiscard]] bool IsPlaying() const { return _playing; }

protected:
    void OnDisable() override;

private:
    void Reset();
    [[nodiscard]] platform::TweenManager* Tweens() const;

    platform::Ref<platform::RectTransform> _rewardIconTransform;
    platform::Ref<platform::Image> _rewardIconImage;
    glm::vec2 _animationOffset{0.0f, 160.0f};
    float _animationDuration = 0.5f;
    bool _playing = false;
};

}  // namespace brevok::Pvp::Leaderboards::UI
