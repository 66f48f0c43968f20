// The language choice over the UI's term tables: a language is offered when the shipped list names
// it and its term file is loaded. When made, it makes the
// library's own pick current: the device's language when it is offered, else English. Names go to
// codes and back through the shipped list. The term files must be loaded before it is made (the
// installer does so). Bound as one instance in the app container.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/di/Inject.h"
#include "services/localization/ILocalizationWrapper.h"
#include "services/localization/LanguagesConfig.h"

namespace platform {
class DeviceLocale;
class Localization;
}  // namespace platform

namespace Dravik::Localization {

class TermsLocalizationWrapper final : public ILocalizationWrapper {
public:
    static constexpr std::string_view English = "English";

    using Interfaces = platform::di::Interfaces<ILocalizationWrapper>;
    using Inject = platform::di::Inject<platform::Localization&, LanguagesConfig&, platform::DeviceLocale*>;
    TermsLocalizationWrapper(platform::Localization& library, LanguagesConfig& config,
                             platform::DeviceLocale* device);
    TermsLocalizationWrapper(const TermsLocalizationWrapper&) = delete;
    TermsLocalizationWrapper& operator=(const TermsLocalizationWrapper&) = delete;

    [[nodiscard]] std::vector<std::string> GetAllLanguages() const override;
    // The name of the library's current code; English when the list does not name that code.
    [[nodiscard]] std::string GetCurrentLanguage() const override;
    // An unsupported name is ignored.
    void SetLanguage(std::string_view name) override;
    [[nodiscard]] bool IsSupportedLanguage(std::string_view name) const override;
    [[nodiscard]] bool IsRtl() const override;
    [[nodiscard]] bool IsRtl(std::string_view name) const override;

    // The code of an offered language; empty for any other name.
    [[nodiscard]] std::string GetLanguageCode(std::string_view name) const;

private:
    [[nodiscard]] const LanguageEntry* Find(std::string_view name) const;
    [[nodiscard]] std::string PickLanguage(platform::DeviceLocale* device) const;

    platform::Localization& _library;
    std::vector<LanguageEntry> _offered;
};

}  // namespace Dravik::Localization
