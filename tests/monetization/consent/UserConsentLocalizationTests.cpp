/*
 * Checks how the consent texts are chosen for the device's language and prepared for display,
 * first with small made-up entries and then with the shipped assets. An entry is selected by
 * OnEnable from the device locale or by SetLanguage from a code, and the getters then return its
 * texts trimmed and with the company name filled in. Hebrew takes a path of its own for the
 * description. Right-to-left texts are expected in logical order, because reordering and joining
 * belong to the text renderer.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ConsentTestApp.h"
#include "monetization/consent/UserConsentLocalization.h"
#include "monetization/consent/window/GDPRWindowController.h"
#include "platform/store/InMemorySettingsStore.h"
#include "support/FrameStepper.h"
#include "support/LogCapture.h"

namespace consent_tests {
namespace {

using Kelvo::UserConsentLanguage;
using Kelvo::UserConsentLocalization;

// Builds an entry whose description and button carry outer spaces, so a getter that forgets to
// trim is noticed. The terms and privacy button texts stay unset.
UserConsentLanguage Entry(std::string iso, std::string header = "Header") {
    UserConsentLanguage language;
    language.languageIso = std::move(iso);
    language.GDPRHeader = std::move(header);
    language.GDPRDescription = " Read the terms of <companyname>. ";
    language.GDPRAcceptButton = " OK ";
    return language;
}

TEST(UserConsentLocalizationTest, ChoosesTheExactEntryElseTheFirstOfTheBaseLanguage) {
    struct Case {
        platform::DeviceLocaleInfo device;
        const char* chosen;
    };
    // pt-BR stands after pt-PT in the list, so the first case shows that an exact match beats an
    // earlier entry of the same language. Angola has no entry and gets the first Portuguese one,
    // pt-PT. A device that reports no language gets English.
    const Case cases[] = {
        {{"pt", "BR"}, "pt-BR"},
        {{"pt", "AO"}, "pt-PT"},
        {{"en", ""}, "en-US"},
        {{"", ""}, "en-US"},
    };
    for (const Case& c : cases) {
        FakeLocale locale;
        locale.locale = c.device;
        UserConsentLocalization localization(locale);
        localization.localizations = {Entry("en-US"), Entry("pt-PT"), Entry("pt-BR")};
        // The choice is made here from the entries present, so they have to be filled in before
        // the call.
        localization.OnEnable();
        EXPECT_EQ(localization.CurrentLanguage(), c.chosen) << c.device.language << "-" << c.device.country;
    }
    FakeLocale german;
    german.locale = {"de", "DE"};
    UserConsentLocalization missing(german);
    missing.localizations = {Entry("en-US")};
    // A known language without an entry is an error, not a silent switch to the English entry.
    EXPECT_THROW(missing.OnEnable(), std::runtime_error);
}

TEST(UserConsentLocalizationTest, TextsAreTrimmedAndStayInLogicalOrder) {
    FakeLocale locale;
    UserConsentLocalization localization(locale);
    localization.localizations = {Entry("en-US", "  Before you play \n"), Entry("iw-IL", " אבג "),
                                  Entry("ar", "لا بأس\n")};
    // Index 2 is the "ar" entry. Its header holds a lam-alef pair and its description a
    // placeholder in mid-sentence, the places where the checks below look for unwanted changes.
    localization.localizations[2].GDPRDescription = " اقرأ شروط <companyname> طيب ";
    localization.SetLanguage("en-US");
    EXPECT_EQ(localization.GetGDPRHeaderLocalized(), "Before you play");
    EXPECT_EQ(localization.GetGDPRDescriptionLocalized("Vexmar"), "Read the terms of Vexmar.");
    EXPECT_EQ(localization.GetAcceptText(), "OK");

    // Codes match regardless of case: this finds the entry written "iw-IL".
    localization.SetLanguage("iw-il");
    EXPECT_TRUE(localization.IsOverflowRequired());
    EXPECT_EQ(localization.GetGDPRHeaderLocalized(), "אבג");
    // The entry's own description is English, yet the result starts with a Hebrew sentence and
    // ends with the company name on a line of its own. The Hebrew description is thus composed in
    // code and not read from the entry.
    const std::string hebrew = localization.GetGDPRDescriptionLocalized("Vexmar Games");
    EXPECT_EQ(hebrew.substr(0, hebrew.find('\n')), "ברוכים הבאים! לפני שמתחילים לשחק,");
    EXPECT_EQ(hebrew.substr(hebrew.rfind('\n')), "\nVexmar Games");

    // No line breaks at the company name or at a tah, no presentation forms.
    localization.SetLanguage("ar");
    EXPECT_EQ(localization.GetGDPRHeaderLocalized(), "لا بأس");
    EXPECT_EQ(localization.GetGDPRDescriptionLocalized("Vexmar Games Studio"),
              "اقرأ شروط Vexmar Games Studio طيب");
}

TEST(GDPRWindowControllerTest, LinkTextsAreMadeOneLine) {
    // Each run of spaces and line breaks between words becomes one space, and the outer ones
    // disappear.
    EXPECT_EQ(Kelvo::GDPRWindowController::OneLine("  Terms \n of\nUse  "), "Terms of Use");
    EXPECT_EQ(Kelvo::GDPRWindowController::OneLine("Privacy"), "Privacy");
}

}  // namespace
}  // namespace consent_tests

namespace consent_tests {
namespace {

// A file that cannot be opened makes the parser throw, so a missing asset fails the test instead
// of passing as empty settings.
nlohmann::json ReadShipped(const std::string& name) {
    std::ifstream file(platform::Assets::DefaultRoot() / name);
    return nlohmann::json::parse(file);
}

TEST(ShippedConsentAssetsTest, SettingsAndTextsLoadWithoutWarningsAndEveryLanguageIsComplete) {
    // Capturing starts before the two loads, so the warning count below covers both.
    testing_support::LogCapture log;
    platform::InMemorySettingsStore store;
    FakeWebRequests web;
    FakeReachability reachability;
    FakeDates dates;
    testing_support::FrameStepper stepper;
    Kelvo::UserConsentSettings settings({store, web, reachability, stepper.Clock(), dates});
    settings.Load(ReadShipped("configs/user_consent_settings.json"), "user_consent_settings.json");
    FakeLocale locale;
    UserConsentLocalization localization(locale);
    localization.Load(ReadShipped("configs/user_consent_localization.json"),
                      "user_consent_localization.json");

    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 0);
    EXPECT_NO_THROW(settings.CheckSteps());
    // Neither address is set in the shipped settings, and a region lookup without an address sends
    // no request.
    EXPECT_TRUE(settings.geoIpBaseUrl.empty());
    EXPECT_TRUE(settings.cmpRegionsBaseUrl.empty());
    for (const UserConsentLanguage& language : localization.localizations) {
        EXPECT_FALSE(language.GDPRHeader.empty()) << language.languageIso;
        EXPECT_FALSE(language.GDPRAcceptButton.empty()) << language.languageIso;
        EXPECT_FALSE(language.GDPRTermsButton.empty()) << language.languageIso;
        EXPECT_FALSE(language.GDPRPrivacyButton.empty()) << language.languageIso;
        // Hebrew is exempt because its description does not come from the entry. In other
        // languages a missing placeholder would leave the company unnamed.
        EXPECT_TRUE(language.IsHebrew() ||
                    language.GDPRDescription.find("<companyname>") != std::string::npos)
            << language.languageIso;
    }
    for (const char* code : {"en-us", "ar", "iw-il", "hi", "th", "ur"}) {
        EXPECT_NO_THROW(localization.SetLanguage(code)) << code;
    }
}

}  // namespace
}  // namespace consent_tests
