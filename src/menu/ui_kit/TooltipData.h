// What one tooltip entry shows and where a tooltip points: TooltipData is one row (a localization
// term with parameters, else a plain text, each optionally with an icon sprite); TooltipParams is
// the target rectangle, the screen margin, the one-entry term and the animation timing.
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "platform/scene/Ref.h"
#include "platform/ui/Localization.h"

namespace platform {
class RectTransform;
}

namespace Dravik::Tooltips {

struct TooltipData {
    std::string Term;
    platform::LocalizationParameters TermParameters;
    std::string Text;
    std::string Icon;
};

class TooltipParams {
public:
    TooltipParams() = default;
    TooltipParams(platform::RectTransform* buttonRectTransform, glm::vec2 targetPosition,
                  float screenBorderMargin, float stepDuration, float showDelay, float hideDelay,
                  std::string tooltipLocalizedString, platform::LocalizationParameters localizationParams);

    [[nodiscard]] platform::RectTransform* ButtonRectTransform() const { return _buttonRectTransform.Get(); }
    [[nodiscard]] float ScreenBorderMargin() const { return _screenBorderMargin; }
    [[nodiscard]] const std::string& TooltipLocalizedString() const { return _tooltipLocalizedString; }
    [[nodiscard]] float StepDuration() const { return _stepDuration; }
    [[nodiscard]] glm::vec2 TargetPosition() const { return _targetPosition; }
    [[nodiscard]] float ShowDelay() const { return _showDelay; }
    [[nodiscard]] float HideDelay() const { return _hideDelay; }
    [[nodiscard]] const platform::LocalizationParameters& LocalizationParams() const {
        return _localizationParams;
    }

private:
    platform::Ref<platform::RectTransform> _buttonRectTransform;
    float _screenBorderMargin = 50.0f;
    std::string _tooltipLocalizedString;
    float _stepDuration = 0.2f;
    glm::vec2 _targetPosition{0.0f, 0.0f};
    float _showDelay = 0.0f;
    float _hideDelay = 1.0f;
    platform::LocalizationParameters _localizationParams;
};

}  // namespace Dravik::Tooltips
