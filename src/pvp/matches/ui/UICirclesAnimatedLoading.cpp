/*
 * Animates a row of images by keeping a phase between 0 and 1 for each and colouring it from a
 * gradient at that phase. Play sets the phases and paints once, then Update advances them by the
 * frame time and paints again. While _runs is 0, Update does nothing.
 */
#include "pvp/matches/ui/UICirclesAnimatedLoading.h"

#include <algorithm>
#include <cmath>

#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Image.h"

namespace brevok::Pvp::UI {

void UICirclesAnimatedLoading::Register(platform::ComponentRegistry& registry) {
    registry.Register<UICirclesAnimatedLoading>("UICirclesAnimatedLoading")
        .Field("images", &UICirclesAnimatedLoading::_images)
        .Field("gradient", &UICirclesAnimatedLoading::_gradient)
        .Field("curve", &UICirclesAnimatedLoading::_curve)
        .Field("duration", &UICirclesAnimatedLoading::_duration);
}

platform::Color UICirclesAnimatedLoading::Evaluate(const std::vector<platform::Color>& gradient, float t) {
    if (gradient.empty()) {
        return platform::Colors::White;
    }
    if (gradient.size() == 1) {
        return gradient.front();
    }
    const float scaled = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(gradient.size() - 1);
    // At t = 1 the scaled value is the last index; capping it one lower keeps index + 1 in range,
    // and a blend of 1 still gives the last colour.
    const auto index = std::min(static_cast<std::size_t>(scaled), gradient.size() - 2);
    return platform::Color::Lerp(gradient[index], gradient[index + 1], scaled - static_cast<float>(index));
}

void UICirclesAnimatedLoading::Play() {
    // The phases are spaced when _runs is 0: four images get 0, 0.25, 0.5 and 0.75. A further call
    // keeps them and raises _runs, which speeds up the animation.
    if (_runs == 0) {
        const std::size_t count = _images.size();
        _phases.assign(count, 0.0f);
        for (std::size_t i = 0; i < count; ++i) {
            _phases[i] = static_cast<float>(i) / static_cast<float>(count);
        }
        Paint();
    }
    ++_runs;
}

void UICirclesAnimatedLoading::Update() {
    // The duration test also guards the division below against zero.
    if (_runs == 0 || _duration <= 0.0f) {
        return;
    }
    // At a duration of 2, a frame time of 0.1 moves the phases by 0.05, or by 0.1 with two runs.
    const float step =
        GetScene().Manager().Loop().GetClock().DeltaTime() / _duration * static_cast<float>(_runs);
    for (float& phase : _phases) {
        phase = std::fmod(phase + step, 1.0f);
    }
    Paint();
}

void UICirclesAnimatedLoading::Paint() {
    platform::Ease ease = platform::Ease::Linear;
    (void)platform::TryParseEase(_curve, ease);
    // Nodes are looked up on each paint, and one that is missing or has no Image is skipped.
    for (std::size_t i = 0; i < _images.size() && i < _phases.size(); ++i) {
        platform::GameObject* node = GetGameObject().Find(_images[i]);
        if (auto* image = node != nullptr ? node->GetComponent<platform::Image>() : nullptr) {
            image->SetColor(Evaluate(_gradient, platform::EaseValue(ease, _phases[i])));
        }
    }
}

}  // namespace brevok::Pvp::UI
