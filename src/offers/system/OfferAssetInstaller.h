// The installer of one offer: binds its UI config as an IOfferUIConfig (the container holds one
// per installed offer), then whatever a derived installer adds.
#pragma once

#include <filesystem>

#include "menu/shell/ModuleInstallers.h"
#include "offers/system/OfferUIConfig.h"

namespace brevok::OfferSystem {

class OfferAssetInstaller : public Menu::BaseAppModuleInstaller {
public:
    explicit OfferAssetInstaller(OfferUIConfig uiConfig) : _uiConfig(std::move(uiConfig)) {}

    void InstallBindings(platform::di::Container& container) final;
    [[nodiscard]] const OfferUIConfig& UIConfig() const { return _uiConfig; }

    // The installer record at path ({"ui_config": {...}}); a missing or broken file is logged and
    // gives an empty UI config.
    [[nodiscard]] static OfferAssetInstaller FromFile(const std::filesystem::path& path);

protected:
    virtual void InternalInstallBindings(platform::di::Container&) {}

private:
    OfferUIConfig _uiConfig;
};

}  // namespace brevok::OfferSystem
