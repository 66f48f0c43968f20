// Binds the albums' packs and turns: the pack queue with its provider (the rewards' sticker-pack
// queue and generation's, started eagerly so the queue is loaded and its head checked), the roll and
// issue services, the start and daily pack grants, the window turn "albums" with its popups (done at
// once unless the album screens bound theirs first), the set and album completion rewards, and the
// developer page and dev buttons when asked. Every binding is a single instance.
//
// Needs from the container: the albums' model (AlbumsModelInstaller), the pity-timer roller
// (PityTimerProvider), the rewards (RewardsCollector, RewardsEntitiesProvider, IRewardsViewController),
// ILevelProvider, IDateTimeProvider, ISettingsStore, and the developer panel for the page.
#pragma once

#include "platform/di/Installer.h"

namespace brevok::App::Albums {

class AlbumsPacksInstaller final : public platform::di::IInstaller {
public:
    // devPanel: the "Albums" page; devButtons: the main menu's dev/albums buttons work.
    AlbumsPacksInstaller(bool devPanel, bool devButtons) : _devPanel(devPanel), _devButtons(devButtons) {}

    void InstallBindings(platform::di::Container& container) override;

private:
    bool _devPanel = false;
    bool _devButtons = false;
};

}  // namespace brevok::App::Albums
