/*
 * Builds the parameter set of a tooltip, which is read-only afterwards except by assigning a whole
 * new one.
 */
#include "menu/ui_kit/TooltipData.h"

#include "platform/ui/RectTransform.h"

namespace Dravik::Tooltips {

TooltipParams::TooltipParams(platform::RectTransform* buttonRectTransform, glm::vec2 targetPosition,
                             float screenBorderMargin, float stepDuration, float showDelay, float hideDelay,
                             std::string tooltipLocalizedString,
                             platform::LocalizationParameters localizationParams)
    : _buttonRectTransform(buttonRectTransform),
      _screenBorderMargin(screenBorderMargin),
      _tooltipLocalizedString(std::move(tooltipLocalizedString)),
      _stepDuration(stepDuration),
      _targetPosition(targetPosition),
      _showDelay(showDelay),
      _hideDelay(hideDelay),
      _localizationParams(std::move(localizationParams)) {}

}  // namespace Dravik::Tooltips
