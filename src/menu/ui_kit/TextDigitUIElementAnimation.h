// Counts a number from `from` to `to` in the text on its node over duration seconds (ease), after a
// delay, showing each value truncated toward zero in format ("{0}" is the number); the callback runs
// when the count ends. SetDelay changes the delay of the next runs until Reset. Template fields:
// delay, from, format, ease, duration.
#pragma once

#include <functional>
#include <string>

#include "menu/ui_kit/UIElementAnimation.h"
#include "platform/tween/Tween.h"

namespace platform {
class ComponentRegistry;
class Text;
}  // namespace platform

namespace brevok::UIKit {

class TextDigitUIElementAnimation final : public UIElementAnimation {
public:
    static void Register(platform::ComponentRegistry& registry);

    void SetFrom(int from) { _from = from; }
    void SetTo(int to) { _to = to; }
    void SetDelay(float delay) { _currentDelay = delay; }
    void Reset() { _currentDelay = _delay; }
    void Run(std::function<void()> callback) override;
    void Stop() override;
    void Initialize() override;

    // The text shown for value.
    [[nodiscard]] std::string Format(float value) const;

protected:
    void OnDestroy() override;

private:
    float _delay = 0.0f;
    int _from = 0;
    std::string _format = "+{0}<sprite=0>";
    std::string _ease = "Linear";
    float _duration = 0.5f;
    platform::Text* _text = nullptr;
    int _to = 0;
    float _currentDelay = 0.0f;
    float _value = 0.0f;
    platform::Tween _tween;
};

}  // namespace brevok::UIKit
