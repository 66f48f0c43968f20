// Binds the offer system: its config, the services that build and run each offer, the tracker
// services, then every offer's own installer. Eager at container start, in this order:
// OfferPresentationController (it must see lifecycles before they exist), OffersInitializer,
// OfferInterrupter. The configs and OffersRepository come from OffersConfigsAssetInstaller, bound
// where the offers sheet runs (the same container or a parent).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "offers/system/OfferAssetInstaller.h"
#include "offers/system/OfferSystemConfig.h"
#include "platform/di/Installer.h"

namespace brevok::OfferSystem {

class OfferSystemAssetInstaller final : public platform::di::IInstaller {
public:
    OfferSystemAssetInstaller(std::vector<OfferAssetInstaller> offerInstallers, OfferSystemConfig config)
        : _offerInstallers(std::move(offerInstallers)), _offerSystemConfig(config) {}

    // The system record ("offer_system.json": "config" and "offer_installers", paths relative to
    // its folder).
    [[nodiscard]] static OfferSystemAssetInstaller FromFile(const std::filesystem::path& path);

    void InstallBindings(platform::di::Container& container) override;
    [[nodiscard]] const std::vector<OfferAssetInstaller>& OfferInstallers() const { return _offerInstallers; }

private:
    std::vector<OfferAssetInstaller> _offerInstallers;
    OfferSystemConfig _offerSystemConfig;
};

}  // namespace brevok::OfferSystem
