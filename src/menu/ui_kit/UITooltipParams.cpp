/*
 * Holds the tooltip settings and parameter values that other code may change at run time, and
 * packs their current state into a TooltipParams on request.
 */
#include "menu/ui_kit/UITooltipParams.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Dravik::Tooltips {

void UITooltipParams::Register(platform::ComponentRegistry& registry) {
    registry.Register<UITooltipParams>("UITooltipParams")
        .Field("term", &UITooltipParams::_tooltipLocalizedString)
        .Field("screenBorderMargin", &UITooltipParams::_screenBorderMargin)
        .Field("stepDuration", &UITooltipParams::_stepDuration)
        .Field("targetPosition", &UITooltipParams::_targetPosition)
        .Field("showDelay", &UITooltipParams::_showDelay)
        .Field("hideDelay", &UITooltipParams::_hideDelay);
}

// A forced call empties the parameters but leaves the term and timing as they are. An unforced
// call only sets the flag, so values set before Awake survive it.
void UITooltipParams::Initialize(bool force) {
    if (!_initialized || force) {
        if (force) {
            _localizationParams.clear();
        }
        _initialized = true;
    }
}

// With A=1 stored, passing A=2 and B=3 leaves A=2 and B=3. If a name occurs twice in one call, the
// later value wins.
void UITooltipParams::SetLocalizedParameters(const platform::LocalizationParameters& parameters) {
    Initialize(false);
    for (const auto& parameter : parameters) {
        const auto& [key, value] = parameter;
        if (key.empty()) {
            platform::Log::Warning("UITooltipParams", "SetLocalizedParameters", "key is null");
            continue;
        }
        // The lambda reads parameter.first because C++17 does not let a lambda capture the
        // structured binding key.
        auto found = std::find_if(_localizationParams.begin(), _localizationParams.end(),
                                  [&](const auto& entry) { return entry.first == parameter.first; });
        if (found != _localizationParams.end()) {
            found->second = value;
        } else {
            _localizationParams.emplace_back(key, value);
        }
    }
}

TooltipParams UITooltipParams::Params() {
    // The margin, step duration, show delay and hide delay are all floats, so swapping two of them
    // would still compile; keep this order in step with the constructor.
    return TooltipParams(&platform::RectTransform::Of(GetGameObject()), _targetPosition, _screenBorderMargin,
                         _stepDuration, _showDelay, _hideDelay, _tooltipLocalizedString, _localizationParams);
}

}  // namespace Dravik::Tooltips
