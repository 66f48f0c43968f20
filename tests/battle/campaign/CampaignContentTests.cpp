// The shipped campaign as tools/campaign/make_campaign.py writes it: every level of the catalogue
// has a template that reads cleanly, the default campaign pages apply, and every stage is playable
// and fits its camera.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/balance/EngineSheetLogger.h"
#include "battle/campaign/CampaignCsvSheetParsingProcessor.h"
#include "battle/campaign/CampaignSheetContainer.h"
#include "battle/campaign/CampaignSheetTesting.h"
#include "battle/levels/LevelTemplate.h"
#include "battle/levels/LevelsFunnelController.h"
#include "battle/levels/LevelsFunnelWalk.h"
#include "platform/assets/Assets.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/store/NumberCulture.h"
#include "support/FrameStepper.h"
#include "support/LogCapture.h"

namespace brevok::Gameplays {
namespace {

constexpr float Aspect = 9.0f / 16.0f;  // the portrait screen: half width = camera size x aspect

// PlayerOrBot counts here and in the bot check below, so one building can be a candidate for both
// sides.
bool IsPlayerSpawn(SpawnPoint::ESpawnType type) {
    return type != SpawnPoint::ESpawnType::Bot;
}
bool IsBotSpawn(SpawnPoint::ESpawnType type) {
    return type == SpawnPoint::ESpawnType::Bot || type == SpawnPoint::ESpawnType::PlayerOrBot;
}

// Loads the shipped levels, applies the default campaign pages on top of them and reads each
// level's template, so that the tests see the data in its final state. The stages as they were
// before the pages are kept aside for comparison.
class CampaignContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto document = _assets.Load("configs/levels");
        ASSERT_NE(document, nullptr);
        // One document fills both containers: the levels with their stages, and the funnel that
        // orders them.
        _levels.Load(document->Json(), "configs/levels");
        _configs.Load(document->Json(), "configs/levels");
        for (const LevelConfig& level : _levels.Levels()) {
            // Copied before the processor below runs, because that writes the stages from the
            // pages into the same levels. Taken later, the copy would equal the result by
            // definition and the comparison test would prove nothing.
            _builtIn.emplace_back(level.GetStagesConfigs(true), level.GetStagesConfigs(false));
        }
        auto container = std::make_unique<CampaignSheetContainer>(_logger);
        // The invariant culture fixes how numbers in the pages are read, so the result does not
        // depend on the machine's regional settings.
        container->Fill(_assets.Root() / "balance" / "campaign", platform::NumberCulture::Invariant());
        CampaignCsvSheetParsingProcessor processor(_configs, _levels, _rewards);
        // A failed assertion here ends the set-up, so no template is read for a campaign that was
        // not applied.
        ASSERT_EQ(campaign_testing::Process(processor, *container), campaign_testing::Outcome::True);
        for (const LevelConfig& level : _levels.Levels()) {
            auto asset = _assets.Load(level.LevelObjectReference());
            ASSERT_NE(asset, nullptr) << level.Id();
            LevelTemplate entry;
            ASSERT_TRUE(LevelTemplate::Load(asset->Json(), level.LevelObjectReference(), entry))
                << level.Id();
            // Appended once per level in catalogue order, so a template has the same index as its
            // level. TemplateOf depends on that.
            _templates.push_back(std::move(entry));
        }
    }

    // Finds the level by id and returns the template at the same index. An unknown id throws,
    // which fails the test at once instead of checking the wrong map.
    [[nodiscard]] const LevelTemplate& TemplateOf(const std::string& id) const {
        for (std::size_t i = 0; i < _levels.Levels().size(); ++i) {
            if (_levels.Levels()[i].Id() == id) {
                return _templates[i];
            }
        }
        throw std::out_of_range(id);
    }

    // Declared first so that it already listens when the other members are built and SetUp loads
    // the content; the warning test reads what was gathered there.
    testing_support::LogCapture _log;
    testing_support::FrameStepper _stepper;
    platform::ComponentRegistry _registry;
    // Built from the loop and the registry, so both have to be declared above it.
    platform::Assets _assets{_stepper.Loop(), _registry, platform::Assets::DefaultRoot()};
    Quenby::BalanceSheets::EngineSheetLogger _logger;
    LevelsContainer _levels;
    LevelsConfigs _configs;
    LevelsStagesRewardsConfig _rewards;
    std::vector<LevelTemplate> _templates;
    // For each level, the linear stages first and the looped stages second.
    std::vector<std::pair<std::vector<LevelStageConfig>, std::vector<LevelStageConfig>>> _builtIn;
};

TEST_F(CampaignContentTest, EveryTemplateAndDefaultPageReadsWithoutAWarning) {
    EXPECT_GE(_levels.Levels().size(), 30u);
    // The message after the check is evaluated only when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(_log.Warnings().empty()) << _log.Warnings().front();
}

// The stages stored in the level document must equal those the pages produce, for the linear and
// the looped lists alike. A change to one source without the other fails here with the level's id.
TEST_F(CampaignContentTest, TheBuiltInStagesAreThoseOfTheDefaultPages) {
    ASSERT_EQ(_builtIn.size(), _levels.Levels().size());
    for (std::size_t i = 0; i < _builtIn.size(); ++i) {
        EXPECT_EQ(_builtIn[i].first, _levels.Levels()[i].GetStagesConfigs(true)) << _levels.Levels()[i].Id();
        EXPECT_EQ(_builtIn[i].second, _levels.Levels()[i].GetStagesConfigs(false))
            << _levels.Levels()[i].Id();
    }
}

// The bots' leaders by absolute level: none on the first three, the four timed abilities up to 7,
// then each later ability leading the first bot in turn, then each first one again, then any.
std::string LeadersOf(int absolute) {
    static const char* const later[] = {"bot_leaders_freeze", "bot_leaders_poison", "bot_leaders_sabotage",
                                        "bot_leaders_shield"};
    static const char* const mixed[] = {"bot_leaders_speedup_freeze", "bot_leaders_berserker_poison",
                                        "bot_leaders_invincibility_sabotage", "bot_leaders_boost_shield"};
    // The limits are tested in rising order, so each subtraction below starts at 0. Level 9 gives
    // later[1], poison; level 12 gives later[0], freeze, again, since this list is played twice
    // from 8 to 15. Level 18 gives mixed[2], and from 20 on the last name applies.
    if (absolute < 4) {
        return "bot_leaders_plain";
    }
    if (absolute < 8) {
        return "bot_leaders_ability";
    }
    if (absolute < 16) {
        return later[(absolute - 8) % 4];
    }
    if (absolute < 20) {
        return mixed[(absolute - 16) % 4];
    }
    return "bot_leaders_all";
}

// Checks the configured stages against the map first, for names, rewards and spawns, and then the
// geometry of each map stage, whether or not the looped list uses it.
TEST_F(CampaignContentTest, EveryStageIsPlayableAndFitsItsCamera) {
    const std::set<std::string> presets{"presets_tutorial", "presets_easy", "presets_normal", "presets_hard"};
    const std::set<std::string> behaviours{"behaviours_tutorial", "behaviours_easy", "behaviours_normal",
                                           "behaviours_hard"};
    const std::vector<std::string> rewardIds = _rewards.GetIds();
    // The linear funnel plays the levels' stages in catalogue order; the loops come after it.
    int absoluteLevel = 0;
    for (const LevelConfig& level : _levels.Levels()) {
        const LevelTemplate& map = TemplateOf(level.Id());
        ASSERT_GE(map.Stages.size(), 1u) << level.Id();
        ASSERT_LE(map.Stages.size(), 4u) << level.Id();
        // The linear list must use each stage of the map, while the looped one may stop earlier.
        // Neither may be longer, because the stage index is used below to pick the stage of the
        // map.
        EXPECT_EQ(level.GetStagesCount(true), static_cast<int>(map.Stages.size())) << level.Id();
        EXPECT_LE(level.GetStagesCount(false), static_cast<int>(map.Stages.size())) << level.Id();
        // Both lists are checked, the linear one first. Only it advances absoluteLevel, which
        // counts stages and not levels: a level with two linear stages moves it on by two.
        for (bool linear : {true, false}) {
            for (int s = 0; s < level.GetStagesCount(linear); ++s) {
                const std::string place = level.Id() + (linear ? " linear " : " looped ") + std::to_string(s);
                const LevelStageConfig stage = level.GetStageConfig(s, linear);
                const BotsStageData& bots = stage.Bots();
                EXPECT_TRUE(presets.contains(bots.PresetGroupId)) << place;
                EXPECT_TRUE(behaviours.contains(bots.BehaviourGroupId)) << place;
                // The loops come after every linear stage.
                const int absolute = linear ? ++absoluteLevel : 1000;
                // From the sixth linear stage on the bots use the skins with skills. Looped stages
                // stand at 1000, so they get these and the last leaders set.
                const bool skilled = absolute >= 6;
                EXPECT_EQ(bots.Skins, (SkinsData{skilled ? "bot_buildings_skills" : "bot_buildings",
                                                 skilled ? "bot_fighters_skills" : "bot_fighters",
                                                 LeadersOf(absolute), "bot_colors"}))
                    << place;
                // The rewards of a stage are stored as an id, so a misspelt one would otherwise go
                // unnoticed until the stage is won.
                EXPECT_NE(std::find(rewardIds.begin(), rewardIds.end(), stage.WinRewardsId()),
                          rewardIds.end())
                    << place;
                int playerSpawns = 0;
                int botSpawns = 0;
                for (const LevelTemplate::BuildingEntry& building :
                     map.Stages[static_cast<std::size_t>(s)].Buildings) {
                    // A building without a spawn point is neutral at the start and counts for
                    // neither side.
                    if (building.Spawn) {
                        playerSpawns += IsPlayerSpawn(*building.Spawn) ? 1 : 0;
                        botSpawns += IsBotSpawn(*building.Spawn) ? 1 : 0;
                    }
                }
                EXPECT_GE(playerSpawns, 1) << place;
                EXPECT_GE(bots.MaxCount, 1) << place;
                // Each bot needs a building to start from, so a stage with a MaxCount of 3 needs
                // at least three that accept a bot.
                EXPECT_GE(botSpawns, bots.MaxCount) << place;
            }
        }
        for (std::size_t s = 0; s < map.Stages.size(); ++s) {
            const LevelTemplate::StageEntry& stage = map.Stages[s];
            const std::string place = level.Id() + " stage " + std::to_string(s);
            EXPECT_GE(stage.Buildings.size(), 3u) << place;
            EXPECT_LE(stage.Buildings.size(), 24u) << place;
            const float halfHeight = stage.Camera.Size;
            // The camera size is half the visible height, so a size of 10 shows 5.625 to either
            // side on the portrait screen.
            const float halfWidth = halfHeight * Aspect;
            for (std::size_t i = 0; i < stage.Buildings.size(); ++i) {
                const BuildingSettings& a = stage.Buildings[i].Settings;
                // The collider radius is stored unscaled, so it has to be multiplied by the
                // building's scale before it is compared with world distances.
                const float ra = a.ColliderRadius * a.Scale;
                // The whole circle has to fit, not just its centre. Touching the edge of the view
                // is allowed.
                EXPECT_LE(std::abs(a.Position.x - stage.Camera.Position.x) + ra, halfWidth)
                    << place << " " << a.Name;
                EXPECT_LE(std::abs(a.Position.y - stage.Camera.Position.y) + ra, halfHeight)
                    << place << " " << a.Name;
                // Starting at i + 1 compares each pair once and never a building with itself.
                for (std::size_t j = i + 1; j < stage.Buildings.size(); ++j) {
                    const BuildingSettings& b = stage.Buildings[j].Settings;
                    // Centres must be further apart than the two radii together; circles that just
                    // touch already fail.
                    EXPECT_GT(std::hypot(a.Position.x - b.Position.x, a.Position.y - b.Position.y),
                              ra + b.ColliderRadius * b.Scale)
                        << place << " " << a.Name << " and " << b.Name;
                }
            }
        }
    }
}

TEST_F(CampaignContentTest, LevelOneIsGentleAndDifficultyRisesAlongTheFunnel) {
    // Position 0 of the funnel decides which level comes first, not the order of the catalogue.
    const LevelConfig* first = _levels.Find(_configs.LevelsFunnelContainer().GetLevelId(0));
    ASSERT_NE(first, nullptr);
    const LevelTemplate& map = TemplateOf(first->Id());
    ASSERT_EQ(map.Stages.size(), 1u);
    int players = 0;
    int bots = 0;
    for (const LevelTemplate::BuildingEntry& building : map.Stages[0].Buildings) {
        // The spawn is optional, and an empty one compares unequal to both types. PlayerOrBot is
        // not counted here, so the opening map needs one building fixed for each side.
        players += building.Spawn == SpawnPoint::ESpawnType::Player ? 1 : 0;
        bots += building.Spawn == SpawnPoint::ESpawnType::Bot ? 1 : 0;
    }
    EXPECT_EQ(players, 1);
    EXPECT_EQ(bots, 1);
    // Takes off the player's and the bot's building, so the map needs at least four in total.
    EXPECT_GE(map.Stages[0].Buildings.size() - 2, 2u);  // a few neutrals
    const LevelStageConfig opening = first->GetStageConfig(0, true);
    EXPECT_EQ(opening.Bots().MaxCount, 1);
    EXPECT_EQ(opening.Bots().PresetGroupId, "presets_tutorial");
    EXPECT_EQ(opening.Bots().BehaviourGroupId, "behaviours_tutorial");

    // Along the linear funnel no stage is easier than the one before it: as many bots or more,
    // bot upgrades as high or higher, as many buildings or more.
    int lastBots = 0;
    float lastUpgrades = 0.0f;
    std::size_t lastBuildings = 0;
    for (const std::string& id : _configs.LevelsFunnelContainer().LevelsIds()) {
        const LevelConfig& level = *_levels.Find(id);
        // Only the first linear stage of each level is compared, together with the first stage of
        // its map.
        const LevelStageConfig stage = level.GetStageConfig(0, true);
        float upgrades = 0.0f;
        for (const UpgradeValueData& pair : stage.Bots().Upgrades.Upgrades()) {
            // The upgrades are compared by their sum, so a single one may drop as long as the
            // others make up for it.
            upgrades += pair.Value();
        }
        // Equal values pass, so difficulty may stay level from one entry to the next but must not
        // fall. The starting zeros let the first level through.
        EXPECT_GE(stage.Bots().MaxCount, lastBots) << id;
        EXPECT_GE(upgrades, lastUpgrades) << id;
        EXPECT_GE(TemplateOf(id).Stages[0].Buildings.size(), lastBuildings) << id;
        lastBots = stage.Bots().MaxCount;
        lastUpgrades = upgrades;
        lastBuildings = TemplateOf(id).Stages[0].Buildings.size();
    }
}

// Compares the controller with the plain walk for the same level number on the shipped data, so a
// shortcut in one that skips or repeats a level shows up as a different position.
TEST_F(CampaignContentTest, TheShippedFunnelAnswersDeepLevelsAsThePlainWalkDoes) {
    LevelsFunnelController funnel(_configs, _levels, nullptr);
    for (int number : {1, 2, 70, 71, 500, 10000}) {
        EXPECT_EQ(funnel.GetPosition(number), LevelsFunnelWalk::GetLevelConfig(_configs, _levels, number))
            << number;
    }
    // Makes sure the deepest number really lies in the loops; otherwise the comparison above would
    // cover the linear part alone.
    EXPECT_GT(funnel.GetPosition(10000).LoopIndex, 1);
}

}  // namespace
}  // namespace brevok::Gameplays
