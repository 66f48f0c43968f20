// Binds the language choice: first its modules (analytics, developer page), then the controller
// (eager, single) and the term-table wrapper (single). The wrapper is made after the term files of
// termsFolder are in the UI's localization, unless they already are.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "services/localization/LanguagesConfig.h"

namespace platform::di {
class Container;
}

namespace Dravik::Localization {

class BaseLocalizationModuleInstaller {
public:
    virtual ~BaseLocalizationModuleInstaller() = default;
    virtual void InstallBindings(platform::di::Container& container) = 0;
};

// The language reports to analytics.
class LocalizationAnalyticsModuleInstaller final : public BaseLocalizationModuleInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

// The "Languages" page; it exists only with the developer panel.
class LocalizationDevToolModuleInstaller final : public BaseLocalizationModuleInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

// The F9 screenshot pass over every language; development runs only.
class LocalizationScreenshotAssetInstaller final : public BaseLocalizationModuleInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

class LocalizationAssetInstaller {
public:
    LocalizationAssetInstaller(LanguagesConfig languages, std::filesystem::path termsFolder,
                               std::vector<std::shared_ptr<BaseLocalizationModuleInstaller>> modules);

    void InstallBindings(platform::di::Container& container) const;

private:
    LanguagesConfig _languages;
    std::filesystem::path _termsFolder;
    std::vector<std::shared_ptr<BaseLocalizationModuleInstaller>> _modules;
};

}  // namespace Dravik::Localization
