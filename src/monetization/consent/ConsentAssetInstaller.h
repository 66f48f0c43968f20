// The consent module's installers. ConsentAssetInstaller is the one the app installs; it runs the
// one consent installer it is given. VexmarConsentAssetInstaller binds the consent provider over
// the consent library (eager, as IConsentProvider and itself) with its config, and the library.
#pragma once

#include <memory>

#include "monetization/consent/ConsentConfig.h"
#include "platform/di/Installer.h"

namespace Dravik::Consents {

class BaseConsentAssetInstaller : public platform::di::IInstaller {};

class VexmarConsentAssetInstaller final : public BaseConsentAssetInstaller {
public:
    explicit VexmarConsentAssetInstaller(ConsentConfig config = {}) : _config(config) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    ConsentConfig _config;
};

class ConsentAssetInstaller final : public platform::di::IInstaller {
public:
    explicit ConsentAssetInstaller(std::shared_ptr<BaseConsentAssetInstaller> consentAssetInstaller)
        : _consentAssetInstaller(std::move(consentAssetInstaller)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    std::shared_ptr<BaseConsentAssetInstaller> _consentAssetInstaller;
};

}  // namespace Dravik::Consents
