/*
 * Checks how the player's region and the list of countries needing a consent form are fetched,
 * cached and replaced by a fallback. Both lookups run over a scripted web, a settings store in
 * memory and a stepped clock, so timeouts pass without real waiting. The fake date stands at
 * 2026-05-20, which makes a stored date of that day fresh and one of the day before stale. Store
 * and request counter are shared by all objects of one test, so a second object shows what the
 * first one left behind. The order and presence of the consent steps are checked as well.
 */
#include <gtest/gtest.h>

#include "ConsentTestApp.h"
#include "app/remote_configs/VersionStringAttribute.h"
#include "monetization/consent/RegionCode.h"
#include "monetization/consent/UserConsentSettings.h"
#include "platform/store/InMemorySettingsStore.h"
#include "support/FrameStepper.h"
#include "support/LogCapture.h"

namespace consent_tests {
namespace {

using Kelvo::RegionUtility::Runtime::RegionCode;

constexpr const char* Base = "https://consent.example";
const std::string GeoUrl = std::string(Base) + "/mycountry";
const std::string ListUrl = std::string(Base) + "/cmpregions";

// The log capture is declared first, so it is built before the other members and destroyed after
// them. The region and settings objects are locals of the tests and go away before the fakes they
// were given.
class RegionCodeTest : public ::testing::Test {
protected:
    Kelvo::ConsentWebServices Services() { return {_store, _web, _reachability, _stepper.Clock(), _dates}; }
    std::string Lookup(RegionCode& region) {
        platform::Task<std::string> code = region.Get();
        // Lookups answer over frames, not inside Get. Two frames are enough for an immediate
        // answer, and a lookup that still waits yields a marker text, so that the value of an
        // unfinished task is never read.
        _stepper.Step(2);
        EXPECT_TRUE(code.IsCompleted());
        return code.IsCompleted() ? ValueOf(code) : std::string("<pending>");
    }

    testing_support::LogCapture _log;
    testing_support::FrameStepper _stepper;
    platform::InMemorySettingsStore _store;
    FakeWebRequests _web;
    FakeReachability _reachability;
    FakeDates _dates;
};

// Returned and stored values differ on purpose: "DE " becomes "de" and is kept, while "DEU" is
// still returned as "deu" but, having three letters, never reaches the store. Bodies without a
// usable code give an empty string instead of an error.
TEST_F(RegionCodeTest, AnswerIsTrimmedLowerCasedAndOnlyAValidCodeIsStored) {
    struct Case {
        const char* body;
        const char* returned;
        bool stored;
    };
    const Case cases[] = {
        {R"({"country_code": "DE "})", "de", true},
        {R"({"country_code": "DEU"})", "deu", false},
        {R"({"country_code": ""})", "", false},
        {"not json", "", false},
        {"[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]", "", false},
    };
    for (const Case& c : cases) {
        // Without this the "de" stored by the first case would still be there when the later cases
        // check that nothing was stored.
        _store.DeleteAll();
        _web.Answer200(GeoUrl, c.body);
        RegionCode region(Services(), Base, false);
        EXPECT_EQ(Lookup(region), c.returned) << c.body;
        EXPECT_EQ(_store.HasKey(RegionCode::PrefKey), c.stored) << c.body;
    }
}

TEST_F(RegionCodeTest, LookupGivesUpAfterSevenSecondsWithTheStoredCode) {
    _web.Never(GeoUrl);
    _store.SetString(RegionCode::PrefKey, "fr");
    // Yesterday's date makes the stored code stale, so the lookup really goes to the web and has
    // to wait.
    _store.SetString(RegionCode::DateKey, "2026-05-19");
    RegionCode region(Services(), Base, false);
    platform::Task<std::string> code = region.Get();

    // The two steps lie on either side of the limit: at 6.9 seconds the task still waits, at 7.1
    // it has ended with the stored "fr".
    _stepper.StepSeconds(6.9);
    EXPECT_FALSE(code.IsCompleted());
    _stepper.StepSeconds(0.2);

    ASSERT_TRUE(code.IsCompleted());
    EXPECT_EQ(ValueOf(code), "fr");
    EXPECT_EQ(_log.Count(platform::LogLevel::Warning, "GeoIP failure. reason=timeout"), 1);
}

TEST_F(RegionCodeTest, FailedRefreshKeepsYesterdaysDateSoTheNextStartAsksAgain) {
    _web.Fail(GeoUrl);
    _store.SetString(RegionCode::PrefKey, "fr");
    _store.SetString(RegionCode::DateKey, "2026-05-19");
    RegionCode region(Services(), Base, false);

    EXPECT_EQ(Lookup(region), "fr");
    EXPECT_EQ(_store.GetString(RegionCode::DateKey), "2026-05-19");
    EXPECT_EQ(Lookup(region), "fr");
    // One request per lookup: the failure left the old date in place, so the second call finds the
    // code stale again and asks once more.
    EXPECT_EQ(_web.sent, 2);
}

TEST_F(RegionCodeTest, TodaysCodeAndAnEmptyAddressAskNothing) {
    _store.SetString(RegionCode::PrefKey, "it");
    _store.SetString(RegionCode::DateKey, "2026-05-20");
    RegionCode cached(Services(), Base, false);
    EXPECT_EQ(Lookup(cached), "it");
    // The second object reads the same store, so with no address to ask it still returns the
    // stored code.
    RegionCode noAddress(Services(), "", true);
    EXPECT_EQ(Lookup(noAddress), "it");
    EXPECT_EQ(_web.sent, 0);
}

// Reuses the fakes and the clock of the region tests for the country list, which follows the same
// pattern of a daily date and a stored fallback.
class UserConsentSettingsTest : public RegionCodeTest {
protected:
    Kelvo::UserConsentSettings Settings() {
        Kelvo::UserConsentSettings settings(Services());
        // Requests go to this base plus "/cmpregions", the address the tests script as ListUrl.
        settings.cmpRegionsBaseUrl = Base;
        return settings;
    }
    void Update(Kelvo::UserConsentSettings& settings) {
        platform::Task<void> update = settings.UpdateCountries();
        _stepper.Step(2);
        EXPECT_TRUE(update.IsCompleted());
    }
};

TEST_F(UserConsentSettingsTest, DownloadedListIsTrimmedEntryByEntryAndCachedForTheDay) {
    // The stray spaces, the trailing comma and the line break are deliberate. Trimming the whole
    // body gives "de , fr,br ,", which is what gets stored. Splitting and trimming that gives de,
    // fr and br, and the empty piece after the last comma is dropped.
    _web.Answer200(ListUrl, "  de , fr,br ,\n");
    Kelvo::UserConsentSettings settings = Settings();
    // Before any update the built-in list of 34 countries applies.
    EXPECT_EQ(settings.CmpCountryCodes().size(), 34u);
    Update(settings);

    EXPECT_EQ(settings.CmpCountryCodes(), (std::vector<std::string>{"de", "fr", "br"}));
    EXPECT_TRUE(settings.IsCmpRequiredForCountry("fr"));
    // The comparison is case-sensitive, so callers have to pass lower-case codes, the form in
    // which RegionCode returns them.
    EXPECT_FALSE(settings.IsCmpRequiredForCountry("FR"));
    EXPECT_EQ(_store.GetString(Kelvo::UserConsentSettings::CountryCodesKey), "de , fr,br ,");
    EXPECT_EQ(_store.GetString(Kelvo::UserConsentSettings::CountryCodesDateKey), "2026-05-20");

    // A new object over the same store stands for a later start on the same day. It gets the list
    // from the store, so the request count stays at 1.
    Kelvo::UserConsentSettings later = Settings();
    Update(later);
    EXPECT_EQ(later.CmpCountryCodes(), settings.CmpCountryCodes());
    EXPECT_EQ(_web.sent, 1);
}

TEST_F(UserConsentSettingsTest, TermsVersionThatIsNoVersionIsReportedAndKept) {
    Kelvo::UserConsentSettings settings = Settings();
    // A malformed version is reported but not replaced: the value stays as written, and the error
    // names the file, the key and the value.
    settings.Load(nlohmann::json{{"termsPrivacyVersion", "2.0 final"}}, "configs/user_consent_settings.json");

    EXPECT_EQ(settings.TermsPrivacyVersion, "2.0 final");
    ASSERT_EQ(_log.Errors().size(), 1u);
    EXPECT_NE(_log.Errors()[0].find(std::string("configs/user_consent_settings.json: 'termsPrivacyVersion' = "
                                                "'2.0 final': ") +
                                    std::string(Quenby::RemoteConfigs::VersionStringAttribute::ErrorMessage)),
              std::string::npos)
        << _log.Errors()[0];

    // The first error has to go, or the check for an empty error list below would count it.
    _log.Clear();
    settings.Load(nlohmann::json{{"termsPrivacyVersion", "2.1"}}, "configs/user_consent_settings.json");
    EXPECT_EQ(settings.TermsPrivacyVersion, "2.1");
    EXPECT_TRUE(_log.Errors().empty());
}

TEST_F(UserConsentSettingsTest, FailuresKeepTheCachedOrBuiltInList) {
    _web.Never(ListUrl);
    Kelvo::UserConsentSettings timedOut = Settings();
    platform::Task<void> update = timedOut.UpdateCountries();
    // Goes just past the limit. No list has been stored yet, so the built-in 34 countries remain.
    _stepper.StepSeconds(7.2);
    EXPECT_TRUE(update.IsCompleted());
    EXPECT_EQ(timedOut.CmpCountryCodes().size(), 34u);
    EXPECT_EQ(_log.Count(platform::LogLevel::Info, "UpdateCountries: manual timeout"), 1);

    // Stored without a date, so it is being offline, not a fresh cache, that leads to this list.
    _store.SetString(Kelvo::UserConsentSettings::CountryCodesKey, "pl, cz");
    _reachability.reachable = false;
    Kelvo::UserConsentSettings offline = Settings();
    Update(offline);
    EXPECT_EQ(offline.CmpCountryCodes(), (std::vector<std::string>{"pl", "cz"}));
}

TEST_F(UserConsentSettingsTest, StepOrderIsChecked) {
    struct Case {
        std::vector<std::string> steps;
        const char* error;
    };
    // Each list breaks one rule, and the exact message shows which check fired. An empty message
    // marks the valid order, which also shows that PrewarmedAttStep is accepted as the ATT step.
    const Case cases[] = {
        {{"CmpStep", "AttStep"}, "GDPR step is required!"},
        {{"CmpStep", "GdprStep", "AttStep"}, "GDPR step should be first!"},
        {{"GdprStep", "AttStep"}, "CMP step is required!"},
        {{"GdprStep", "CmpStep"}, "ATT step is required for IOS 14.5+!"},
        {{"GdprStep", "AttStep", "CmpStep"}, "ATT step should be after CMP step!"},
        {{"GdprStep", "CmpStep", "PrewarmedAttStep"}, ""},
    };
    for (const Case& c : cases) {
        Kelvo::UserConsentSettings settings = Settings();
        settings.steps = c.steps;
        if (*c.error == '\0') {
            EXPECT_NO_THROW(settings.CheckSteps());
            continue;
        }
        // Only std::logic_error is caught. An exception of another type leaves the block and fails
        // the test through the framework.
        try {
            settings.CheckSteps();
            ADD_FAILURE() << "no error for " << c.error;
        } catch (const std::logic_error& error) {
            EXPECT_EQ(std::string(error.what()), std::string("[Vexmar User Consent Manager] ") + c.error);
        }
    }
}

}  // namespace
}  // namespace consent_tests
