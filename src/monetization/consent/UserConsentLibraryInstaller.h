// Binds the consent library and what it stands on: the manager, the cloud consent signals, the
// consent-form SDK stand-in (its journal in the data folder, its form on the screen), and, where
// nothing else has bound them yet, the web transport (HTTPS with certificate checks), the
// connectivity check, the device clock, locale and the end-user consent state. Tests bind fakes
// of those first.
#pragma once

#include "platform/di/Installer.h"

namespace Kelvo {

class UserConsentLibraryInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace Kelvo
