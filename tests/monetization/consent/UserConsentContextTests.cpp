/*
 * Checks what the consent context remembers between starts: when the consent form was answered,
 * whether the GDPR text was accepted and for which terms version. Everything lives under keys of a
 * settings store, and the fake date is moved to see answers expire.
 */
#include <gtest/gtest.h>

#include "ConsentTestApp.h"
#include "monetization/consent/UserConsentContext.h"
#include "platform/store/InMemorySettingsStore.h"

namespace consent_tests {
namespace {

// The limit itself no longer counts. From 04/20 12:00 to 05/20 12:00 is exactly 30 days, so that
// answer has expired, while one given an hour later still holds. A missing or unreadable stamp is
// treated as no answer.
TEST(UserConsentContextTest, ConsentFormAnswerCountsForThirtyDays) {
    struct Case {
        const char* name;
        const char* stored;
        bool everShown;
    };
    // The clock stands at 2026-05-20 12:00:00 UTC.
    const Case cases[] = {
        {"answered now", "05/20/2026 12:00:00", true},
        {"29 days and 23 hours ago", "04/20/2026 13:00:00", true},
        {"exactly 30 days ago", "04/20/2026 12:00:00", false},
        {"31 days ago", "04/19/2026 12:00:00", false},
        {"never", "", false},
        {"unreadable", "yesterday", false},
    };
    for (const Case& c : cases) {
        platform::InMemorySettingsStore store;
        FakeDates dates;
        Kelvo::UserConsentContext context(store, dates, "6.2.0");
        // An empty text in the table means that the key is left out, not that an empty stamp is
        // stored.
        if (*c.stored != '\0') {
            store.SetString(Kelvo::UserConsentContext::CmpAnsweredKey, c.stored);
        }
        EXPECT_EQ(context.CmpEverShown(), c.everShown) << c.name;
    }
}

TEST(UserConsentContextTest, AnswerIsStampedInUtcAndExpiresAfterThirtyDays) {
    platform::InMemorySettingsStore store;
    FakeDates dates;
    Kelvo::UserConsentContext context(store, dates, "6.2.0");
    context.SetCmpAnswered();
    EXPECT_EQ(store.GetString("conscmp"), "05/20/2026 12:00:00");

    // The stamp of 05/20 12:00 plus 30 days is 06/19 12:00. One second earlier the answer still
    // counts, and at that moment it stops.
    dates.now = app::DateTime::FromParts(2026, 6, 19, 11, 59, 59, 0, app::DateTimeKind::Utc);
    EXPECT_TRUE(context.CmpEverShown());
    dates.now = app::DateTime::FromParts(2026, 6, 19, 12, 0, 0, 0, app::DateTimeKind::Utc);
    EXPECT_FALSE(context.CmpEverShown());
}

TEST(UserConsentContextTest, GdprConsentFalseDeletesTheKeyAndTermsVersionMustMatch) {
    platform::InMemorySettingsStore store;
    FakeDates dates;
    Kelvo::UserConsentContext context(store, dates, "6.2.0");
    // With no version saved yet, nothing matches.
    EXPECT_FALSE(context.IsTermsPrivacyVersionMatch("1.0"));
    context.SetGdprConsent(true);
    context.SaveTermsPrivacyVersion("1.0");
    EXPECT_TRUE(context.GdprConsent());
    EXPECT_TRUE(context.IsTermsPrivacyVersionMatch("1.0"));
    EXPECT_FALSE(context.IsTermsPrivacyVersionMatch("1.1"));

    // Refusal is stored as the absence of the key, so afterwards the context cannot tell it from a
    // question never asked.
    context.SetGdprConsent(false);
    EXPECT_FALSE(store.HasKey("cons"));
    EXPECT_FALSE(context.GdprEverAnswered());
}

}  // namespace
}  // namespace consent_tests
