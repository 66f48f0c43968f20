// What the race's flow asks of the window flow: whether a region rush window is open, and to show
// the race-over window at once. The window state machine attaches itself to the flow provider
// when it starts and detaches when disposed; with none attached no window counts as open.
#pragma once

#include <string_view>

namespace brevok::RegionRush {

class IRegionRushWindowFlow {
public:
    virtual ~IRegionRushWindowFlow() = default;
    [[nodiscard]] virtual bool IsAnyStatePlaying() const = 0;
    virtual void EnterRaceIsOver(std::string_view placement) = 0;
};

}  // namespace brevok::RegionRush
