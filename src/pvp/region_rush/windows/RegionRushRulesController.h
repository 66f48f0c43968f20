// Whether the rules popup was ever shown ("region_rush_rules_shown", 1 = shown).
#pragma once

#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::RegionRush {

class RegionRushRulesController final {
public:
    using Inject = platform::di::Inject<platform::ISettingsStore&>;
    explicit RegionRushRulesController(platform::ISettingsStore& store) : _store(store) {}
    RegionRushRulesController(const RegionRushRulesController&) = delete;
    RegionRushRulesController& operator=(const RegionRushRulesController&) = delete;

    [[nodiscard]] bool WasShown() const;
    // The rules popup calls it when it shows.
    void MarkAsShown();

private:
    platform::ISettingsStore& _store;
};

}  // namespace brevok::RegionRush
