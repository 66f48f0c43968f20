// A burst of confetti over a layer's rectangle: coloured squares and ribbons leave near the top in a
// fan, rise to a peak, then fall past the bottom spinning. The pieces are made once under the layer
// and reused by every later burst; a burst restarts the pieces still flying. The look draws from the
// generator its owner hands in (one of the app's, so a run seed replays it).
#pragma once

#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Random.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
class Image;
class TweenManager;
}  // namespace platform

namespace brevok::Menu {

struct ConfettiLook {
    glm::vec2 RibbonSize{12.0f, 30.0f};
    glm::vec2 PieceSize{20.0f, 20.0f};
    float LargestCornerRadius = 10.0f;
    // How wide the fan leaves, and how far below the top (a fraction of the layer's height).
    float OriginSpread = 240.0f;
    float OriginDrop = 0.3f;
    // How far below the top a peak may lie (a fraction of the height).
    float PeakDrop = 0.1f;
    float LandSpread = 240.0f;
    // The fall lasts this long plus up to FallRange more (seconds).
    float FallBase = 1.6f;
    float FallRange = 1.0f;
    // Whether a piece goes out once it has landed.
    bool HideLanded = true;
};

class ConfettiBurst {
public:
    ConfettiBurst(ConfettiLook look, platform::Random random) : _look(look), _random(std::move(random)) {}

    void Play(platform::TweenManager& tweens, platform::GameObject& layer, int pieces);
    // Stops the pieces where they are.
    void Stop(platform::TweenManager& tweens);
    // Switches every piece off.
    void Hide();

private:
    ConfettiLook _look;
    std::vector<platform::Ref<platform::Image>> _pieces;
    platform::Random _random;
};

}  // namespace brevok::Menu
