/*
 * Binds the emoji relay, created at start, and the pictures config it takes by reference. The
 * factory holds its own copy of the config, so it does not rely on the installer staying alive.
 */
#include "pvp/matches/emoticons/PvpEmoticonsModuleInstaller.h"

#include "platform/di/Container.h"
#include "pvp/matches/emoticons/PvpEmoticonsController.h"

namespace brevok::Pvp::Emoticons {

void PvpEmoticonsModuleInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<PvpEmoticonsController>().AsSingle().NonLazy();
    container.Bind<PvpEmoticonsConfig>()
        .FromFactory([config = _config](platform::di::Container&) {
            return std::make_unique<PvpEmoticonsConfig>(config);
        })
        .AsSingle();
}

}  // namespace brevok::Pvp::Emoticons
