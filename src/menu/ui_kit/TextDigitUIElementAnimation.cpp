/*
 * Runs a float tween whose setter writes each value, formatted, into the node's text. Run prepares
 * the component if needed, kills the previous count, shows the start number and then starts the
 * tween. The tween handle is kept so that Stop, a new Run or destruction can end the count.
 */
#include "menu/ui_kit/TextDigitUIElementAnimation.h"

#include <string_view>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace brevok::UIKit {

void TextDigitUIElementAnimation::Register(platform::ComponentRegistry& registry) {
    registry.Register<TextDigitUIElementAnimation>("TextDigitUIElementAnimation")
        .Field("delay", &TextDigitUIElementAnimation::_delay)
        .Field("from", &TextDigitUIElementAnimation::_from)
        .Field("to", &TextDigitUIElementAnimation::_to)
        .Field("format", &TextDigitUIElementAnimation::_format)
        .Field("ease", &TextDigitUIElementAnimation::_ease)
        .Field("duration", &TextDigitUIElementAnimation::_duration);
}

void TextDigitUIElementAnimation::Initialize() {
    // Null when the node has no text; the count then still runs and reports its end, but shows
    // nothing.
    _text = GetGameObject().GetComponent<platform::Text>();
    _currentDelay = _delay;
    UIElementAnimation::Initialize();
}

// Replaces each "{0}" in the format, so 12.7 in "+{0}<sprite=0>" gives "+12<sprite=0>". The search
// resumes after the inserted number; a format without the mark comes back unchanged.
std::string TextDigitUIElementAnimation::Format(float value) const {
    std::string shown = _format;
    const std::string number = std::to_string(static_cast<int>(value));
    for (std::size_t at = shown.find("{0}"); at != std::string::npos;
         at = shown.find("{0}", at + number.size())) {
        shown.replace(at, 3, number);
    }
    return shown;
}

void TextDigitUIElementAnimation::Run(std::function<void()> callback) {
    if (!IsInitialized()) {
        Initialize();
    }
    platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject());
    // Kill the old count before the value is reset, or two tweens would write the same value and
    // text.
    _tween.Kill();
    _value = static_cast<float>(_from);
    // The start number appears at once, so it is already visible during the delay.
    if (_text != nullptr) {
        _text->SetText(Format(_value));
    }
    // With no UI system the text stays at the start number and the callback is not called.
    if (ui == nullptr) {
        return;
    }
    platform::Ease ease = platform::Ease::Linear;
    platform::TryParseEase(_ease, ease);
    _tween = ui->Tweens()
                 .To([this] { return _value; },
                     [this](float value) {
                         _value = value;
                         if (_text != nullptr) {
                             _text->SetText(Format(value));
                         }
                     },
                     static_cast<float>(_to), _duration)
                 .SetEase(ease)
                 .SetDelay(_currentDelay)
                 .SetTarget(this)
                 .OnComplete([callback = std::move(callback)] {
                     if (callback) {
                         callback();
                     }
                 });
}

void TextDigitUIElementAnimation::Stop() {
    _tween.Kill();
}

// The tween's getter and setter hold this, so it must not outlive the component.
void TextDigitUIElementAnimation::OnDestroy() {
    _tween.Kill();
}

}  // namespace brevok::UIKit
