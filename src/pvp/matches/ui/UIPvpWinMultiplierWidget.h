// The arrow over the multiplier sections of the PvP win screen. While running, the arrow sweeps
// the bar there and back once per duration (progress 0 at the left end, 1 at the right); stopping
// keeps the progress under it and answers the multiplier of the first section whose range [x, y)
// holds it (the last section's when none does, 1 without sections). Run restarts from the left.
// Fields: arrow (path of the arrow's node, moved along the bar's width), barWidth, duration,
// sections (paths of Section nodes, in order).
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace brevok::Pvp::UI {

struct MultiplierSection {
    glm::vec2 Range{0.0f, 0.0f};
    int Mult = 1;
};

class UIPvpWinMultiplierWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    // The multiplier under progress.
    [[nodiscard]] static int GetMult(const std::vector<MultiplierSection>& sections, float progress);
    // The progress at a normalized time of the sweep (a triangle: 0 -> 1 -> 0).
    [[nodiscard]] static float ProgressAt(float normalizedTime);

    void PlayGame() { Run(); }
    void ResumeGame() { Run(); }
    void StopAnimationAndKeepMult(int& multiplier);
    [[nodiscard]] bool IsRunning() const { return _running; }
    [[nodiscard]] float LastProgressValue() const { return _lastProgressValue; }

protected:
    void Awake() override;
    void OnDisable() override { _running = false; }
    void Update() override;

private:
    void Run();
    void PlaceArrow(float progress);

    platform::Ref<platform::GameObject> _arrow;
    std::vector<std::string> _sectionPaths;
    std::vector<MultiplierSection> _sections;
    float _barWidth = 800.0f;
    float _duration = 1.6f;
    float _time = 0.0f;
    float _lastProgressValue = 0.0f;
    bool _running = false;
};

}  // namespace brevok::Pvp::UI
