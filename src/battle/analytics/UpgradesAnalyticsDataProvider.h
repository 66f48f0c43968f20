// The player's start population and population rate, as the meta stats give them before the
// battle's impacts, for the "level_upgrades" block. Main thread.
#pragma once

#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class IMetaController;
}

namespace brevok::Gameplays::Analytics {

class LevelUpgradesEventData;

class UpgradesAnalyticsDataProvider final {
public:
    using Inject = platform::di::Inject<IMetaController&>;
    explicit UpgradesAnalyticsDataProvider(IMetaController& metaController)
        : _metaController(metaController) {}
    UpgradesAnalyticsDataProvider(const UpgradesAnalyticsDataProvider&) = delete;
    UpgradesAnalyticsDataProvider& operator=(const UpgradesAnalyticsDataProvider&) = delete;

    // Always true.
    bool TryGetData(LevelUpgradesEventData& data);

private:
    IMetaController& _metaController;
};

}  // namespace brevok::Gameplays::Analytics
