/*
 * Checks how app versions are compared and how that decides whether a set of remote values may be
 * used. Versions are compared number by number, and values are valid when the app is not below the
 * minimum they carry. That minimum can be given directly, come with fetched texts, or be looked up
 * in a list of storage managers for one state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/remote_configs/RemoteConfigStorageManager.h"
#include "app/remote_configs/RemoteConfigsStateProvider.h"
#include "app/remote_configs/RemoteConfigsValidator.h"

namespace Quenby::RemoteConfigs {
namespace {

struct CompareCase {
    const char* a;
    const char* b;
    int sign;
};

// Components compare as numbers, so 1.10 is above 1.9. A missing component ranks below 0, which
// puts 1.2 under 1.2.0. Two to four components parse; "1" and "1.2.3.4.5" do not. A text that
// doesn't parse loses to one that does, and two such texts are equal.
TEST(RemoteConfigsValidator, CompareVersionsByComponentWithMissingOnesLowest) {
    const CompareCase cases[] = {
        {"1.2", "1.2", 0},
        {"1.2.0", "1.2", 1},
        {"1.2", "1.2.0", -1},
        {"1.10", "1.9", 1},
        {"2.0.0", "1.9.9.9", 1},
        {"1.2.3.4", "1.2.3.5", -1},
        // Only one side parses.
        {"1.2", "", 1},
        {"1.2", "1.2-beta", 1},
        {"", "1.0", -1},
        {"1", "1.0", -1},
        {"x", "", 0},
        {"1.2.3.4.5", "1.0", -1},
        {"1..2", "1.0", -1},
        {"-1.2", "1.0", -1},
        {" 1.2", "1.0", -1},
    };
    for (const CompareCase& c : cases) {
        const int result = RemoteConfigsValidator::CompareVersions(c.a, c.b);
        // Reduces the result to -1, 0 or 1, since only its sign matters: 5 gives 1 - 0 = 1, and -5
        // gives 0 - 1 = -1.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " vs " << c.b;
    }
}

struct ValidityCase {
    const char* appVersion;
    const char* minimum;
    bool valid;
};

// An empty minimum sets no limit. App "1.2" fails against "1.2.0" because its third component is
// missing, while "1.2.0" passes against "1.2".
TEST(RemoteConfigsValidator, ValuesAreValidWhenTheAppIsNotBelowTheirMinimum) {
    const ValidityCase cases[] = {
        {"1.9.0", "2.0.0", false}, {"1.2.0", "1.2", true},   {"1.2", "1.2.0", false},
        {"1.2.0", "", true},       {"1.2.0", "1.2.0", true},
    };
    for (const ValidityCase& c : cases) {
        RemoteConfigsValidator validator(c.appVersion);
        EXPECT_EQ(validator.IsValuesValidByVersion(c.minimum), c.valid) << c.appVersion << " / " << c.minimum;
    }
}

TEST(RemoteConfigsValidator, FetchedTextsWithoutTheKeyAreNeverValid) {
    RemoteConfigsValidator validator("1.0.0");
    // A missing key is refused, unlike an empty minimum given directly, which passes.
    EXPECT_FALSE(validator.IsValuesValid(RemoteConfigTexts{{"other", "1"}}));
    EXPECT_TRUE(validator.IsValuesValid(RemoteConfigTexts{{"rc_min_app_version", "0.9"}}));
    EXPECT_FALSE(validator.IsValuesValid(RemoteConfigTexts{{"rc_min_app_version", "1.0.1"}}));
}

TEST(RemoteConfigsValidator, MinimumComesFromTheFirstManagerDeclaringItForTheState) {
    RemoteConfigsStateProvider states;
    RemoteConfigsStorage plain;
    plain.StringElements = {{"name", "x"}};
    RemoteConfigsStorage versioned;
    versioned.StringElements = {{"rc_min_app_version", "1.1.0"}};
    RemoteConfigStorageManager first("ui", plain, states);
    RemoteConfigStorageManager second("levels", versioned, states);
    // The four braces are the bool, int, float and string lists in that order. "9.0" is larger
    // than the second manager's minimum, so the result shows that list order decides and not the
    // highest version.
    RemoteConfigStorageManager third(
        "meta", RemoteConfigsStorage{{}, {}, {}, {{"rc_min_app_version", "9.0"}}}, states);
    std::vector<RemoteConfigStorageManager*> managers{&first, &second, &third};

    std::string minimum;
    EXPECT_TRUE(RemoteConfigsValidator::TryGetMinAppVersion(managers, EStoragesState::Default, minimum));
    EXPECT_EQ(minimum, "1.1.0");
    // No manager has saved values yet. The lookup fails and also clears the output, so "1.1.0"
    // from the call before does not linger.
    EXPECT_FALSE(RemoteConfigsValidator::TryGetMinAppVersion(managers, EStoragesState::Saved, minimum));
    EXPECT_EQ(minimum, "");

    second.SetConfigs(EStoragesState::Saved, RemoteConfigTexts{{"rc_min_app_version", "1.0.0"}});
    // Saved has 1.0.0 and Default has 1.1.0, so the saved set is the older one and the result is
    // negative.
    EXPECT_LT(
        RemoteConfigsValidator::CompareVersions(managers, EStoragesState::Saved, EStoragesState::Default), 0);
}

}  // namespace
}  // namespace Quenby::RemoteConfigs
