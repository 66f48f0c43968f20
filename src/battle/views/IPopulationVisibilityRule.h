// Whether an owner may see a building's population: the fog of war's question. Until that rule is
// bound every population is visible.
#pragma once

#include "app/types/PlayerType.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class Building;

class IPopulationVisibilityRule {
public:
    virtual ~IPopulationVisibilityRule() = default;
    [[nodiscard]] virtual bool IsPopulationVisible(const Building& building) const = 0;
};

// Every population is visible.
class AlwaysVisiblePopulationRule final : public IPopulationVisibilityRule {
public:
    using Interfaces = platform::di::Interfaces<IPopulationVisibilityRule>;
    [[nodiscard]] bool IsPopulationVisible(const Building&) const override { return true; }
};

}  // namespace brevok::Gameplays
