// The fog drawn over a building's population counter while the counter is hidden by a modifier, and
// the factory that gives each counter its own. The battle rules bind the factory; without one a
// counter falls back to its plain placeholder. Main thread only.
#pragma once

#include <memory>

namespace brevok::Gameplays {

class IPopulationFogView {
public:
    virtual ~IPopulationFogView() = default;
    // Shows (or hides) the fog; animated fades it, else it is applied at once.
    virtual void SetVisible(bool isVisible, bool animated) = 0;
    // Stops a running fade where it is (the counter went away or its building went inactive).
    virtual void StopFade() = 0;
    // Whether the fog's object is active, and the fog sprite's alpha (0 to 1).
    [[nodiscard]] virtual bool IsShown() const = 0;
    [[nodiscard]] virtual float Alpha() const = 0;
};

class IPopulationFogViewFactory {
public:
    virtual ~IPopulationFogViewFactory() = default;
    // A fog for one counter, hidden; it lives as long as the counter.
    [[nodiscard]] virtual std::unique_ptr<IPopulationFogView> CreateFogView() = 0;
};

}  // namespace brevok::Gameplays
