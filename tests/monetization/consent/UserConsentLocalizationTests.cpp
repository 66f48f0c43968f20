#include <gtest/gtest.h>

#include <fstream>

#include "ConsentTestApp.h"
#include "monetization/consent/UserConsentLocalization.h"
#include "monetization/consent/window/ArabicShaper.h"
#include "monetization/consent/window/DevanagariGlyphConverter.h"
#include "monetization/consent/window/GDPRWindowController.h"
#include "platform/store/InMemorySettingsStore.h"
#include "support/FrameStepper.h"
#include "support/LogCapture.h"

namespace consent_tests {
namespace {

using Kelvo::UserConsentLanguage;
using Kelvo::UserConsentLocalization;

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
        localization.OnEnable();
        EXPECT_EQ(localization.CurrentLanguage(), c.chosen) << c.device.language << "-" << c.device.country;
    }
    FakeLocale german;
    german.locale = {"de", "DE"};
    UserConsentLocalization missing(german);
    missing.localizations = {Entry("en-US")};
    EXPECT_THROW(missing.OnEnable(), std::runtime_error);
}

TEST(UserConsentLocalizationTest, TextsArePreparedForALeftToRightRenderer) {
    FakeLocale locale;
    UserConsentLocalization localization(locale);
    localization.localizations = {Entry("en-US", "  Before you play \n"), Entry("iw-IL", "אבג"),
                                  Entry("ar", "لا بأس")};
    localization.SetLanguage("en-US");
    EXPECT_EQ(localization.GetGDPRHeaderLocalized(), "Before you play");
    EXPECT_EQ(localization.GetGDPRDescriptionLocalized("Vexmar"), "Read the terms of Vexmar.");
    EXPECT_EQ(localization.GetAcceptText(), "OK");

    localization.SetLanguage("iw-il");
    EXPECT_TRUE(localization.IsOverflowRequired());
    EXPECT_EQ(localization.GetGDPRHeaderLocalized(), "גבא");
    EXPECT_NE(localization.GetGDPRDescriptionLocalized("Vexmar").find("\nVexmar"), std::string::npos);

    localization.SetLanguage("ar");
    // Display order: the second word (seen alone after alef-hamza, which joins only backwards,
    // alef-hamza final, beh initial), then lam-alef as one isolated ligature.
    EXPECT_EQ(localization.GetGDPRHeaderLocalized(), "\uFEB1\uFE84\uFE91 \uFEFB");
}

TEST(ArabicShaperTest, LettersTakeTheirJoiningFormsAndLatinRunsKeepTheirOrder) {
    struct Case {
        const char* logical;
        const char* display;
    };
    const Case cases[] = {
        // beh alone; beh beh beh: initial, medial, final; reversed for display.
        {"ب", "\uFE8F"},
        {"ببب", "\uFE90\uFE92\uFE91"},
        // dal joins only backwards, so the beh after it starts anew.
        {"بدب", "\uFE8F\uFEAA\uFE91"},
        {"شركة Vexmar Games", "Vexmar Games \uFE94\uFEDB\uFEAE\uFEB7"},
        {"سطر\nثاني", "\uFEAE\uFEC4\uFEB3\n\uFEF2\uFEE7\uFE8E\uFE9B"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Kelvo::ArabicShaper::ShapeForDisplay(std::string(c.logical)), c.display) << c.logical;
    }
}

TEST(ArabicShaperTest, DescriptionIsBrokenAtTheCompanyNameAndTahAndReadTopDown) {
    // Display order, already shaped: the text's end on the left, its start ("a") on the right.
    const std::string shaped = "c \uFEC1x Vexmar Games a";
    const std::string arranged = UserConsentLocalization::ArrangeArabicDescription(shaped, "Vexmar Games");
    EXPECT_EQ(arranged, " a\n Vexmar Games\n \uFEC1x\nc\n");
}

TEST(DevanagariGlyphConverterTest, VowelSignIMovesInFrontOfItsCluster) {
    struct Case {
        const char* unicode;
        const char* glyphOrder;
    };
    const Case cases[] = {
        {"कि", "िक"}, {"नीति", "नीित"}, {"स्थिति", "िस्थित"}, {"हिन्दी", "िहन्दी"}, {"कोई", "कोई"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Kelvo::DevanagariGlyphConverter::Convert(std::string(c.unicode)), c.glyphOrder)
            << c.unicode;
    }
}

TEST(GDPRWindowControllerTest, LinkTextsAreMadeOneLine) {
    EXPECT_EQ(Kelvo::GDPRWindowController::OneLine("  Terms \n of\nUse  "), "Terms of Use");
    EXPECT_EQ(Kelvo::GDPRWindowController::OneLine("Privacy"), "Privacy");
}

}  // namespace
}  // namespace consent_tests

namespace consent_tests {
namespace {

nlohmann::json ReadShipped(const std::string& name) {
    std::ifstream file(platform::Assets::DefaultRoot() / name);
    return nlohmann::json::parse(file);
}

TEST(ShippedConsentAssetsTest, SettingsAndTextsLoadWithoutWarningsAndEveryLanguageIsComplete) {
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
    EXPECT_TRUE(settings.geoIpBaseUrl.empty());
    EXPECT_TRUE(settings.cmpRegionsBaseUrl.empty());
    for (const UserConsentLanguage& language : localization.localizations) {
        EXPECT_FALSE(language.GDPRHeader.empty()) << language.languageIso;
        EXPECT_FALSE(language.GDPRAcceptButton.empty()) << language.languageIso;
        EXPECT_FALSE(language.GDPRTermsButton.empty()) << language.languageIso;
        EXPECT_FALSE(language.GDPRPrivacyButton.empty()) << language.languageIso;
        EXPECT_TRUE(language.IsHebrew() ||
                    language.GDPRDescription.find("<companyname>") != std::string::npos)
            << language.languageIso;
    }
    for (const char* code : {"en-us", "ar", "iw-il", "hi", "th"}) {
        EXPECT_NO_THROW(localization.SetLanguage(code)) << code;
    }
}

}  // namespace
}  // namespace consent_tests
