/*
 * Settles the language at start and sends every switch through TrySetLanguage, where the wrapper,
 * the store and the change event are kept in step.
 */
#include "services/localization/LocalizationController.h"

namespace Dravik::Localization {

LocalizationController::LocalizationController(ILocalizationWrapper& wrapper, platform::ISettingsStore& store)
    : _wrapper(wrapper), _store(store) {}

void LocalizationController::Initialize() {
    TryLoad();
    // Set before the event, so a listener that asks IsInitialized in its callback gets true.
    _isInitialized = true;
    Initialized.Invoke();
}

void LocalizationController::TryLoad() {
    const std::string current = _wrapper.GetCurrentLanguage();
    const bool stored = _store.HasKey(LanguageKey);
    const std::string name = stored ? _store.GetString(LanguageKey) : current;
    // A valid stored name is applied without saving, so an ordinary start raises no
    // LanguageChanged.
    if (_wrapper.IsSupportedLanguage(name)) {
        TrySetLanguage(name, !stored);
    } else {
        TrySetLanguage(current, true);
    }
}

bool LocalizationController::TrySetLanguage(std::string_view name, bool save) {
    if (!_wrapper.IsSupportedLanguage(name)) {
        return false;
    }
    _wrapper.SetLanguage(name);
    if (save) {
        const std::string language = _wrapper.GetCurrentLanguage();
        _store.SetString(LanguageKey, language);
        LanguageChanged.Invoke(language);
    }
    return true;
}

}  // namespace Dravik::Localization
