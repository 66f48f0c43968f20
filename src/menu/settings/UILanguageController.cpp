/*
 * Steps an index through the offered languages and redraws the label and the accept button from
 * it. Start finds the parts, reads the list and places the index on the current language before it
 * subscribes the buttons, so a click always meets a filled-in state. The label, the accept button
 * and the switch itself all read DisplayedLanguage, which relies on the index staying inside the
 * list whenever the list is not empty.
 */
#include "menu/settings/UILanguageController.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Text.h"
#include "services/localization/LocalizationController.h"
#include "services/localization/TermsLocalizationWrapper.h"

namespace brevok::Menu {

void UILanguageController::Register(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors) {
    injectors.Register<UILanguageController>(registry, "UILanguageController")
        .Field("languagePath", &UILanguageController::_languagePath);
}

void UILanguageController::Construct(Dravik::Localization::LocalizationController& controller,
                                     Dravik::Localization::TermsLocalizationWrapper& wrapper,
                                     platform::Localization& library) {
    _localizationController = &controller;
    _wrapper = &wrapper;
    _library = &library;
}

void UILanguageController::Start() {
    platform::GameObject& root = GetGameObject();
    // Any of these parts may be absent from the template: each later use checks the reference for
    // null, so a selector without, say, a "previous" button still works with the others.
    _previousLanguageButton = platform::Ref<platform::Button>(platform::FindPart<platform::Button>(root, "previous"));
    _nextLanguageButton = platform::Ref<platform::Button>(platform::FindPart<platform::Button>(root, "next"));
    _acceptLanguageButton = platform::Ref<platform::Button>(platform::FindPart<platform::Button>(root, "accept"));
    _languageText = platform::Ref<platform::Text>(platform::FindPart<platform::Text>(root, "label"));
    if (_localizationController != nullptr) {
        _allLanguages = _localizationController->GetAllLanguages();
        const auto found = std::find(_allLanguages.begin(), _allLanguages.end(),
                                     _localizationController->GetCurrentLanguage());
        // The index is the distance from the start of the list: with three languages and the last
        // one current it is 2. A current language that is not in the list gives 0, which keeps the
        // index valid.
        _currentLanguageIndex = found != _allLanguages.end() ? static_cast<int>(found - _allLanguages.begin()) : 0;
    }
    if (platform::Button* accept = _acceptLanguageButton.Get()) {
        accept->GetGameObject().SetActive(false);
    }
    UpdateCurrentLanguage();
    if (platform::Button* button = _previousLanguageButton.Get()) {
        _previousClicked = button->Clicked.Subscribe([this] { Previous(); });
    }
    if (platform::Button* button = _nextLanguageButton.Get()) {
        _nextClicked = button->Clicked.Subscribe([this] { Next(); });
    }
    if (platform::Button* button = _acceptLanguageButton.Get()) {
        _acceptClicked = button->Clicked.Subscribe([this] { Accept(); });
    }
}

// The click handlers capture this, so they have to be removed before the component goes, as a
// button may outlive it.
void UILanguageController::OnDestroy() {
    if (platform::Button* button = _previousLanguageButton.Get()) {
        button->Clicked.Unsubscribe(_previousClicked);
    }
    if (platform::Button* button = _nextLanguageButton.Get()) {
        button->Clicked.Unsubscribe(_nextClicked);
    }
    if (platform::Button* button = _acceptLanguageButton.Get()) {
        button->Clicked.Unsubscribe(_acceptClicked);
    }
}

const std::string& UILanguageController::DisplayedLanguage() const {
    // Static because the method returns a reference: an empty list still needs a string that lives
    // on after the call. Otherwise the reference points into _allLanguages and holds only until
    // that list changes.
    static const std::string none;
    return _allLanguages.empty() ? none : _allLanguages[static_cast<std::size_t>(_currentLanguageIndex)];
}

void UILanguageController::Next() {
    if (_allLanguages.empty()) {
        return;
    }
    // Wraps at the end: with three languages, index 2 gives 3 % 3 = 0. The empty list was turned
    // away above, as the remainder by zero is undefined.
    _currentLanguageIndex = (_currentLanguageIndex + 1) % static_cast<int>(_allLanguages.size());
    UpdateCurrentLanguage();
    UpdateAcceptButton();
}

void UILanguageController::Previous() {
    if (_allLanguages.empty()) {
        return;
    }
    const int count = static_cast<int>(_allLanguages.size());
    // The count is added before the remainder because C++ keeps the sign: from index 0 of three,
    // (0 - 1 + 3) % 3 = 2, whereas -1 % 3 would stay -1 and index outside the list.
    _currentLanguageIndex = (_currentLanguageIndex - 1 + count) % count;
    UpdateCurrentLanguage();
    UpdateAcceptButton();
}

void UILanguageController::Accept() {
    if (_localizationController != nullptr && !_allLanguages.empty()) {
        _localizationController->TrySetLanguage(DisplayedLanguage(), true);
    }
    // Compares again with the controller's current language instead of trusting the call above, so
    // the button stays visible if the switch was not made.
    UpdateAcceptButton();
}

void UILanguageController::UpdateCurrentLanguage() {
    platform::Text* label = _languageText.Get();
    if (label == nullptr || _allLanguages.empty()) {
        return;
    }
    const std::string& name = DisplayedLanguage();
    // With the default path, a language named "French" is looked up as "Languages/French".
    const std::string term = _languagePath + name;
    // The name is read in its own language; the label's own term would follow the current one.
    std::string text = name;
    // The text already holds the plain name, so the label has something to show when the wrapper
    // or the library was not injected.
    if (_wrapper != nullptr && _library != nullptr) {
        (void)_library->TryGetTranslationIn(_wrapper->GetLanguageCode(name), term, text);
    }
    // Right-to-left and Devanagari names go in logical order: the text renderer orders and shapes them.
    label->SetText(std::move(text));
}

void UILanguageController::UpdateAcceptButton() {
    if (platform::Button* accept = _acceptLanguageButton.Get(); accept != nullptr && _localizationController != nullptr) {
        accept->GetGameObject().SetActive(DisplayedLanguage() != _localizationController->GetCurrentLanguage());
    }
}

}  // namespace brevok::Menu
