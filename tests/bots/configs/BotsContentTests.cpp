/*
 * Loads bot content from JSON and checks that the references between its parts hold. The first two
 * tests read the shipped assets and follow ids from groups, debut profiles and campaign stages to
 * the configs they name. The rest feed small inline documents to the single loaders and check what
 * is rejected, what is kept and which warning is logged. Log capture matters throughout, because a
 * bad entry is reported by a warning while loading goes on.
 */
#include "bots/configs/BotsContent.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "bots/debuts/BotDebutConfigs.h"
#include "platform/assets/Assets.h"
#include "support/LogCapture.h"

namespace {

using brevok::Bots::BaseBotGroupConfigData;
using brevok::Bots::BotsContent;
using nlohmann::json;

TEST(BotsContentTest, TheShippedContentLoadsCleanAndEveryGroupItemExists) {
    // Created before the load, so that warnings raised during it are captured.
    testing_support::LogCapture log;
    BotsContent content;

    ASSERT_TRUE(content.TryLoadShipped(platform::Assets::DefaultRoot()));

    // The streamed front() is evaluated only when the expectation fails, which means the list has
    // at least one warning by then.
    EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();
    for (const BaseBotGroupConfigData& group : content.BehaviourGroups.Groups()) {
        // An empty group would pass the item loop below without checking anything.
        ASSERT_FALSE(group.Items().empty()) << group.Id();
        for (const std::string& id : group.Items()) {
            EXPECT_NE(content.Behaviours.FindBehaviour(id), nullptr) << group.Id() << ": " << id;
        }
    }
    for (const BaseBotGroupConfigData& group : content.PresetGroups.Groups()) {
        ASSERT_FALSE(group.Items().empty()) << group.Id();
        for (const std::string& id : group.Items()) {
            EXPECT_NE(content.Presets.FindPreset(id), nullptr) << group.Id() << ": " << id;
        }
    }
    for (const auto& profile : content.Debuts.Profiles) {
        for (const auto& entry : profile->Entries()) {
            EXPECT_NE(entry.Preset(), nullptr) << profile->Id;
        }
    }
    // The switch and the preset are checked together, because the fallback can only replace an
    // unknown id when it is on and has a preset to give.
    ASSERT_NE(content.Presets._botFallbackPreset, nullptr);
    EXPECT_TRUE(content.Presets._useBotFallback);
}

// Every group id a shipped campaign stage names (its built-in stages equal the default sheet pages).
TEST(BotsContentTest, EveryGroupTheCampaignStagesNameIsThere) {
    testing_support::LogCapture log;
    BotsContent content;
    ASSERT_TRUE(content.TryLoadShipped(platform::Assets::DefaultRoot()));
    std::ifstream file(platform::Assets::DefaultRoot() / "configs" / "levels.json");
    ASSERT_TRUE(file.good());
    const json levels = json::parse(file);

    int named = 0;
    // A fatal assertion inside this lambda leaves the lambda only, so the remaining stages are
    // still checked after a bad id.
    const auto expectGroup = [&](const brevok::Bots::BotGroupsConfig& config, const json& id, const std::string& where) {
        ASSERT_TRUE(id.is_string()) << where;
        // An unknown id can come back as the last group instead of null, so a non-null result
        // proves nothing; the returned group's own id has to match as well.
        const BaseBotGroupConfigData* group = config.GetGroupById(id.get<std::string>());
        EXPECT_TRUE(group != nullptr && group->Id() == id.get<std::string>()) << where << ": " << id;
        ++named;
    };
    for (const json& level : levels.at("levels")) {
        for (const char* kind : {"linearStages", "loopedStages"}) {
            // A level may lack one of the two stage lists; it is then treated as empty. The keys
            // read with at() below are mandatory, and a missing one throws and fails the test.
            for (const json& stage : level.value(kind, json::array())) {
                const json& bots = stage.at("bots");
                const std::string where = level.at("id").get<std::string>() + " " + kind;
                expectGroup(content.PresetGroups, bots.at("presetGroupId"), where);
                expectGroup(content.BehaviourGroups, bots.at("behaviourGroupId"), where);
                for (const auto& [skinKind, id] : bots.at("skins").items()) {
                    expectGroup(content.SkinGroups, id, where + " " + skinKind);
                }
            }
        }
    }
    // Guards against a pass in which no stage was visited, for example if both list names changed
    // in the data.
    EXPECT_GT(named, 0);
    for (const char* id : {"preset_easy", "preset_normal", "preset_hard"}) {
        EXPECT_NE(content.Presets.FindPreset(id), nullptr) << id;
    }
    EXPECT_TRUE(log.Warnings().empty());
}

TEST(BotsContentTest, GroupItemsNamingUnknownConfigsAreRejectedAndTheFallbackStaysOn) {
    testing_support::LogCapture log;
    BotsContent content;
    // Behaviours and presets go in before the groups, because group items are checked against the
    // ids already loaded.
    content.LoadBehaviours(json::parse(R"({"behaviours": [{"id": "b"}]})"), "behaviours.json");
    content.LoadPresets(json::parse(R"({"useBotFallback": true, "botFallbackPreset": "gone",
                                        "presets": [{"id": "p", "logic": "V5"}]})"),
                        "presets.json");

    const bool clean = content.LoadGroups(
        json::parse(R"({"behaviourGroups": [{"id": "g", "selectionMode": "SEQUENTIAL", "items": ["b", "x"]}],
                        "presetGroups": [{"id": "h", "selectionMode": "SEQUENTIAL", "items": ["y", "p"]}],
                        "skinGroups": []})"),
        "groups.json");

    // The return value reports that something was rejected, yet both groups are still loaded with
    // their valid items.
    EXPECT_FALSE(clean);
    EXPECT_EQ(content.BehaviourGroups.GetGroupById("g")->Items(), std::vector<std::string>{"b"});
    EXPECT_EQ(content.PresetGroups.GetGroupById("h")->Items(), std::vector<std::string>{"p"});
    // The logged path gives document, list, group index and field, so a bad entry can be located
    // from the warning alone.
    EXPECT_TRUE(log.AnyWarningContains("groups.json/behaviourGroups/0/items: unknown id 'x' rejected"));
    EXPECT_TRUE(log.AnyWarningContains("groups.json/presetGroups/0/items: unknown id 'y' rejected"));
    EXPECT_TRUE(content.Presets._useBotFallback);
    ASSERT_NE(content.Presets._botFallbackPreset, nullptr);
    // The document names "gone" as its fallback, which no preset has. The fallback still ends up
    // set, here to "p", the only preset loaded, so an unknown id returns a preset instead of
    // throwing.
    EXPECT_EQ(content.Presets.GetBotPreset("anything")->Id, "p");
}

TEST(BotsContentTest, PresetsWithAStepOfZeroOrBelowOrNotFiniteAreRejected) {
    struct Case {
        const char* step;
        bool kept;
    };
    // Each of the two numbers has to be valid by itself: a zero in the first place or a negative
    // in the second rejects the preset. 1e39 is valid JSON but exceeds the float maximum of about
    // 3.4e38, so it is not finite as a float.
    const Case cases[] = {
        {"[0.5, 0.5]", true}, {"[0.0, 0.5]", false}, {"[0.5, -1.0]", false}, {"[1e39, 1.0]", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        testing_support::LogCapture log;
        BotsContent content;
        const std::string text = std::string(R"({"presets": [{"id": "p", "logic": "V5", "settings":
            {"baseCalculationSettings": {"stepDuration": )") +
                                 c.step + "}}}]}";

        content.LoadPresets(json::parse(text), "presets.json");

        EXPECT_EQ(content.Presets.FindPreset("p") != nullptr, c.kept);
        // The warning has to appear exactly when the preset is rejected, so neither a silent
        // rejection nor a false alarm passes.
        EXPECT_EQ(log.AnyWarningContains("stepDuration"), !c.kept);
    }
}

TEST(BotsContentTest, DebutStepsReadTheirFieldsAndAStepReactingToNoOwnerIsSkipped) {
    testing_support::LogCapture log;
    BotsContent content;
    content.LoadDebuts(json::parse(R"({"presets": [{"id": "d", "steps": [
        {"type": "WaitSeconds", "waitSeconds": [1, 2], "abortWhenAttacked": false},
        {"type": "WaitAndAbort", "reactToPlayer": false, "reactToEnemyBots": false}]}],
        "profiles": [{"id": "pr", "entries": [{"preset": "d", "weight": 2}, {"preset": "missing", "weight": 1}]}]})"),
                       "debuts.json");

    const auto* preset = content.Debuts.FindPreset("d");
    ASSERT_NE(preset, nullptr);
    // Two steps are written but one remains: the second turns off both of its reactions, so no
    // owner could ever trigger it.
    ASSERT_EQ(preset->Steps().size(), 1u);
    EXPECT_FALSE(preset->Steps()[0]->AbortWhenAttacked());
    const auto* profile = content.Debuts.FindProfile("pr");
    ASSERT_EQ(profile->Entries().size(), 2u);
    EXPECT_EQ(profile->Entries()[0].Weight(), 2);
    // An entry naming an unknown preset is kept with a null preset, not removed, so code using the
    // entries has to expect null.
    EXPECT_EQ(profile->Entries()[1].Preset(), nullptr);
    EXPECT_TRUE(log.AnyWarningContains("reacts to no owner"));
}

}  // namespace
