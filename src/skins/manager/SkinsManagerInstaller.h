// Binds the skins manager (eager, so the player's skins are read at start), the role stats the
// battle's meta controller reads, and the developer's skins override with its panel page.
#pragma once

#include "platform/di/Installer.h"

namespace brevok::Skins {

class SkinsManagerInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace brevok::Skins
