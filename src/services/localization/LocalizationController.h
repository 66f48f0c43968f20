// Decides the language of the whole interface. At container start it restores the player's stored
// choice ("localization_language", a language name), or keeps the library's own pick and stores
// it; a stored language that is no longer offered is replaced by that pick. It lists the languages
// for the settings screen, switches on request and tells listeners. Owned by the app container.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/store/ISettingsStore.h"
#include "services/localization/ILocalizationWrapper.h"

namespace Dravik::Localization {

class LocalizationController final : public platform::di::IInitializable {
public:
    static constexpr std::string_view LanguageKey = "localization_language";

    using Inject = platform::di::Inject<ILocalizationWrapper&, platform::ISettingsStore&>;
    LocalizationController(ILocalizationWrapper& wrapper, platform::ISettingsStore& store);
    LocalizationController(const LocalizationController&) = delete;
    LocalizationController& operator=(const LocalizationController&) = delete;

    // The start-up restore (TryLoad), then Initialized.
    void Initialize() override;

    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    [[nodiscard]] std::vector<std::string> GetAllLanguages() const { return _wrapper.GetAllLanguages(); }
    // Always one of GetAllLanguages.
    [[nodiscard]] std::string GetCurrentLanguage() const { return _wrapper.GetCurrentLanguage(); }
    [[nodiscard]] bool IsRtl() const { return _wrapper.IsRtl(); }
    [[nodiscard]] bool IsRtl(std::string_view name) const { return _wrapper.IsRtl(name); }

    // False, changing nothing, for a language not offered. Otherwise switches to it; with save it
    // also stores the name (no flush) and raises LanguageChanged, without save the switch is
    // temporary and nobody is told.
    bool TrySetLanguage(std::string_view name, bool save);

    platform::Event<> Initialized;
    platform::Event<const std::string&> LanguageChanged;

private:
    void TryLoad();

    ILocalizationWrapper& _wrapper;
    platform::ISettingsStore& _store;
    bool _isInitialized = false;
};

}  // namespace Dravik::Localization
