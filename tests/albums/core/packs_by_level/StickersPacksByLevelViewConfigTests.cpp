/*
 * Feeds the view config loader one JSON text that mixes good and bad values and compares the
 * result, field by field, with a default-constructed config. A bad value costs only its own field:
 * the good neighbour in the same object is still applied, and one warning names the place.
 */
#include "albums/core/packs_by_level/StickersPacksByLevelViewConfig.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/LogCapture.h"

namespace {

using brevok::App::Albums::StickersPacksByLevel::StickersPacksByLevelViewConfig;

TEST(StickersPacksByLevelViewConfig, BadValuesKeepTheirDefaultsWithAWarning) {
    testing_support::LogCapture log;

    const StickersPacksByLevelViewConfig config =
        StickersPacksByLevelViewConfig::Load(nlohmann::json::parse(R"({"Animations": {
            "Counter": {"Duration": -1, "Ease": "InOutBack"},
            "Progress": {"Duration": 1.5, "Ease": "Sideways"},
            "Bump": {"Duration": 0.3, "Strength": [0.2, 0.2]},
            "Shake": {}}})"),
                                             "view.json");

    const StickersPacksByLevelViewConfig defaults;
    EXPECT_EQ(config.Animations.Counter.Duration, defaults.Animations.Counter.Duration);
    EXPECT_EQ(config.Animations.Counter.Ease, platform::Ease::InOutBack);
    EXPECT_EQ(config.Animations.Progress.Duration, 1.5f);
    EXPECT_EQ(config.Animations.Progress.Ease, defaults.Animations.Progress.Ease);
    EXPECT_EQ(config.Animations.Bump.Duration, 0.3f);
    EXPECT_EQ(config.Animations.Bump.Strength, defaults.Animations.Bump.Strength);
    // Comparing the whole list pins both the count and the order, so the good values must log
    // nothing. nlohmann::json sorts object keys, which would put Bump first; the order expected
    // here is Counter, Progress, Bump and then the unknown key, so it does not come from walking
    // the parsed object.
    EXPECT_EQ(
        log.Warnings(),
        (std::vector<std::string>{
            "StickersPacksByLevelViewConfig->Load: view.json Animations.Counter: 'Duration' is negative; "
            "default kept",
            "StickersPacksByLevelViewConfig->Load: view.json Animations.Progress: 'Ease' Sideways is not an "
            "ease; default kept",
            "StickersPacksByLevelViewConfig->Load: view.json Animations.Bump: 'Strength' is not [x, y, z]; "
            "default kept",
            "StickersPacksByLevelViewConfig->Load: view.json Animations: unknown key 'Shake' skipped"}));
}

}  // namespace
