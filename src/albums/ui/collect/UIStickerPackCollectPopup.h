// The pack-collect popup ("UIStickerPackCollectPopup"): a newly earned pack pops up where it was
// earned (a burst, three scale steps and a glow fading in), pauses while the glow fades out, then
// jumps along an arc to the target (the albums tab) while it shrinks, and the popup hides. The
// counter shows the amount through counterTextFormat ("{0}" stands for it). The phases run on the
// frame loop in scaled time and are not cancelled. Template fields: "counterText",
// "counterTextFormat", "stickerPackImage" (Image node), "fxGlow" (CanvasGroup node), "appearFx"
// (UIAlbumParticleEffect nodes), "showDuration", "showScaleUp", "showScaleDown", "showScaleSettle",
// their "...DurationMultiplier" and "...Ease", "moveDelay", "moveDuration", "moveJumpPower",
// "moveEase", "scaleDelay", "scaleEndSize".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"

namespace platform {
class CanvasGroup;
class Image;
class Popup;
class Text;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::App::Albums::UI {

class UIAlbumParticleEffect;

class UIStickerPackCollectPopup final : public platform::Component {
public:
    static constexpr std::string_view POPUP_NAME = "UIStickerPackCollectPopup";

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    // Shows the flight from spawn to target (world points) and hides the popup at its end.
    platform::Task<void> ShowAsync(std::string icon, int amount, glm::vec2 spawnWorldPosition,
                                   glm::vec2 targetWorldPosition);

    // The amount as the counter shows it.
    [[nodiscard]] std::string FormatCounter(int amount) const;

protected:
    void Awake() override;

private:
    platform::Ref<platform::Popup> _popup;
    platform::Ref<platform::Text> _counterText;
    std::string _counterTextFormat = "x{0}";
    platform::Ref<platform::Image> _stickerPackImage;
    platform::Ref<platform::CanvasGroup> _fxGlowCanvasGroup;
    std::vector<platform::Ref<UIAlbumParticleEffect>> _appearFx;
    float _showDuration = 0.3f;
    float _showScaleUp = 1.2f;
    float _showScaleDown = 0.9f;
    float _showScaleSettle = 1.0f;
    float _showScaleUpDurationMultiplier = 0.5f;
    float _showScaleDownDurationMultiplier = 0.25f;
    float _showScaleSettleDurationMultiplier = 0.25f;
    platform::Ease _showScaleUpEase = platform::Ease::OutBack;
    platform::Ease _showScaleDownEase = platform::Ease::InOutSine;
    platform::Ease _showScaleSettleEase = platform::Ease::OutSine;
    float _moveDelay = 0.2f;
    float _moveDuration = 0.5f;
    float _moveJumpPower = 200.0f;
    platform::Ease _moveEase = platform::Ease::InOutCubic;
    float _scaleDelay = 0.1f;
    float _scaleEndSize = 0.3f;
    // Template ease names, read in Awake.
    std::string _showScaleUpEaseName = "OutBack";
    std::string _showScaleDownEaseName = "InOutSine";
    std::string _showScaleSettleEaseName = "OutSine";
    std::string _moveEaseName = "InOutCubic";
};

}  // namespace brevok::App::Albums::UI
