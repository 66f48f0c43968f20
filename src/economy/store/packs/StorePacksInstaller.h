// Binds what the pack groups need beyond the store's configs: the grant of the in-game packs. The
// group views themselves come from templates (RegisterStorePacksComponents).
#pragma once

#include "platform/di/Installer.h"

namespace brevok::Store {

class StorePacksInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace brevok::Store
