// The PvP battle scene's bindings ("PVPGameplayScene"): the result rewards, drawn for this battle,
// and the win and lose controllers over them, all made when the scene's container starts, and the
// registrar that hands the controllers to the PvP result views while the scene is loaded.
#pragma once

#include "platform/di/Installer.h"

namespace brevok::Pvp {

class PvpGameplaySceneInstaller final : public platform::di::IInstaller {
public:
    static constexpr const char* SceneName = "PVPGameplayScene";
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace brevok::Pvp
