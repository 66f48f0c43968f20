// The settings popup's language selector: steps through the offered languages with "previous" and
// "next" (wrapping at both ends), shows each language's name written in that language ("label",
// the term languagePath + name, read in the displayed language itself), and switches only on
// "accept", which is shown exactly while the displayed language differs from the current one. The
// list and index are read once per popup.
#pragma once

#include <string>
#include <vector>

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class Localization;
class Text;
}  // namespace platform
namespace Dravik::Localization {
class LocalizationController;
class TermsLocalizationWrapper;
}  // namespace Dravik::Localization

namespace brevok::Menu {

class UILanguageController final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Dravik::Localization::LocalizationController& controller,
                   Dravik::Localization::TermsLocalizationWrapper& wrapper, platform::Localization& library);

    [[nodiscard]] const std::string& DisplayedLanguage() const;
    void Next();
    void Previous();
    void Accept();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateCurrentLanguage();
    void UpdateAcceptButton();

    Dravik::Localization::LocalizationController* _localizationController = nullptr;
    Dravik::Localization::TermsLocalizationWrapper* _wrapper = nullptr;
    platform::Localization* _library = nullptr;
    std::string _languagePath = "Languages/";
    std::vector<std::string> _allLanguages;
    int _currentLanguageIndex = 0;
    platform::Ref<platform::Button> _previousLanguageButton;
    platform::Ref<platform::Button> _nextLanguageButton;
    platform::Ref<platform::Button> _acceptLanguageButton;
    platform::Ref<platform::Text> _languageText;
    platform::SubscriptionId _previousClicked = 0;
    platform::SubscriptionId _nextClicked = 0;
    platform::SubscriptionId _acceptClicked = 0;
};

}  // namespace brevok::Menu
