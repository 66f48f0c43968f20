/*
 * Sweeps an arrow along a bar and turns the place where it stops into a reward multiplier. Awake
 * copies the section ranges from the scene, Run resets the clock, and Update advances it and moves
 * the arrow through ProgressAt and PlaceArrow. StopAnimationAndKeepMult derives progress from that
 * same clock, so the answer matches the arrow's last placed position.
 */
#include "pvp/matches/ui/UIPvpWinMultiplierWidget.h"

#include <cmath>

#include "menu/settings/UISettingsOld.h"
#include "platform/core/Clock.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"

namespace brevok::Pvp::UI {

void UIPvpWinMultiplierWidget::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIPvpWinMultiplierWidget>("UIPvpWinMultiplierWidget")
        .Field("arrow", &UIPvpWinMultiplierWidget::_arrow)
        .Field("barWidth", &UIPvpWinMultiplierWidget::_barWidth)
        .Field("duration", &UIPvpWinMultiplierWidget::_duration)
        .Field("sections", &UIPvpWinMultiplierWidget::_sectionPaths);
}

int UIPvpWinMultiplierWidget::GetMult(const std::vector<MultiplierSection>& sections, float progress) {
    if (sections.empty()) {
        return 1;
    }
    // Ranges are half-open, so with [0, 0.5) and [0.5, 1) a progress of 0.5 belongs to the second,
    // while exactly 1 matches neither and takes the last section's multiplier below.
    for (const MultiplierSection& section : sections) {
        if (section.Range.x <= progress && progress < section.Range.y) {
            return section.Mult;
        }
    }
    return sections.back().Mult;
}

float UIPvpWinMultiplierWidget::ProgressAt(float normalizedTime) {
    // Dropping the whole part makes the sweep repeat: 1.75 gives t = 0.75 and progress 1 - |1.5 -
    // 1| = 0.5, on the way back.
    const float t = normalizedTime - std::floor(normalizedTime);
    return 1.0f - std::fabs(2.0f * t - 1.0f);
}

void UIPvpWinMultiplierWidget::Awake() {
    _sections.clear();
    for (const std::string& path : _sectionPaths) {
        platform::GameObject* node = GetGameObject().Find(path);
        // Paths without a node or a Section are skipped, so _sections can be shorter than
        // _sectionPaths.
        if (const auto* section = node != nullptr ? node->GetComponent<Menu::Section>() : nullptr) {
            _sections.push_back({section->Range(), section->Mult()});
        }
    }
}

void UIPvpWinMultiplierWidget::Run() {
    _time = 0.0f;
    _running = true;
    PlaceArrow(0.0f);
}

void UIPvpWinMultiplierWidget::Update() {
    if (!_running || _duration <= 0.0f) {
        return;
    }
    _time += GetScene().Manager().Loop().GetClock().UnscaledDeltaTime();
    PlaceArrow(ProgressAt(_time / _duration));
}

void UIPvpWinMultiplierWidget::PlaceArrow(float progress) {
    if (platform::GameObject* arrow = _arrow.Get()) {
        platform::RectTransform& rect = platform::RectTransform::Of(*arrow);
        // The bar is centred on anchored x = 0: at width 800, progress 0 gives -400 and progress 1
        // gives 400.
        rect.SetAnchoredPosition({(progress - 0.5f) * _barWidth, rect.AnchoredPosition().y});
    }
}

void UIPvpWinMultiplierWidget::StopAnimationAndKeepMult(int& multiplier) {
    _running = false;
    _lastProgressValue = _duration > 0.0f ? ProgressAt(_time / _duration) : 0.0f;
    multiplier = GetMult(_sections, _lastProgressValue);
}

}  // namespace brevok::Pvp::UI
