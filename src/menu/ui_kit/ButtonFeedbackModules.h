// The three parts of a button's press feedback (scale, sound, vibration). Each takes its settings
// from the buttons' feedback config at set-up, unless the button overrides them; a record the
// config lacks is made in code and so disabled.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "menu/ui_kit/ButtonsFeedbackConfig.h"
#include "platform/scene/Ref.h"

namespace platform {
class RectTransform;
}

namespace brevok::Menu {

template <class T>
class BaseButtonFeedbackModule {
public:
    virtual ~BaseButtonFeedbackModule() = default;

    // The settings in force exist and are enabled.
    [[nodiscard]] bool IsEnabled() const { return _currentData.has_value() && _currentData->IsEnabled; }
    // The settings in force; a disabled record before set-up.
    [[nodiscard]] const T& Data() const { return _currentData ? *_currentData : _data; }

    // The button's own settings when overridden or when there is no config, else the config's.
    void Setup(const ButtonsFeedbackConfig* config) {
        _defaultData.reset();
        if (config != nullptr) {
            _defaultData = GetDefaultData(*config);
        }
        _currentData = _isOverrideData || !_defaultData ? _data : *_defaultData;
    }

    bool _isOverrideData = false;
    T _data;

protected:
    [[nodiscard]] virtual T GetDefaultData(const ButtonsFeedbackConfig& config) const = 0;

private:
    std::optional<T> _defaultData;
    std::optional<T> _currentData;
};

class ScaleButtonFeedbackModule final : public BaseButtonFeedbackModule<ScaleButtonFeedbackData> {
public:
    [[nodiscard]] const std::vector<platform::Ref<platform::RectTransform>>& ScaleTargets() const {
        return _scaleTargets;
    }
    [[nodiscard]] glm::vec2 PressedScale() const { return Data().PressedScale; }

    std::vector<platform::Ref<platform::RectTransform>> _scaleTargets;

protected:
    [[nodiscard]] ScaleButtonFeedbackData GetDefaultData(const ButtonsFeedbackConfig& config) const override {
        return config.ScaleFeedbackData().value_or(ScaleButtonFeedbackData{});
    }
};

class SoundButtonFeedbackModule final : public BaseButtonFeedbackModule<SoundButtonFeedbackData> {
public:
    [[nodiscard]] const std::string& SoundKey() const { return Data().SoundKey; }

protected:
    [[nodiscard]] SoundButtonFeedbackData GetDefaultData(const ButtonsFeedbackConfig& config) const override {
        return config.SoundFeedbackData().value_or(SoundButtonFeedbackData{});
    }
};

class VibrationButtonFeedbackModule final : public BaseButtonFeedbackModule<VibrationButtonFeedbackData> {
public:
    [[nodiscard]] Dravik::Vibrations::EVibrationId VibrationId() const { return Data().VibrationId; }

protected:
    [[nodiscard]] VibrationButtonFeedbackData GetDefaultData(
        const ButtonsFeedbackConfig& config) const override {
        return config.VibrationFeedbackData().value_or(VibrationButtonFeedbackData{});
    }
};

}  // namespace brevok::Menu
