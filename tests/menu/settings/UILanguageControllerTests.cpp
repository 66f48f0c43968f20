/*
 * Drives the language selector through its buttons over three languages and checks the displayed
 * name, the accept button and the stored choice. The fixture fills the term library, starts the
 * localization controller on Arabic and builds the selector with its child objects. Previous and
 * next only move the displayed language; the controller and the store follow when accept is
 * clicked.
 */
#include "menu/settings/UILanguageController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../MenuUiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Text.h"
#include "services/localization/LocalizationController.h"
#include "services/localization/TermsLocalizationWrapper.h"

namespace brevok::Menu {
namespace {

using Dravik::Localization::LanguagesConfig;
using Dravik::Localization::LocalizationController;
using Dravik::Localization::TermsLocalizationWrapper;

// Three languages whose names are written in themselves; the second one is active.
class UILanguageControllerTest : public menu_tests::MenuUiFixture {
protected:
    UILanguageControllerTest() {
        // Each name is registered in its own language only, so the label can show Deutsch only if
        // the term is read in German while Arabic is active. The first element is spelled as
        // std::pair to fix the type the other braces convert to.
        for (const auto& [code, own] : {std::pair{"en", "English"}, {"ar", "العربية"}, {"de", "Deutsch"}}) {
            // The code is a const char*, so it is turned into a std::string to compare text and
            // not addresses. For "ar" the term becomes Languages/Arabic.
            _library.SetTerm(code, std::string("Languages/") + (code == std::string("en")   ? "English"
                                                                : code == std::string("ar") ? "Arabic"
                                                                                            : "German"),
                             own);
        }
        _library.SetLanguage("ar");
        // Stored before Initialize() and in agreement with the library, so the controller comes up
        // on Arabic. The store holds the language name, not the code.
        _store.SetString(LocalizationController::LanguageKey, "Arabic");
        _wrapper = std::make_unique<TermsLocalizationWrapper>(_library, _config, nullptr);
        _controller = std::make_unique<LocalizationController>(*_wrapper, _store);
        _controller->Initialize();

        platform::GameObject& root = _scene.CreateObject("language", &_canvas.GetGameObject());
        // The children carry the names the tests look up, and they exist before the selector is
        // added and constructed.
        for (const char* name : {"previous", "next", "accept"}) {
            _scene.CreateObject(name, &root).AddComponent<platform::Button>();
        }
        _label = &_scene.CreateObject("label", &root).AddComponent<platform::Text>();
        _selector = &root.AddComponent<UILanguageController>();
        _selector->Construct(*_controller, *_wrapper, _library);
        Frame(2);
    }

    // The name must be one of the three children made above, as the results of the lookups are
    // dereferenced unchecked.
    platform::Button& Button(const char* name) {
        return *_selector->GetGameObject().Find(name)->GetComponent<platform::Button>();
    }
    [[nodiscard]] bool AcceptShown() { return Button("accept").GetGameObject().ActiveSelf(); }

    platform::Localization _library;
    LanguagesConfig _config{{{"English", "en"}, {"Arabic", "ar"}, {"German", "de"}}};
    // Held by pointer so that creation can wait until the terms and the active language are set;
    // the library and the config are declared first and so outlive both.
    std::unique_ptr<TermsLocalizationWrapper> _wrapper;
    std::unique_ptr<LocalizationController> _controller;
    platform::Text* _label = nullptr;
    UILanguageController* _selector = nullptr;
};

// Positions in the list are English 0, Arabic 1, German 2. Starting at 1, next goes to 2 and then
// wraps to 0.
TEST_F(UILanguageControllerTest, StepsRoundTheListAndOffersAcceptOnlyForAnotherLanguage) {
    EXPECT_EQ(_selector->DisplayedLanguage(), "Arabic");
    EXPECT_EQ(_label->DisplayedText(), "العربية");
    EXPECT_FALSE(AcceptShown());

    Button("next").Click();
    EXPECT_EQ(_label->DisplayedText(), "Deutsch") << "read in the displayed language, not the current one";
    Button("next").Click();
    EXPECT_EQ(_selector->DisplayedLanguage(), "English");
    EXPECT_TRUE(AcceptShown());
    EXPECT_EQ(_controller->GetCurrentLanguage(), "Arabic") << "nothing changes before accept";

    // From English at 0 the first click wraps back to German at 2 and the second reaches Arabic at
    // 1, the current language, so accept is hidden again.
    Button("previous").Click();
    Button("previous").Click();
    EXPECT_EQ(_selector->DisplayedLanguage(), "Arabic");
    EXPECT_FALSE(AcceptShown());

    Button("previous").Click();
    EXPECT_EQ(_selector->DisplayedLanguage(), "English") << "below the first wraps to the last";
    // Accepting makes the displayed language the current one and stores its name, which leaves
    // nothing to accept and hides the button.
    Button("accept").Click();
    EXPECT_EQ(_controller->GetCurrentLanguage(), "English");
    EXPECT_EQ(_store.GetString(LocalizationController::LanguageKey), "English");
    EXPECT_FALSE(AcceptShown());
}

}  // namespace
}  // namespace brevok::Menu
