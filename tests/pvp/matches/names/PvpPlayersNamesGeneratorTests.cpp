// Nicknames: the names file is copied byte for byte into the data folder and read from the copy;
// with a count line every name is drawn alike, without one each line is taken with 1 - p in turn;
// a missing file gives empty names with an error; the default nickname formats a drawn number.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "pvp/matches/support/PvpRig.h"
#include "support/LogCapture.h"

namespace brevok::Pvp {
namespace {

class PvpPlayersNamesGeneratorTest : public ::testing::Test {
protected:
    PvpPlayersNamesGeneratorTest() {
        _rig.namesConfig.NamesFileResourcesPath = "pvp/test_names.txt";
        _rig.namesConfig.GenerateDefaultNicknameProbability = 0.0f;
        std::filesystem::create_directories(_rig.files.AssetsFolder / "pvp");
    }
    void WriteNames(const std::string& bytes) {
        std::ofstream(_rig.files.AssetsFolder / "pvp" / "test_names.txt", std::ios::binary) << bytes;
    }
    std::map<std::string, int> Draw(int times) {
        std::map<std::string, int> counts;
        for (int i = 0; i < times; ++i) {
            ++counts[_rig.names.GenerateNickname()];
        }
        return counts;
    }

    testing::PvpRig _rig;
};

TEST_F(PvpPlayersNamesGeneratorTest, WithACountLineEveryNameIsDrawnAlikeFromTheLocalCopy) {
    const std::string bytes =
        "\xEF\xBB\xBF"
        "3\r\nAnna\rBoris\nCleo\r\n";
    WriteNames(bytes);

    const std::map<std::string, int> counts = Draw(3000);

    ASSERT_EQ(counts.size(), 3u);
    for (const char* name : {"Anna", "Boris", "Cleo"}) {
        EXPECT_GT(counts.at(name), 850) << name;
        EXPECT_LT(counts.at(name), 1150) << name;
    }
    std::ifstream copy(_rig.files.DataFolder / "test_names.txt", std::ios::binary);
    const std::string copied((std::istreambuf_iterator<char>(copy)), std::istreambuf_iterator<char>());
    EXPECT_EQ(copied, bytes);
    // The copy is never refreshed: a changed asset is not seen.
    WriteNames("1\nZed\n");
    _rig.names.ReleaseCache();
    EXPECT_EQ(Draw(50).count("Zed"), 0u);
}

TEST_F(PvpPlayersNamesGeneratorTest, WithoutACountLineEachLineIsTakenWithOneMinusPInTurn) {
    WriteNames("Anna\nBoris\nCleo");
    struct Case {
        float p;
        double first;
        double second;
        double third;
    };
    for (const Case& c :
         {Case{0.0f, 1.0, 0.0, 0.0}, Case{1.0f, 0.0, 0.0, 1.0}, Case{0.5f, 0.5, 0.25, 0.25}}) {
        _rig.namesConfig.GetRandomLineFromFileProbability = c.p;
        _rig.names.ReleaseCache();

        std::map<std::string, int> counts = Draw(4000);

        EXPECT_NEAR(counts["Anna"] / 4000.0, c.first, 0.03) << c.p;
        EXPECT_NEAR(counts["Boris"] / 4000.0, c.second, 0.03) << c.p;
        EXPECT_NEAR(counts["Cleo"] / 4000.0, c.third, 0.03) << c.p;
    }
}

TEST_F(PvpPlayersNamesGeneratorTest, AMissingNamesFileGivesEmptyNamesAndAnError) {
    testing_support::LogCapture log;

    EXPECT_EQ(_rig.names.GenerateNickname(), "");

    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors().front().rfind("PvpPlayersNamesGenerator-->GenerateLocalFileFromResources-->", 0),
              0u);
}

TEST_F(PvpPlayersNamesGeneratorTest, TheDefaultNicknameFormatsANumberOfItsRange) {
    _rig.namesConfig.GenerateDefaultNicknameProbability = 1.0f;
    _rig.namesConfig.DefaultNicknameFormat = "Guest{0}";
    _rig.namesConfig.DefaultNicknameNumbersRange = {10, 12};

    const std::map<std::string, int> counts = Draw(200);

    EXPECT_EQ((std::set<std::string>{counts.begin()->first, counts.rbegin()->first}),
              (std::set<std::string>{"Guest10", "Guest11"}));
    EXPECT_EQ(counts.size(), 2u);
}

}  // namespace
}  // namespace brevok::Pvp
