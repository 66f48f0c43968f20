// Binds the developer panel's "PVP" page; without a panel the page stays unregistered.
#pragma once

#include "platform/di/Installer.h"

namespace brevok::Pvp {

class PvpDevToolsModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace brevok::Pvp
