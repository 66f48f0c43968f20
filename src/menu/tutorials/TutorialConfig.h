// One tutorial as authored: its id (looked up ignoring letter case) and its ordered steps, each with
// the UI elements it highlights, how taps outside them are treated, its back-fade timing and the
// trigger that ends it. Load reads the JSON record; unknown keys are logged and skipped.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Dravik::Tutorials {

enum class ETutorialAnimationId { NONE = 0, FRAME = 1, FINGER = 2 };

class TutorialConfig {
public:
    enum class ESoftStepMode { NONE = 0, ONLY_TUTORIAL_BUTTON = 1, ANY_BUTTON = 2 };

    struct TutorialUIElement {
        std::string _id;
        std::string _parameter;
        // Absent in the record: no animator at all; an empty list: an animator with no widget.
        std::optional<std::vector<ETutorialAnimationId>> _animationIds;

        [[nodiscard]] const std::string& Id() const { return _id; }
        // Null when the element has no animation ids.
        [[nodiscard]] const std::vector<ETutorialAnimationId>* AnimationIds() const {
            return _animationIds ? &*_animationIds : nullptr;
        }
        // None for an empty text.
        [[nodiscard]] std::optional<std::string> Parameter() const {
            return _parameter.empty() ? std::nullopt : std::optional<std::string>(_parameter);
        }
    };

    struct TutorialTrigger {
        std::string _id;
        std::string _parameter;

        [[nodiscard]] const std::string& Id() const { return _id; }
        [[nodiscard]] const std::string& Parameter() const { return _parameter; }
    };

    struct FadeConfig {
        bool _showFade = false;
        float _showDelay = 0.0f;
        bool _hideFade = false;
        float _hideDelay = 0.0f;
        float _duration = 0.0f;
    };

    struct TutorialStep {
        std::string _id;
        ESoftStepMode _softStepMode = ESoftStepMode::NONE;
        FadeConfig _fadeConfig;
        std::vector<TutorialUIElement> _uiElements;
        TutorialTrigger _endTrigger;

        [[nodiscard]] const std::string& Id() const { return _id; }
        [[nodiscard]] ESoftStepMode SoftStepMode() const { return _softStepMode; }
        [[nodiscard]] const std::vector<TutorialUIElement>& UIElements() const { return _uiElements; }
        [[nodiscard]] const TutorialTrigger& EndTrigger() const { return _endTrigger; }
    };

    TutorialConfig() = default;
    TutorialConfig(std::string id, std::vector<TutorialStep> steps)
        : _id(std::move(id)), _steps(std::move(steps)) {}

    // A config from its record; source names it in messages. A record without steps is logged.
    static TutorialConfig Load(const nlohmann::json& record, std::string_view source);

    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] const std::vector<TutorialStep>& TutorialSteps() const { return _steps; }

private:
    std::string _id;
    std::vector<TutorialStep> _steps;
};

}  // namespace Dravik::Tutorials
