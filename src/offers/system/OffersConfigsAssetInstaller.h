// Binds the authored offer configs as one list, and OffersRepository over it; the offers sheet
// fills the same list before the offers start.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "offers/core/OfferConfig.h"
#include "platform/di/Installer.h"

namespace brevok::OfferSystem {

class OffersConfigsAssetInstaller final : public platform::di::IInstaller {
public:
    explicit OffersConfigsAssetInstaller(std::vector<OfferConfig> configs)
        : _configs(std::make_shared<std::vector<OfferConfig>>(std::move(configs))) {}

    // Every config file listed under "offer_configs" of the system record, paths relative to
    // folder; conditions are built by makeCondition.
    [[nodiscard]] static OffersConfigsAssetInstaller FromFiles(
        const std::filesystem::path& folder, const std::vector<std::string>& files,
        const OfferConfig::ConditionMaker& makeCondition);

    void InstallBindings(platform::di::Container& container) override;
    // The list the container hands out; the sheet writes into it.
    [[nodiscard]] const std::shared_ptr<std::vector<OfferConfig>>& Configs() const { return _configs; }

private:
    std::shared_ptr<std::vector<OfferConfig>> _configs;
};

}  // namespace brevok::OfferSystem
