// Tells the player that the bar has moved on to a new region: the menu's info popup in its INFO
// style with the visual config's term, for the config's time.
#pragma once

#include "platform/async/Task.h"
#include "platform/di/Inject.h"

namespace platform {
class Localization;
}

namespace brevok::Menu {
class InfoPopupService;
}

namespace brevok::RegionProgress {

class RegionProgressVisualConfig;

class RegionProgressInfoPopupService final {
public:
    using Inject = platform::di::Inject<RegionProgressVisualConfig&, Menu::InfoPopupService&, platform::Localization&>;
    RegionProgressInfoPopupService(RegionProgressVisualConfig& progressVisualConfig,
                                   Menu::InfoPopupService& infoPopupService, platform::Localization& localization)
        : _progressVisualConfig(progressVisualConfig),
          _infoPopupService(infoPopupService),
          _localization(localization) {}
    RegionProgressInfoPopupService(const RegionProgressInfoPopupService&) = delete;
    RegionProgressInfoPopupService& operator=(const RegionProgressInfoPopupService&) = delete;

    // Ends when the popup has hidden; a cancellation of that wait ends it quietly.
    platform::Task<> ShowStageChangedInfo();

private:
    RegionProgressVisualConfig& _progressVisualConfig;
    Menu::InfoPopupService& _infoPopupService;
    platform::Localization& _localization;
};

}  // namespace brevok::RegionProgress
