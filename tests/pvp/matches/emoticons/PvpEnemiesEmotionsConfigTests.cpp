// The bots' situation rolls: the chance test, the weighted pick, and the shipped reactions.
#include "pvp/matches/emoticons/PvpEnemiesEmotionsConfig.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/store/Json.h"
#include "pvp/matches/emoticons/PvpEmoticonsConfig.h"
#include "pvp/matches/random/PvpRandom.h"
#include "support/LogCapture.h"

namespace brevok::Pvp::Emoticons {
namespace {

using Situation = PvpEnemiesEmotionsConfig::EmotionsConfig;

// Builds a situation from its fields without going through JSON. The weights stay in the order
// given, which matters because the pick walks them in that order.
Situation Weighted(float probability, std::initializer_list<std::pair<EPvpEmoji, float>> weights) {
    Situation situation;
    situation._probability = probability;
    for (const auto& [emoji, weight] : weights) {
        situation._emoticons.push_back({emoji, weight});
    }
    return situation;
}

nlohmann::json ReadShipped(const char* name) {
    const char* assets = std::getenv("BREVOK_ASSETS");
    EXPECT_NE(assets, nullptr);
    // An unset variable has already failed the check above. Falling back to the current folder
    // avoids building a path from a null pointer, and a file that cannot be opened gives empty
    // text, which the JSON check then reports.
    std::ifstream file(std::filesystem::path(assets ? assets : ".") / "configs/pvp" / name);
    std::ostringstream text;
    text << file.rdbuf();
    nlohmann::json json;
    std::string reason;
    // The shipped configs may contain comments, so the reader has to be told to accept them.
    EXPECT_TRUE(platform::Json::TryRead(text.str(), json, reason, platform::JsonComments::Allowed)) << reason;
    return json;
}

TEST(PvpEnemiesEmotionsConfigTest, TheChanceAdmitsRollsUpToTheProbabilityInclusive) {
    struct Case {
        float probability;
        float roll;
        bool passes;
    };
    // A roll passes when it is not above the probability: 0.3 passes at 0.3 and 0.30001 does not.
    // This also means that a probability of 0 still passes a roll of exactly 0.
    const Case cases[] = {{0.0f, 0.0f, true},      {0.0f, 0.0001f, false}, {1.0f, 0.0f, true},
                          {1.0f, 0.99999f, true},  {0.3f, 0.3f, true},     {0.3f, 0.30001f, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(Weighted(c.probability, {}).Passes(c.roll), c.passes) << c.probability << " " << c.roll;
    }
}

TEST(PvpEnemiesEmotionsConfigTest, TheWeightedPickWalksTheWeightsInOrderCountingAnExactZero) {
    // The running sums are 1 for ANGRY, still 1 for SAD and 4 for HAPPY, and the first sum that
    // reaches r wins. So r = 1 is ANGRY, while 1.0001 goes past SAD to HAPPY.
    const Situation angrySadHappy =
        Weighted(1.0f, {{EPvpEmoji::ANGRY, 1.0f}, {EPvpEmoji::SAD, 0.0f}, {EPvpEmoji::HAPPY, 3.0f}});
    // With a zero weight in front, the first sum is 0. A draw of exactly 0 picks SAD in spite of
    // its weight, and anything above it moves on to LIKE.
    const Situation zeroFirst = Weighted(1.0f, {{EPvpEmoji::SAD, 0.0f}, {EPvpEmoji::LIKE, 2.0f}});
    struct Case {
        const Situation* situation;
        float r;
        EPvpEmoji picked;
    };
    const Case cases[] = {
        {&angrySadHappy, 0.0f, EPvpEmoji::ANGRY},   {&angrySadHappy, 0.5f, EPvpEmoji::ANGRY},
        {&angrySadHappy, 1.0f, EPvpEmoji::ANGRY},   {&angrySadHappy, 1.0001f, EPvpEmoji::HAPPY},
        {&angrySadHappy, 2.5f, EPvpEmoji::HAPPY},   {&angrySadHappy, 3.9999f, EPvpEmoji::HAPPY},
        {&zeroFirst, 0.0f, EPvpEmoji::SAD},         {&zeroFirst, 0.0001f, EPvpEmoji::LIKE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.situation->PickByWeight(c.r), c.picked) << c.r;
    }
    EXPECT_FLOAT_EQ(angrySadHappy.WeightsSum(), 4.0f);
}

TEST(PvpEnemiesEmotionsConfigTest, ARollDrawsTheChanceAndThenThePickEvenWhenThereIsNoEmoji) {
    struct Case {
        Situation situation;
        bool passes;
        int draws;
    };
    const Case cases[] = {
        {Weighted(1.0f, {{EPvpEmoji::LIKE, 1.0f}}), true, 2},
        // An empty list passes and reports NONE, after drawing the pick all the same.
        {Weighted(1.0f, {}), true, 2},
        // A chance of -1 never passes: only the chance is drawn.
        {Weighted(-1.0f, {{EPvpEmoji::LIKE, 1.0f}}), false, 1},
    };
    for (const Case& c : cases) {
        PvpRandom random = PvpRandom::FromTicks(42);
        // A copy of the generator taken before the roll. Moving it on by the expected number of
        // draws and comparing states shows how many numbers TryGetEmoji used.
        PvpRandom expected = random;
        // SMILE is in none of the cases, so finding NONE afterwards shows that the call wrote the
        // result and did not leave the old value.
        EPvpEmoji emoji = EPvpEmoji::SMILE;

        const bool passed = c.situation.TryGetEmoji(random, emoji);

        EXPECT_EQ(passed, c.passes);
        EXPECT_EQ(emoji, c.passes && !c.situation._emoticons.empty() ? EPvpEmoji::LIKE : EPvpEmoji::NONE);
        for (int i = 0; i < c.draws; ++i) {
            expected.NextRaw();
        }
        // The count matters because the generator can be shared: one draw more or less would
        // change each later roll.
        EXPECT_EQ(random.State(), expected.State()) << c.draws;
    }
}

TEST(PvpEnemiesEmotionsConfigTest, TheShippedReactionsAndPicturesLoadWholeAndEveryDrawingExists) {
    // The capture has to exist before the two configs load, or their warnings would be missed.
    testing_support::LogCapture log;

    const PvpEnemiesEmotionsConfig reactions =
        PvpEnemiesEmotionsConfig::Load(ReadShipped("enemies_emotions.json"), "enemies_emotions.json");
    const PvpEmoticonsConfig pictures = PvpEmoticonsConfig::Load(ReadShipped("emoticons.json"), "emoticons.json");

    // The message after the check is evaluated only when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();
    for (const Situation* situation : {&reactions._gainBaseConfig, &reactions._loseBaseConfig,
                                       &reactions._killEnemyConfig, &reactions._dieConfig}) {
        // A shipped situation needs a real chance and at least one weight above zero, otherwise
        // the bots would hardly ever react to it or would have nothing to pick.
        EXPECT_GT(situation->Probability(), 0.0f);
        EXPECT_GT(situation->WeightsSum(), 0.0f);
        for (const auto& emotion : situation->_emoticons) {
            PvpEmojiConfig entry;
            // The two files are checked against each other: an emoji that a bot may pick needs an
            // entry with icons in the pictures config.
            EXPECT_TRUE(pictures.TryGetConfig(emotion.Emoji(), entry) && entry.HasIcons())
                << ToString(emotion.Emoji());
        }
    }
    // With an empty list the loop below would check nothing and still pass.
    ASSERT_FALSE(pictures.EmojiConfigs().empty());
    for (const PvpEmojiConfig& entry : pictures.EmojiConfigs()) {
        for (const std::string& sprite : entry.IconSprites()) {
            // Icon paths are relative to the same assets folder that the configs are read from.
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(std::getenv("BREVOK_ASSETS")) / sprite))
                << sprite;
        }
    }
}

TEST(PvpEnemiesEmotionsConfigTest, UnknownEmojiAreReportedWithTheirPlaceAndSkipped) {
    testing_support::LogCapture log;
    // GRIN is not a known emoji and stands first, so the test also shows that the valid entry
    // after it is still read. The three empty situations must load without a warning, since
    // exactly one is expected.
    const nlohmann::json json = nlohmann::json::parse(R"({"gain_base": {"probability": 0.5, "emoticons": [
        {"emoji": "GRIN", "probability": 1}, {"emoji": "LIKE", "probability": 2}]},
        "lose_base": {}, "kill_enemy": {}, "die": {}})");

    const PvpEnemiesEmotionsConfig config = PvpEnemiesEmotionsConfig::Load(json, "test.json");

    ASSERT_EQ(config._gainBaseConfig._emoticons.size(), 1u);
    // LIKE is second in the file but first in the loaded list, because the skipped entry leaves no
    // gap.
    EXPECT_EQ(config._gainBaseConfig._emoticons[0].Emoji(), EPvpEmoji::LIKE);
    ASSERT_EQ(log.Warnings().size(), 1u) << log.Warnings().back();
    // The warning names the file, the situation and the place in the file's own list, so index 0
    // here means GRIN.
    EXPECT_NE(log.Warnings()[0].find("test.json gain_base emoticons[0]"), std::string::npos) << log.Warnings()[0];
}

}  // namespace
}  // namespace brevok::Pvp::Emoticons
