// The search screen's spinner: images laid out in a circle take colours of a gradient, each at its
// phase (image i of n starts at i / n, eased by the curve), and the phases run round once per
// duration. Enabling starts a run, Play one more (each run advances the phases). Fields: images
// (paths), gradient (colours, evenly spaced over [0, 1]), curve (an ease name, "Linear" by
// default), duration (seconds).
#pragma once

#include <string>
#include <vector>

#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"

namespace brevok::Pvp::UI {

class UICirclesAnimatedLoading final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    // The gradient's colour at t in [0, 1]; white without colours.
    [[nodiscard]] static platform::Color Evaluate(const std::vector<platform::Color>& gradient, float t);

    void Play();
    [[nodiscard]] int Runs() const { return _runs; }

protected:
    void OnEnable() override { Play(); }
    void OnDisable() override { _runs = 0; }
    void Update() override;

private:
    void Paint();

    std::vector<std::string> _images;
    std::vector<platform::Color> _gradient;
    std::string _curve = "Linear";
    float _duration = 1.0f;
    std::vector<float> _phases;
    int _runs = 0;
};

}  // namespace brevok::Pvp::UI
