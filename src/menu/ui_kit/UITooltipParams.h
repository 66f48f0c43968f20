// Tooltip settings placed on a button of a screen: the term, its parameters, the margin to the
// screen edges and the timing (template fields: term, screenBorderMargin 50, stepDuration 0.2,
// targetPosition, showDelay 0, hideDelay 1). Params() builds the TooltipParams pointing at this
// node's rectangle.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "menu/ui_kit/TooltipData.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"

namespace Dravik::Tooltips {

class UITooltipParams final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    // Sets each pair's value (new names added, others kept); an empty name is logged and skipped.
    void SetLocalizedParameters(const platform::LocalizationParameters& parameters);
    void ChangeLocalizedString(std::string term) { _tooltipLocalizedString = std::move(term); }
    void Initialize(bool force);
    [[nodiscard]] bool IsInitialized() const { return _initialized; }

    [[nodiscard]] const std::string& TooltipLocalizedString() const { return _tooltipLocalizedString; }
    [[nodiscard]] const platform::LocalizationParameters& LocalizationParams() const {
        return _localizationParams;
    }
    [[nodiscard]] TooltipParams Params();

protected:
    void Awake() override { Initialize(false); }

private:
    float _screenBorderMargin = 50.0f;
    std::string _tooltipLocalizedString;
    float _stepDuration = 0.2f;
    glm::vec2 _targetPosition{0.0f, 0.0f};
    float _showDelay = 0.0f;
    float _hideDelay = 1.0f;
    platform::LocalizationParameters _localizationParams;
    bool _initialized = false;
};

}  // namespace Dravik::Tooltips
