// Shows a short styled message in a new info popup (spawned through the app-wide spawner without
// injection), for the styles config's default time or a given one. Two calls show two popups.
#pragma once

#include <string>

#include "menu/shell/InfoPopupStylesConfig.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"

namespace brevok::Menu {

class IProjectPopupDiSpawnService;

class InfoPopupService final {
public:
    using Inject = platform::di::Inject<IProjectPopupDiSpawnService&, InfoPopupStylesConfig&>;
    InfoPopupService(IProjectPopupDiSpawnService& spawner, InfoPopupStylesConfig& styles)
        : _spawner(spawner), _styles(styles) {}
    InfoPopupService(const InfoPopupService&) = delete;
    InfoPopupService& operator=(const InfoPopupService&) = delete;

    platform::Task<void> Show(std::string text, EInfoPopupStyleId styleId,
                              platform::CancellationToken token = {});
    // Ends when the popup has hidden; at once (logged) when the popup cannot be made.
    platform::Task<void> Show(std::string text, float duration, EInfoPopupStyleId styleId,
                              platform::CancellationToken token = {});

private:
    IProjectPopupDiSpawnService& _spawner;
    InfoPopupStylesConfig& _styles;
};

}  // namespace brevok::Menu
