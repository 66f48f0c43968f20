// The bottom bar's albums gate from the albums feature: on while the feature is on, available while
// a current album exists, unlocked from the first album row's level.
#pragma once

#include "menu/bottom_menu/BottomMenuGates.h"
#include "platform/di/Inject.h"

namespace brevok::App::Albums {
class AlbumGeneratorController;
class AlbumsConfigProvider;
class AlbumsCurrentRuntimeDataController;
}  // namespace brevok::App::Albums

namespace brevok::App::Albums::UI {

class AlbumsTabSource final : public brevok::BottomMenu::IAlbumsTabSource {
public:
    using Interfaces = platform::di::Interfaces<brevok::BottomMenu::IAlbumsTabSource>;
    using Inject = platform::di::Inject<AlbumsConfigProvider&, AlbumsCurrentRuntimeDataController&,
                                        AlbumGeneratorController&>;
    AlbumsTabSource(AlbumsConfigProvider& configProvider, AlbumsCurrentRuntimeDataController& runtimeDataController,
                    AlbumGeneratorController& generatorController)
        : _configProvider(configProvider),
          _runtimeDataController(runtimeDataController),
          _generatorController(generatorController) {}

    [[nodiscard]] bool IsEnabled() const override;
    [[nodiscard]] bool IsAlbumAvailable() const override;
    [[nodiscard]] int GetAvailableFromLevel() const override;

private:
    AlbumsConfigProvider& _configProvider;
    AlbumsCurrentRuntimeDataController& _runtimeDataController;
    AlbumGeneratorController& _generatorController;
};

}  // namespace brevok::App::Albums::UI
